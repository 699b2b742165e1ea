// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/messagebox.h"

#include <QApplication>
#include <QMessageBox>

namespace pairlark {

namespace {
MessageHook& Hook()
{
    static MessageHook hook;
    return hook;
}

QString TitleOf(TMsgDlgType type)
{
    switch (type) {
    case TMsgDlgType::Information: return QStringLiteral("Information");
    case TMsgDlgType::Error: return QStringLiteral("Error");
    case TMsgDlgType::Confirmation: break;
    }
    return QStringLiteral("Confirm");
}
}  // namespace

void SetMessageHook(MessageHook hook)
{
    Hook() = std::move(hook);
}

int MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons)
{
    return MessageDlgTitled(TitleOf(type), text, type, buttons);
}

int MessageDlgTitled(const QString& title, const QString& text, TMsgDlgType type,
                     TMsgDlgButtons buttons)
{
    if (Hook())
        return Hook()({title, text, type, buttons});

    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(title);
    // A CR LF pair is one line break.
    box.setText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    box.setIcon(type == TMsgDlgType::Information ? QMessageBox::Information
                : type == TMsgDlgType::Error     ? QMessageBox::Critical
                                                 : QMessageBox::Question);
    if (buttons == TMsgDlgButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int r = box.exec();
    if (buttons == TMsgDlgButtons::Ok)
        return mrOk;
    return r == QMessageBox::Yes ? mrYes : mrNo;
}

}  // namespace pairlark
