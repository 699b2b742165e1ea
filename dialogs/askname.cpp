// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/askname.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/dialogframe.h"
#include "drawing/glyphs.h"

namespace pairlark {

TdlgAskName::TdlgAskName(QWidget* parent) : QDialog(parent)
{
    SetUpDialogFrame(this, QCoreApplication::translate("pairlark::TdlgAskName", "New best score!"), QSize(313, 139));
    bvlFrame = new QFrame(this);
    bvlFrame->setGeometry(8, 8, 297, 81);
    bvlFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    lblNewBest = new QLabel(
        QCoreApplication::translate("pairlark::TdlgAskName", "You've made the best score for this size board!"), this);
    // Wide enough for its text in this font, which needs a few pixels more
    // than the classic 270; still inside the bevel.
    lblNewBest->setGeometry(22, 24, 280, 16);
    lblEnterName = new QLabel(QCoreApplication::translate("pairlark::TdlgAskName", "Enter your name:"), this);
    lblEnterName->setGeometry(39, 52, 100, 16);
    edName = new QLineEdit(this);
    edName->setGeometry(153, 48, 121, 24);
    edName->setMaxLength(30);
    edName->setAccessibleName(QCoreApplication::translate("pairlark::TdlgAskName", "Enter your name"));
    // The caption labels the field: a screen reader then says it with the
    // field, and the dialog's own words are the first sentence alone.
    lblEnterName->setBuddy(edName);
    btnOK = MakeOkButton(this, QRect(116, 96, 81, 33));
    setTabOrder(edName, btnOK);
}

void TdlgAskName::FormActivate()
{
    edName->clear();
    edName->setFocus();
}

void TdlgAskName::showEvent(QShowEvent* e)
{
    CentreOnScreen(this);
    QDialog::showEvent(e);
    FormActivate();
}

void TdlgAskName::keyPressEvent(QKeyEvent* e)
{
    // There is nothing to cancel.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

QString TdlgAskName::AskPlayerName()
{
    exec();
    return edName->text();
}

}  // namespace pairlark
