// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/about.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "dialogs/dialogframe.h"
#include "platform/canvas.h"

#ifndef PAIRLARK_VERSION
#error "the build passes PAIRLARK_VERSION, the project's version"
#endif
#ifndef PAIRLARK_SYSTEM
#error "the build passes PAIRLARK_SYSTEM, the system it builds for"
#endif

namespace pairlark {

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geom, const QFont& font, bool wrap = false)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(geom);
    l->setFont(font);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setWordWrap(wrap);
    return l;
}

// "Settings: %1" with the path, whole where it fits the label's lines as they
// wrap, else shortened in its middle as far as it must; the hint has it whole.
QString SettingsLine(const QString& path, const QFont& font, QSize room)
{
    const QString line = QCoreApplication::translate("pairlark::TAboutBox", "Settings: %1");
    const QFontMetrics m(font);
    const auto fits = [&](const QString& text) {
        const QRect r =
            m.boundingRect(QRect(QPoint(0, 0), room), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        return r.width() <= room.width() && r.height() <= room.height();
    };
    if (fits(line.arg(path)))
        return line.arg(path);
    // The lines break at separators, so a path of the width of its lines
    // may still need another line: shortened step by step until it fits.
    QString shown;
    const int lines = room.height() / m.lineSpacing();
    for (int w = room.width() * lines - m.horizontalAdvance(line.arg(QString())); w > 0; w -= m.averageCharWidth()) {
        shown = m.elidedText(path, Qt::ElideMiddle, w);
        if (fits(line.arg(shown)))
            break;
    }
    return line.arg(shown);
}

}  // namespace

TAboutPicture::TAboutPicture(QWidget* parent) : QWidget(parent)
{
    setAccessibleName(
        QCoreApplication::translate("pairlark::TAboutBox", "Squares of the board, one turned over to show an apple"));
}

void TAboutPicture::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Device pixels to the pixel, from what is painted on: the screen, or an
    // image the control is rendered into.
    const bool dense = std::max(devicePixelRatioF(), p.deviceTransform().m11()) > 1.0;
    QPixmap& pm = dense ? twice_ : single_;
    if (pm.isNull())
        pm.load(dense ? QStringLiteral(":/about@2x.png") : QStringLiteral(":/about.png"));
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), pm);
}

QString TAboutBox::VersionLine()
{
    return QCoreApplication::translate("pairlark::TAboutBox", "Version %1, %2 bit (%3)")
        .arg(QStringLiteral(PAIRLARK_VERSION))
        .arg(QT_POINTER_SIZE * 8)
        .arg(QStringLiteral(PAIRLARK_SYSTEM));
}

TAboutBox::TAboutBox(const QString& settingsFileName, QWidget* parent) : QDialog(parent)
{
    SetUpDialogFrame(this, QCoreApplication::translate("pairlark::TAboutBox", "About Pairlark"), QSize(329, 215));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    Panel1 = new QFrame(this);
    Panel1->setGeometry(8, 8, 313, 161);
    // A box frame drawn sunken: a lowered outer and a raised inner bevel.
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setLineWidth(1);
    Panel1->setMidLineWidth(0);

    ProgramIcon = new TAboutPicture(Panel1);
    ProgramIcon->setGeometry(8, 10, 107, 135);

    const QFont big = MakeFont(kGameFontFamily, 16, true);
    ProductName = MakeLabel(Panel1, QStringLiteral("Pairlark"), {122, 7, 139, 42}, big);
    QPalette blue = ProductName->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    ProductName->setPalette(blue);

    const QFont small = MakeFont(kGameFontFamily, 12);
    Version = MakeLabel(Panel1, VersionLine(), {122, 46, 148, 15}, small);
    // Within the panel's inner edge; the settings file's place, the one line
    // of unknown length, comes last where it has room for two lines.
    constexpr int kWidth = 183;
    lblMaker = MakeLabel(Panel1, QCoreApplication::translate("pairlark::TAboutBox", "By the Pairlark developers"),
                         {122, 71, kWidth, 15}, small);
    lblWhat = MakeLabel(Panel1, QCoreApplication::translate("pairlark::TAboutBox", "Memory game for young children"),
                        {122, 86, kWidth, 15}, small);
    lblLicence =
        MakeLabel(Panel1, QCoreApplication::translate("pairlark::TAboutBox", "Free software: GPL-3.0-or-later"),
                  {122, 101, kWidth, 15}, small, true);
    lblQt = MakeLabel(
        Panel1,
        QCoreApplication::translate("pairlark::TAboutBox", "Runs on Qt %1").arg(QString::fromLatin1(qVersion())),
        {122, 116, kWidth, 15}, small, true);
    // The path is fitted to the label's lines when the box is first shown:
    // measuring needs this font, which nothing needs before.
    settingsPath_ = QDir::toNativeSeparators(settingsFileName);
    lblSettings = MakeLabel(Panel1, QString(), {122, 131, kWidth, 28}, small, true);
    lblSettings->setToolTip(settingsPath_);

    // Closes the box; so do Enter and the frame's close box.
    OKButton = MakeOkButton(this, QRect(186, 176, 97, 33), QCoreApplication::translate("pairlark::TAboutBox", "Close"));
}

void TAboutBox::showEvent(QShowEvent* e)
{
    if (lblSettings->text().isEmpty())
        lblSettings->setText(SettingsLine(settingsPath_, lblSettings->font(), lblSettings->size()));
    // Orca reads a dialog's labels of three words or more: "Settings:" and a
    // path are two. The name gives the whole path, also where the line cuts it.
    const QString heard =
        QCoreApplication::translate("pairlark::TAboutBox", "The settings are kept in %1").arg(settingsPath_);
    if (lblSettings->accessibleName() != heard)
        lblSettings->setAccessibleName(heard);
    CentreOnScreen(this);
    QDialog::showEvent(e);
    OKButton->setFocus();
}

}  // namespace pairlark
