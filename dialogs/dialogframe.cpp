// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/dialogframe.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>
#include <QScreen>

#include "drawing/glyphs.h"
#include "platform/canvas.h"
#include "platform/palette.h"

namespace pairlark {

void SetUpDialogFrame(QDialog* dialog, const QString& caption, QSize client)
{
    dialog->setWindowTitle(caption);
    UseGamePalette(dialog);
    dialog->setFont(MakeFont(QStringLiteral("Arial"), 13));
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

}  // namespace pairlark
