// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/firstframe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace pairlark {

namespace {

constexpr int kLongestFirstFrameWaitMs = 1000;

class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> then) : QObject(&window), then_(std::move(then))
    {
        window.installEventFilter(this);
        QTimer::singleShot(kLongestFirstFrameWaitMs, this, [this] { Run(); });
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        // The paint is flushed to the screen before the event loop takes
        // up the next event.
        if (e->type() == QEvent::Paint)
            QTimer::singleShot(0, this, [this] { Run(); });
        return false;
    }

private:
    void Run()
    {
        if (done_)
            return;
        done_ = true;
        parent()->removeEventFilter(this);
        then_();
        deleteLater();
    }

    std::function<void()> then_;
    bool done_ = false;
};

}  // namespace

void AfterFirstFrame(QWidget& window, std::function<void()> then) { new FirstFrameWatch(window, std::move(then)); }

}  // namespace pairlark
