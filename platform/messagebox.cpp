// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messagebox.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>

#include "platform/drawnicon.h"
#include "platform/palette.h"

namespace pairlark {

namespace {
// Runs modal message boxes, or lets a hook answer in their place. MessageDlg derives a title from
// the type and passes on to MessageDlgTitled, which first looks at the function kept here; if one
// is set, its result is returned and no widget is made. Otherwise a DrawnIconBox is built on the
// stack, given the game's palette and run with exec(), and Qt's button code becomes an mr
// constant.
MessageHook& Hook()
{
    static MessageHook hook;
    return hook;
}

QString TitleOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::Information: return QCoreApplication::translate("pairlark::MessageDlg", "Information");
    case TMsgDlgType::Error: return QCoreApplication::translate("pairlark::MessageDlg", "Error");
    case TMsgDlgType::Confirmation: break;
    }
    return QCoreApplication::translate("pairlark::MessageDlg", "Confirm");
}

// The styles have these icons only at 32 pixels, which a dense screen
// enlarges into a blur: they are drawn here for the box's density instead.
constexpr int kIconUnits = 32;

// Radius 15 about the centre spans 1 to 31 of the 32 units, so the smoothed edge is not cut off.
// The pen stays off afterwards, which the shapes of the information icon rely on.
void Disc(QPainter& p, const QColor& colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(16, 16), 15, 15);
}

QIcon InformationIcon()
{
    return DrawnIcon(
        [](QPainter& p) {
        Disc(p, QColor(0, 64, 192));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 8.5), 2.5, 2.5);
        p.drawRoundedRect(QRectF(13.75, 13, 4.5, 12), 1, 1);
        },
        kIconUnits);
}

QIcon ErrorIcon()
{
    return DrawnIcon(
        [](QPainter& p) {
        Disc(p, QColor(204, 0, 0));
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(10.5, 10.5), QPointF(21.5, 21.5));
        p.drawLine(QPointF(21.5, 10.5), QPointF(10.5, 21.5));
        },
        kIconUnits);
}

QIcon QuestionIcon()
{
    return DrawnIcon(
        [](QPainter& p) {
        Disc(p, QColor(0, 64, 192));
        const QRectF hook(10.5, 5, 11, 11);
        QPainterPath mark;
        mark.arcMoveTo(hook, 165);
        // Qt counts angles anticlockwise from three o'clock, so a sweep of -225 from 165 runs
        // clockwise and ends at -60.
        mark.arcTo(hook, 165, -225);  // over the top and round to the lower right
        mark.lineTo(16, 17.5);
        mark.lineTo(16, 20);
        p.setPen(QPen(Qt::white, 3.75, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(16, 24.5), 2.4, 2.4);
        },
        kIconUnits);
}

QIcon IconOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::Information: return InformationIcon();
    case TMsgDlgType::Error: return ErrorIcon();
    case TMsgDlgType::Confirmation: break;
    }
    return QuestionIcon();
}

}  // namespace

int TitleBarWidth(const QWidget& box)
{
    // The window manager draws the title, often in bold, between the title
    // bar's buttons (close, and often minimise and maximise) and its margins;
    // which font and how many buttons it has no program can ask, so this
    // takes the box's font in bold and room for four buttons of its height.
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics m(bold);
    return m.horizontalAdvance(box.windowTitle()) + 4 * (m.height() + 8) + 16;
}

namespace {

// A box whose icon is drawn for the screen it comes up on, known once it is
// shown, and that is at least as wide as its title: QMessageBox sizes itself
// to its text alone when it is shown, and a short text ("All done!") under a
// longer title left the title cut short by the window manager.
class DrawnIconBox : public QMessageBox {
public:
    // The box has not been shown yet, so this first pixmap uses the ratio known now; event() may
    // replace it.
    DrawnIconBox(QWidget* parent, TMsgDlgType type) : QMessageBox(parent), icon_(IconOf(type)) { SetIcon(); }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Show && iconPixmap().devicePixelRatio() != devicePixelRatioF())
            SetIcon();
        const bool handled = QMessageBox::event(e);
        // QMessageBox fixes its size on these; the title's width goes on top.
        if (e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest) {
            const int title = TitleBarWidth(*this);
            if (width() < title)
                setFixedWidth(title);
        }
        return handled;
    }

private:
    void SetIcon() { setIconPixmap(icon_.pixmap(QSize(kIconUnits, kIconUnits), devicePixelRatioF())); }

    QIcon icon_;
};
}  // namespace

void SetMessageHook(MessageHook hook) { Hook() = std::move(hook); }

TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, TModalResult defaultButton)
{
    return MessageDlgTitled(TitleOf(type), text, type, buttons, defaultButton);
}

TModalResult MessageDlgTitled(const QString& title, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                              TModalResult defaultButton)
{
    const bool question = buttons == TMsgDlgButtons::YesNo;
    const bool no = question && defaultButton == TModalResult::No;
    if (Hook())
        return Hook()(
            {title, text, type, buttons, question ? (no ? TModalResult::No : TModalResult::Yes) : TModalResult::Ok});

    DrawnIconBox box(QApplication::activeWindow(), type);
    UseGamePalette(&box);
    box.setWindowTitle(title);
    // A CR LF pair is one line break.
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    if (question) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(no ? QMessageBox::No : QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int r = box.exec();
    if (buttons == TMsgDlgButtons::Ok)
        return TModalResult::Ok;
    return r == QMessageBox::Yes ? TModalResult::Yes : TModalResult::No;
}

}  // namespace pairlark
