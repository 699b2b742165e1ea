// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: how to play, for the grown-up beside the child: the
// board, the keys, the setup dialog and where the scores are kept. It stays
// beside the game while it is played (it is not modal); Esc closes it.

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace pairlark {

class THelpWindow : public QDialog {
    Q_OBJECT

public:
    // settingsFileName: where the game keeps its settings and scores.
    // pictureFolder: where the player's own pictures go; empty: a game run
    // from its own folder, which takes none.
    explicit THelpWindow(const QString& settingsFileName, QWidget* parent = nullptr,
                         const QString& pictureFolder = QString());

    QTextBrowser* Text;
    QPushButton* btnClose;

    // Shows the window, or brings it to the front when it is up already.
    void Open();
    // The text shown: a few paragraphs of rich text.
    static QString HelpText(const QString& settingsFileName, const QString& pictureFolder = QString());

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool placed_ = false;
};

}  // namespace pairlark
