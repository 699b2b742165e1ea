// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/firstframe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace pairlark {

namespace {

constexpr int kLongestHoldMs = 250;
constexpr int kLongestFirstFrameWaitMs = 1000;

class FirstFrameHold : public QObject {
public:
    explicit FirstFrameHold(QWidget& window)
        : QObject(&window)
        , window_(window)
    {
        window.setUpdatesEnabled(false);
        window.installEventFilter(this);
        QTimer::singleShot(kLongestHoldMs, this, [this] { Release(); });
    }

    bool eventFilter(QObject*, QEvent* e) override
    {
        // Seen before the window's own handler, which then draws into a
        // window whose updates are on again: all of it reaches the screen as
        // one frame once the event has been handled.
        if (e->type() == QEvent::ActivationChange && window_.isActiveWindow())
            Release();
        return false;
    }

private:
    void Release()
    {
        if (released_)
            return;
        released_ = true;
        window_.removeEventFilter(this);
        window_.setUpdatesEnabled(true);
        deleteLater();
    }

    QWidget& window_;
    bool released_ = false;
};

class FirstFrameWatch : public QObject {
public:
    FirstFrameWatch(QWidget& window, std::function<void()> then)
        : QObject(&window)
        , then_(std::move(then))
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

void HoldFirstFrame(QWidget& window)
{
    new FirstFrameHold(window);
}

void AfterFirstFrame(QWidget& window, std::function<void()> then)
{
    new FirstFrameWatch(window, std::move(then));
}

}  // namespace pairlark
