// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowaccessible.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace pairlark {

namespace {

// What a widget asks of the factory below; read when Qt makes the widget's
// accessible interface.
constexpr char kKindProperty[] = "pairlarkAccessible";
enum class Kind { Frame = 1, Hidden };

class FrameWidget : public QAccessibleWidget {
public:
    explicit FrameWidget(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}
};

class HiddenWidget : public QAccessibleWidget {
public:
    explicit HiddenWidget(QWidget* w) : QAccessibleWidget(w) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;  // Qt's AT-SPI bridge then says neither visible nor showing
        return s;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    switch (Kind(w->property(kKindProperty).toInt())) {
    case Kind::Frame: return w->isWindow() ? new FrameWidget(w) : nullptr;
    case Kind::Hidden: return new HiddenWidget(w);
    }
    return nullptr;
}

bool Ours(QAccessibleInterface* i) { return dynamic_cast<FrameWidget*>(i) || dynamic_cast<HiddenWidget*>(i); }

// Qt makes an object's interface at its first accessibility event (a
// label's text set, say) while a screen reader listens, and keeps it: one
// made before the factory could answer is dropped, for the next to come
// from the factory.
void Renew(QObject* o)
{
    if (QAccessible::isActive())
        if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(o); made && !Ours(made))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void InstallFactory()
{
    static const bool installed = (QAccessible::installFactory(&Factory), true);
    (void)installed;
}

void Mark(QWidget* w, Kind kind)
{
    InstallFactory();
    w->setProperty(kKindProperty, int(kind));
    Renew(w);
}

}  // namespace

void MarkAsFrame(QWidget* window) { Mark(window, Kind::Frame); }

void HideFromScreenReaders(QWidget* w) { Mark(w, Kind::Hidden); }

}  // namespace pairlark
