// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windowaccessible.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

namespace pairlark {

namespace {

// What a widget asks of the factory below; read when Qt makes the widget's
// accessible interface, so it is set before the widget's first
// accessibility event (Qt's AT-SPI bridge turns active only once the event
// loop runs).
constexpr char kKindProperty[] = "pairlarkAccessible";
enum class Kind { Frame = 1, Hidden, StatusBar };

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
    case Kind::Frame: return w->isWindow() ? new QAccessibleWidget(w, QAccessible::Window) : nullptr;
    case Kind::Hidden: return new HiddenWidget(w);
    case Kind::StatusBar: return new QAccessibleWidget(w, QAccessible::StatusBar);
    }
    return nullptr;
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
}

}  // namespace

void MarkAsFrame(QWidget* window) { Mark(window, Kind::Frame); }

void HideFromScreenReaders(QWidget* w) { Mark(w, Kind::Hidden); }

void MarkAsStatusBar(QWidget* w) { Mark(w, Kind::StatusBar); }

namespace {
std::function<void(QWidget*, const QString&)>& AnnounceHook()
{
    static std::function<void(QWidget*, const QString&)> hook;
    return hook;
}
}  // namespace

void SetWidgetAnnounceHook(std::function<void(QWidget*, const QString&)> hook) { AnnounceHook() = std::move(hook); }

std::function<void(QAccessibleEvent*)>& EventHook()
{
    static std::function<void(QAccessibleEvent*)> hook;
    return hook;
}

void SetScreenReaderEventHook(std::function<void(QAccessibleEvent*)> hook) { EventHook() = std::move(hook); }

void TellScreenReaders(QAccessibleEvent* e)
{
    if (EventHook())
        EventHook()(e);
    else
        QAccessible::updateAccessibility(e);
}

namespace {
// Takes the news back from the widget's description once it loses the focus.
class NewsKeeper : public QObject {
public:
    explicit NewsKeeper(QWidget* w) : QObject(w) { w->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut) {
            static_cast<QWidget*>(watched)->setAccessibleDescription(QString());
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};
}  // namespace

void AnnounceOnWidget(QWidget* w, const QString& text)
{
    if (AnnounceHook())
        AnnounceHook()(w, text);
    if (!w->hasFocus())
        return;
    if (w->accessibleDescription().isEmpty())
        new NewsKeeper(w);
    w->setAccessibleDescription(text);
    // A new interface is a new object to screen readers: Orca takes its focus
    // for news and reads it, where it ignores a focus event of the object it
    // already has as its focus.
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent focus(w, QAccessible::Focus);
    TellScreenReaders(&focus);
}

QString SpokenButtonText(const QString& text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;  // "&&" is one ampersand, "&x" the mnemonic's x
        plain += text[i];
    }
    static const QRegularExpression ellipsis(QStringLiteral("\\s*(\\.\\.\\.|\\x{2026})\\s*$"));
    return plain.remove(ellipsis);
}

void NameWithoutEllipsis(QAbstractButton* button)
{
    const QString spoken = SpokenButtonText(button->text());
    QString plain = button->text();
    if (spoken != plain.remove(u'&'))
        button->setAccessibleName(spoken);
}

}  // namespace pairlark
