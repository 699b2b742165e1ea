// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "formfixture.h"

using namespace pairlark;
using pairlark::test::FormFixture;

namespace {

// Opens the about box with the main window's About button and runs `inside`
// on it while it is up. Whatever `inside` does, the box is closed
// afterwards, so the test cannot hang; returns whether `inside` closed it.
bool WithAboutBox(FormFixture& f, std::function<void(TAboutBox*)> inside)
{
    bool reached = false, closedByInside = false;
    FormFixture::AnswerNextModal([&](QWidget* w) {
        reached = true;
        auto* box = f.aboutBox.get();
        QCOMPARE(w, box);
        inside(box);
        closedByInside = !box->isVisible();
        if (!closedByInside)
            box->reject();
    });
    f.btnAbout()->click();
    return reached && closedByInside;
}

QColor TextColor(const QLabel* l) { return l->palette().color(QPalette::WindowText); }

// The version the project declares in its build file.
QString ProjectVersion()
{
    QFile f(QStringLiteral(SOURCE_DIR "/CMakeLists.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const auto m = QRegularExpression(QStringLiteral(R"(project\(\s*Pairlark\s+VERSION\s+([0-9.]+))"))
                       .match(QString::fromUtf8(f.readAll()));
    return m.hasMatch() ? m.captured(1) : QString();
}

}  // namespace

class TestAbout : public QObject {
    Q_OBJECT

private slots:
    void theAboutButtonShowsTheBox()
    {
        FormFixture f;
        f.Activate();
        QString caption, name, version;
        QStringList details;
        QWidget* focused = nullptr;
        QVERIFY(WithAboutBox(f, [&](TAboutBox* box) {
            caption = box->windowTitle();
            name = box->ProductName->text();
            version = box->Version->text();
            for (const QLabel* l : {box->lblMaker, box->lblWhat, box->lblLicence, box->lblQt, box->lblSettings})
                details << l->text();
            focused = box->focusWidget();
            box->OKButton->click();
        }));
        const TAboutBox& box = *f.aboutBox;
        QCOMPARE(caption, QStringLiteral("About Pairlark"));
        QCOMPARE(name, QStringLiteral("Pairlark"));
        QCOMPARE(version.left(8), QStringLiteral("Version "));
        QCOMPARE(details[0], QStringLiteral("By the Pairlark developers"));
        QCOMPARE(details[1], QStringLiteral("Memory game for young children"));
        QCOMPARE(details[2], QStringLiteral("Free software: GPL-3.0-or-later"));
        QCOMPARE(details[3], QStringLiteral("Runs on Qt %1").arg(QString::fromLatin1(qVersion())));
        // The scratch settings file of the fixture, as given at creation.
        QCOMPARE(box.lblSettings->toolTip(), QDir::toNativeSeparators(f.settingsFile));
        QVERIFY(details[4].startsWith(QStringLiteral("Settings: ")));
        // Heard whole, as a sentence Orca reads in a dialog (three words or more).
        QCOMPARE(QAccessible::queryAccessibleInterface(box.lblSettings)->text(QAccessible::Name),
                 QStringLiteral("The settings are kept in ") + QDir::toNativeSeparators(f.settingsFile));
        QVERIFY(focused == box.OKButton);
        QCOMPARE(box.OKButton->text(), QStringLiteral("Close"));
        QVERIFY(box.OKButton->isDefault());
        QVERIFY(!box.isVisible());
        // Only the box came up: no message, and the game was left alone.
        QVERIFY(f.shown.empty());
        QCOMPARE(f.board().TryCount, int16_t(0));
    }

    void theLayout()
    {
        FormFixture f;
        const TAboutBox& box = *f.aboutBox;
        QCOMPARE(box.size(), QSize(329, 215));
        QCOMPARE(box.minimumSize(), box.maximumSize());
        QVERIFY(!(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(box.Panel1->geometry(), QRect(8, 8, 313, 161));
        QCOMPARE(box.Panel1->frameShape(), QFrame::Box);
        QCOMPARE(box.Panel1->frameShadow(), QFrame::Sunken);
        QCOMPARE(box.ProgramIcon->geometry(), QRect(8, 10, 107, 135));
        QCOMPARE(box.ProductName->geometry(), QRect(122, 7, 139, 42));
        QCOMPARE(box.ProductName->font().pixelSize(), 16);
        QVERIFY(box.ProductName->font().bold());
        QCOMPARE(TextColor(box.ProductName), QColor(Qt::blue));
        QCOMPARE(box.Version->geometry(), QRect(122, 46, 148, 15));
        QCOMPARE(box.Version->font().pixelSize(), 12);
        const QLabel* lines[] = {box.lblMaker, box.lblWhat, box.lblLicence, box.lblQt, box.lblSettings};
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(lines[i]->pos(), QPoint(122, 71 + 15 * i));
            QCOMPARE(lines[i]->font().pixelSize(), 12);
            QCOMPARE(TextColor(lines[i]), QColor(Qt::black));
            QCOMPARE(lines[i]->wordWrap(), i >= 2);
            // Each line stays inside the panel's inner edge.
            QVERIFY(lines[i]->geometry().right() < box.Panel1->width() - 2);
            QVERIFY(lines[i]->geometry().bottom() < box.Panel1->height() - 2);
        }
        // No text is cut off: one-line labels hold their text on one line,
        // wrapping ones in their height.
        for (const QLabel* l : {box.ProductName, box.Version, box.lblMaker, box.lblWhat})
            QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->width(), qPrintable(l->text()));
        for (const QLabel* l : {box.lblLicence, box.lblQt, box.lblSettings})
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(), qPrintable(l->text()));
        QCOMPARE(box.OKButton->geometry(), QRect(186, 176, 97, 33));
        QVERIFY(!box.OKButton->icon().isNull());
    }

    void theVersionLineComesFromTheProject()
    {
        const QString v = ProjectVersion();
        QVERIFY(!v.isEmpty());
        const QString expected = QStringLiteral("Version %1, %2 bit (Linux)").arg(v).arg(QT_POINTER_SIZE * 8);
        QCOMPARE(TAboutBox::VersionLine(), expected);
        FormFixture f;
        QCOMPARE(f.aboutBox->Version->text(), expected);
    }

    void aLongSettingsPathIsShortenedToItsLine()
    {
        const QString longPath = QStringLiteral("/home/%1/.local/share/pairlark/Plark.Ini").arg(QString(80, 'x'));
        TAboutBox box(longPath);
        box.show();
        const QString text = box.lblSettings->text();
        QVERIFY(text.startsWith(QStringLiteral("Settings: /home/")));
        QVERIFY(text.endsWith(QStringLiteral("Plark.Ini")));
        QVERIFY(text.length() < longPath.length());
        QCOMPARE(box.lblSettings->toolTip(), longPath);
        // The two lines it may take fit the label.
        QVERIFY(box.lblSettings->heightForWidth(box.lblSettings->width()) <= box.lblSettings->height());
    }

    // The player's own settings file, in the usual places, is shown whole
    // on the two lines it has.
    void aSettingsPathThatFitsItsLinesIsShownWhole_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("configuration folder") << QStringLiteral("/home/ada/.config/pairlark/Plark.Ini");
        QTest::newRow("beside the program") << QStringLiteral("/home/ada/src/pairlark/build-release/Plark.Ini");
    }
    void aSettingsPathThatFitsItsLinesIsShownWhole()
    {
        QFETCH(QString, path);
        TAboutBox box(path);
        box.show();
        QCOMPARE(box.lblSettings->text(), QStringLiteral("Settings: ") + path);
        QVERIFY(box.lblSettings->heightForWidth(box.lblSettings->width()) <= box.lblSettings->height());
    }

    void theBoxEnds_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Return") << 0;
        QTest::newRow("Enter on the keypad") << 1;
        QTest::newRow("the close command") << 2;
    }
    void theBoxEnds()
    {
        QFETCH(int, how);
        FormFixture f;
        f.Activate();
        // Twice: the box is hidden between showings and comes back whole.
        for (int showing = 0; showing < 2; ++showing) {
            QWidget* focused = nullptr;
            QVERIFY(WithAboutBox(f, [&](TAboutBox* box) {
                focused = box->focusWidget();
                if (how == 2)
                    box->close();
                else
                    QTest::keyClick(box->focusWidget(), how == 0 ? Qt::Key_Return : Qt::Key_Enter);
            }));
            QVERIFY(focused == f.aboutBox->OKButton);
        }
    }

    void thePictureIsDrawnForTheScreensDensity_data()
    {
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QString>("file");
        QTest::newRow("100%") << 1 << QStringLiteral(":/about.png");
        QTest::newRow("200%") << 2 << QStringLiteral(":/about@2x.png");
    }
    void thePictureIsDrawnForTheScreensDensity()
    {
        QFETCH(int, ratio);
        QFETCH(QString, file);
        QImage drawing = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawing.setDevicePixelRatio(1);  // compared pixel for pixel
        QCOMPARE(drawing.size(), QSize(107, 135) * ratio);
        TAboutBox box(QStringLiteral("Plark.Ini"));
        QImage shown(drawing.size(), QImage::Format_ARGB32_Premultiplied);
        shown.setDevicePixelRatio(ratio);
        shown.fill(Qt::transparent);
        box.ProgramIcon->render(&shown, {}, {}, QWidget::DrawChildren);
        shown.setDevicePixelRatio(1);
        // Every device pixel is the drawing's own, not a smaller one stretched.
        QCOMPARE(shown, drawing);
        // It shows the board: grey covered squares, blue tiles, the aqua one.
        QCOMPARE(drawing.pixelColor(5 * ratio, 5 * ratio).alpha(), 0);
        QCOMPARE(drawing.pixelColor(12 * ratio, 4 * ratio), QColor(128, 128, 128));
        QCOMPARE(drawing.pixelColor(33 * ratio, 40 * ratio), QColor(70, 110, 200));
        QCOMPARE(drawing.pixelColor(57 * ratio, 48 * ratio), QColor(0, 255, 255));
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
