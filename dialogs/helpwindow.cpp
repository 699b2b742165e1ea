// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/helpwindow.h"

#include <QDir>
#include <QPushButton>
#include <QTextBrowser>

#include "dialogs/dialogframe.h"
#include "platform/canvas.h"

namespace pairlark {

// Builds the help as rich text and shows it in a window that can stay up during play. The
// constructor calls HelpText once with the two paths, so the text is fixed for the window's life.
// Open shows the window or brings it forward; each showing goes through showEvent, which picks a
// place the first time only and puts the focus in the text. HelpText escapes each piece of plain
// text once and adds its tags outside the escaping, so that characters such as & and < come out as
// written.
QString THelpWindow::HelpText(const QString& settingsFileName, const QString& pictureFolder)
{
    // Whole paragraphs for the translators, as plain text; only the markup is
    // added here. The file's path is kept on one line.
    const QString file =
        QStringLiteral("<nobr>%1</nobr>").arg(QDir::toNativeSeparators(settingsFileName).toHtmlEscaped());
    // With no folder this is an empty pair of tags and goes unused: the pictures paragraph then
    // takes the wording without a path.
    const QString folder =
        QStringLiteral("<nobr>%1</nobr>").arg(QDir::toNativeSeparators(pictureFolder).toHtmlEscaped());
    // A heading is still plain text here, while a text is finished rich text. Each text is escaped
    // before its path is put in; the other way round, the nobr tags would show as words. An empty
    // heading makes its paragraph continue the section above.
    const struct {
        QString heading, text;
    } paragraphs[] = {
        {tr("How to play"),
         tr("Each square of the board hides a picture, a colour, a letter or a number. The panel under "
            "\"Find:\" shows what to look for. Click a square to uncover it: if it holds what the panel "
            "shows, it is found and the panel shows the next thing to find. Every uncovering counts as a "
            "try. The tries count turns red as soon as the best score can no longer be beaten.")
             .toHtmlEscaped()},
        {tr("Keys"), tr("The arrow keys, Home, End, Page Up and Page Down move to another square and uncover it. With "
                        "Ctrl held they move without uncovering anything, and Space or Enter then uncovers the square "
                        "inside the dashed frame.")
                         .toHtmlEscaped()},
        {QString(), tr("Ctrl+N starts a new game. Ctrl+Q or Ctrl+W leaves the game after asking. F1 opens this help, "
                       "and Esc closes it. Alt with the underlined letter of a button presses that button.")
                        .toHtmlEscaped()},
        {tr("Voice", "a heading of the help window"),
         tr("A voice says what to find, praises each find and tells the end of a game. With letters or numbers on "
            "the squares it also names a wrong square, the first time it is uncovered. A click on the panel under "
            "\"Find:\", or Ctrl+R, says again what to find. "
            "Ctrl+M turns the voice off and on again, and the game keeps that choice.",
            "the help window's paragraph on the voice, for a parent; \"Find:\" as the panel's caption")
             .toHtmlEscaped()},
        {QString(), tr("F11 shows the game on the whole screen, and F11 again brings its window back; the game grows "
                       "with its window. Ctrl+M turns the voice and the sounds off, and on again.")
                        .toHtmlEscaped()},
        {tr("Setup"), tr("\"Setup...\" chooses the board's width and height, 2 to 5 squares each, and what the squares "
                         "show: colours, pictures, letters or numbers. With colours on, a click on an item in its grid "
                         "changes that item's colour or fill. \"Stop game if best score can't be beat\" ends a game as "
                         "soon as the best score can no longer be beaten. OK keeps the choices and starts a new game; "
                         "Cancel or Esc changes nothing.")
                          .toHtmlEscaped()},
        {tr("Your own pictures"),
         pictureFolder.isEmpty()
             ? tr("A game started from its own folder takes no pictures of your own: they are for an installed "
                  "game.")
                   .toHtmlEscaped()
             : tr("Drag a photo or a drawing (a PNG, JPEG or BMP file) from the file manager onto an item in the "
                  "grid of \"Setup...\": it becomes that item's picture, and its file name, such as Grandma.jpg, "
                  "is the name the voice says. OK keeps it; Cancel takes it away again. The pictures are kept in "
                  "the folder %1. A file names.txt there can name a picture by its number, one line each: "
                  "1 = Grandma.")
                   .toHtmlEscaped()
                   .arg(folder)},
        {tr("Scores"), tr("The fewest tries for each board size is kept as the best score, with the player's name; "
                          "\"Scores...\" shows them. The settings and the scores are kept in the file %1.")
                           .toHtmlEscaped()
                           .arg(file)},
    };
    QString html;
    for (const auto& p : paragraphs) {
        if (!p.heading.isEmpty())
            html += QStringLiteral("<h3>%1</h3>").arg(p.heading.toHtmlEscaped());
        // Not escaped again: a quotation mark is an entity by now, and a second pass would show
        // the entity's code to the player.
        html += QStringLiteral("<p>%1</p>").arg(p.text);
    }
    return html;
}

THelpWindow::THelpWindow(const QString& settingsFileName, QWidget* parent, const QString& pictureFolder)
    : QDialog(parent)
{
    // This makes the dialog modal, so the call that undoes it has to come after.
    SetUpDialogFrame(this, tr("Pairlark Help"), QSize(440, 380));
    // Beside the game, not in front of it: the board still takes clicks.
    setModal(false);

    Text = new QTextBrowser(this);
    Text->setGeometry(8, 8, 424, 316);
    Text->setHtml(HelpText(settingsFileName, pictureFolder));
    Text->setAccessibleName(tr("How to play"));
    // A caret that the arrow keys move: a screen reader reads the line it
    // comes to (a read-only browser only scrolls).
    Text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);

    // The button is wired to accept, which hides the window without deleting it, so Open can show
    // the same one again. Its right edge, 335 + 97 = 432, lines up with the text's, 8 + 424.
    btnClose = MakeOkButton(this, QRect(335, 339, 97, 33), tr("Close"));
}

void THelpWindow::Open()
{
    // On a window already up this does nothing and no show event follows; the two calls below
    // bring it forward where it stands.
    show();
    raise();
    activateWindow();
}

void THelpWindow::showEvent(QShowEvent* e)
{
    // Where it was put, or moved, the last time it was up.
    if (!placed_) {
        placed_ = true;
        // Without a parent this centres the window on the screen.
        PlaceBeside(this, parentWidget());
    }
    QDialog::showEvent(e);
    // Done at each showing, since the focus may have been left on the button; the arrow keys then
    // move the caret at once.
    Text->setFocus();
}

}  // namespace pairlark
