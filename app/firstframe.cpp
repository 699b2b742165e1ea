// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/firstframe.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace pairlark {

namespace {

constexpr int kLongestHoldMs = 250;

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

}  // namespace

void HoldFirstFrame(QWidget& window)
{
    new FirstFrameHold(window);
}

}  // namespace pairlark
