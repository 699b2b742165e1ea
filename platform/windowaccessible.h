// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What screen readers are told of windows and of the parts of a window that
// Qt's own accessible interfaces present amiss.

#include <functional>

class QAbstractButton;
class QAccessibleEvent;
class QString;
class QWidget;

namespace pairlark {

// A plain widget that is a program's main window is a frame to screen
// readers (Qt gives a bare QWidget the role of a filler).
void MarkAsFrame(QWidget* window);

// A container of a window's counters is its status bar to screen readers:
// Orca says a window's status bar on request (Orca+KP_Enter twice), from
// wherever the focus is. For a widget of the program's own class (a
// TGroupBox, groupbox.h), marked before its first accessibility event.
void MarkAsStatusBar(QWidget* w);

// Keeps a widget out of what screen readers present, as ARIA's aria-hidden
// does: for decoration, and for a caption whose words another object
// already says (Orca's flat review would read them twice). Not for a
// QLabel, which Qt's own factory answers for: a TLabel (label.h).
void HideFromScreenReaders(QWidget* w);

// Has a screen reader say `text` on the focused widget `w`: it is focused
// anew with `text` as its description until it loses the focus. Qt 6.4
// sends the object instead of the text with a name or description change,
// which Orca 43 cannot speak; a new focus it says in full, its description
// last. Nothing is said while `w` lacks the focus.
void AnnounceOnWidget(QWidget* w, const QString& text);
// Seam for tests: each such announcement goes to `hook` as well.
void SetWidgetAnnounceHook(std::function<void(QWidget*, const QString&)> hook);

// Hands an accessibility event to Qt's bridge (which drops it while no
// screen reader listens), or to the test's hook while one is set.
void TellScreenReaders(QAccessibleEvent* e);
void SetScreenReaderEventHook(std::function<void(QAccessibleEvent*)> hook);

// A button's text as a screen reader says it: without the mnemonic's
// ampersand and without a closing ellipsis ("About...": "About"), which Orca
// reads out as dots.
QString SpokenButtonText(const QString& text);
// Names the button so, where its text ends in an ellipsis.
void NameWithoutEllipsis(QAbstractButton* button);

}  // namespace pairlark
