// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box: the program's name, its version line, a picture and a few
// lines about who makes it, its licence and where its settings live.

#include <QDialog>
#include <QPixmap>

class QFrame;
class QLabel;
class QPushButton;

namespace pairlark {

// Shows the about picture stretched to the control, the double-size drawing
// where the screen has more than one device pixel to the pixel.
class TAboutPicture : public QWidget {
public:
    explicit TAboutPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap single_, twice_;  // loaded when first needed
};

class TAboutBox : public QDialog {
public:
    // settingsFileName: where the game keeps its settings, shown to the player.
    explicit TAboutBox(const QString& settingsFileName, QWidget* parent = nullptr);

    QFrame* Panel1;
    TAboutPicture* ProgramIcon;
    QLabel* ProductName;
    QLabel* Version;
    QLabel* lblMaker;
    QLabel* lblWhat;
    QLabel* lblLicence;
    QLabel* lblQt;
    QLabel* lblSettings;
    QPushButton* OKButton;

    // "Version 1.1, 64 bit (Linux)": the project's version, the word size and
    // the system this program was built for.
    static QString VersionLine();

protected:
    void showEvent(QShowEvent* e) override;
};

}  // namespace pairlark
