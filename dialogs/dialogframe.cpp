// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/dialogframe.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

#include "drawing/glyphs.h"
#include "platform/canvas.h"
#include "platform/palette.h"

namespace pairlark {

void SetUpDialogFrame(QDialog* dialog, const QString& caption, QSize client)
{
    dialog->setWindowTitle(caption);
    UseGamePalette(dialog);
    dialog->setFont(MakeFont(kGameFontFamily, 13));
    dialog->setFixedSize(client);
    dialog->setModal(true);
}

QPushButton* MakeOkButton(QDialog* dialog, const QRect& geometry, const QString& caption)
{
    auto* b = new QPushButton(
        CheckGlyph(), caption.isEmpty() ? QCoreApplication::translate("pairlark::DialogFrame", "OK") : caption, dialog);
    b->setGeometry(geometry);
    b->setIconSize(QSize(kDialogGlyphSize, kDialogGlyphSize));
    b->setDefault(true);
    QObject::connect(b, &QPushButton::clicked, dialog, &QDialog::accept);
    return b;
}

void CentreOnScreen(QWidget* window)
{
    const QScreen* s = window->screen();
    if (!s)
        return;
    const QRect g = s->availableGeometry();
    const QSize size = window->frameGeometry().size();
    window->move(g.x() + (g.width() - size.width()) / 2, g.y() + (g.height() - size.height()) / 2);
}

void PlaceBeside(QWidget* window, const QWidget* other)
{
    const QScreen* s = window->screen();
    if (!other || !s) {
        CentreOnScreen(window);
        return;
    }
    // A little apart, so that the frames a window manager adds do not meet.
    constexpr int kGap = 8;
    const QRect room = s->availableGeometry();
    const QRect o = other->frameGeometry();
    const QSize size = window->frameGeometry().size();
    const int y = std::clamp(o.top(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height()));
    const int rightRoom = room.right() - o.right() - kGap;  // beside other, up to the screen's edges
    const int leftRoom = o.left() - room.left() - kGap;
    if (rightRoom >= size.width())
        window->move(o.right() + 1 + kGap, y);
    else if (leftRoom >= size.width())
        window->move(o.left() - kGap - size.width(), y);
    else if (std::max(rightRoom, leftRoom) > 0)
        // Against the screen's edge on the roomier side: over as little of
        // other as the screen allows. With about as much room on both (a
        // window manager centres the game), on the left: over the board's
        // edge, not over the panel and the buttons.
        window->move(rightRoom > leftRoom + 4 * kGap ? room.right() + 1 - size.width() : room.left(), y);
    else
        CentreOnScreen(window);
}

}  // namespace pairlark
