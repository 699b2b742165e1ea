// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Modal message boxes whose kind sets their title and icon. Tests answer them
// through a hook instead of a window.

#include <QString>
#include <functional>

class QWidget;

namespace pairlark {

enum class TMsgDlgType { Information, Error, Confirmation };
enum class TMsgDlgButtons { Ok, YesNo };

// The button that closed a box.
enum class TModalResult { Ok, Yes, No };

struct MessageRequest {
    QString title;
    QString text;
    TMsgDlgType type;
    TMsgDlgButtons buttons;
    // The button Enter presses at first: Yes or No for a question, else OK.
    TModalResult defaultButton = TModalResult::Ok;
};

// Shows a box titled by its kind ("Information", "Error", "Confirm") and
// returns the button pressed.
// A question starts on Yes unless `defaultButton` says No.
TModalResult MessageDlg(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                        TModalResult defaultButton = TModalResult::Yes);
// The same box with a title of its own, such as the program's.
TModalResult MessageDlgTitled(const QString& title, const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                              TModalResult defaultButton = TModalResult::Yes);

// The width a box's title needs in its title bar: the title, in bold, and
// the title bar's buttons. A real box is never narrower.
int TitleBarWidth(const QWidget& box);

// Replaces every box until cleared with an empty function.
using MessageHook = std::function<TModalResult(const MessageRequest&)>;
void SetMessageHook(MessageHook hook);

}  // namespace pairlark
