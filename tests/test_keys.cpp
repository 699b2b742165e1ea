// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's keys (Ctrl+N, Ctrl+Q, Ctrl+W, F1), the mnemonics, the help
// window, and the look of the windows under a desktop's dark palette.
#include <QCheckBox>
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

#include "formfixture.h"
#include "platform/messagebox.h"
#include "platform/spinedit.h"

using namespace pairlark;
using pairlark::test::FormFixture;

namespace {

enum class Effect { NewGame, ExitAsked, Help };

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void AddKeyRows(const char* where)
{
    const struct {
        const char* name;
        Key key;
        Effect effect;
    } keys[] = {
        {"Ctrl+N", {Qt::Key_N, Qt::ControlModifier}, Effect::NewGame},
        {"Ctrl+Q", {Qt::Key_Q, Qt::ControlModifier}, Effect::ExitAsked},
        {"Ctrl+W", {Qt::Key_W, Qt::ControlModifier}, Effect::ExitAsked},
        {"F1", {Qt::Key_F1, Qt::NoModifier}, Effect::Help},
    };
    for (const auto& k : keys)
        QTest::addRow("%s, %s", k.name, where) << int(k.key.key) << int(k.key.modifiers) << int(k.effect);
}

// A player's try, so that a new game shows by the tries count going back.
void MakeATry(FormFixture& f)
{
    f.ClickSquare(f.WrongSquare());
    QCOMPARE(f.lblTries()->text(), QStringLiteral("1"));
}

// A dark palette as a desktop theme hands it to the application: every role
// of every group, and the same for the classes a theme gives their own.
QPalette DarkPalette()
{
    QPalette dark;
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        const auto group = QPalette::ColorGroup(g);
        for (int r = 0; r < QPalette::NColorRoles; ++r)
            dark.setColor(group, QPalette::ColorRole(r), QColor(0x32, 0x32, 0x32));
        for (QPalette::ColorRole r : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                                      QPalette::HighlightedText, QPalette::ToolTipText})
            dark.setColor(group, r, QColor(0xee, 0xee, 0xee));
        dark.setColor(group, QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
        dark.setColor(group, QPalette::Light, QColor(0x50, 0x50, 0x50));
        dark.setColor(group, QPalette::Highlight, QColor(0x15, 0x53, 0x9e));
    }
    return dark;
}

void UseDesktopPalette(const QPalette& p)
{
    QApplication::setPalette(p);
    for (const char* cls : {"QPushButton", "QLabel", "QGroupBox", "QCheckBox", "QAbstractSpinBox", "QTextEdit",
                            "QAbstractItemView", "QMenu", "QMessageBoxLabel"})
        QApplication::setPalette(p, cls);
    // The windows hear of it as they would from the platform.
    QCoreApplication::processEvents();
}

QImage Render(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

QWidget* WindowNamed(FormFixture& f, const QString& name)
{
    if (name == QLatin1String("main window"))
        return f.mainWindow();
    if (name == QLatin1String("about box"))
        return f.aboutBox.get();
    if (name == QLatin1String("setup dialog"))
        return f.dlgSetup.get();
    if (name == QLatin1String("best scores"))
        return f.dlgScores.get();
    if (name == QLatin1String("name prompt"))
        return f.dlgAskName.get();
    return f.OpenHelp();
}

}  // namespace

class TestKeys : public QObject {
    Q_OBJECT
private slots:
    void cleanup()
    {
        // A palette a test gave the application goes, class palettes with it.
        QApplication::setPalette(plain_);
    }

    void keysOnTheMainWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("effect");
        // Where the focus is: the board, or a button.
        for (const char* where : {"board", "New game", "Exit"})
            AddKeyRows(where);
    }
    void keysOnTheMainWindow()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, effect);
        const QByteArray tag = QTest::currentDataTag();
        const int focus = tag.endsWith("board") ? -1 : tag.endsWith("New game") ? 0 : 4;
        FormFixture f;
        f.Activate();
        MakeATry(f);
        QWidget* target = focus < 0 ? static_cast<QWidget*>(f.grid()) : f.buttons()[focus];
        target->setFocus();
        QVERIFY(target->hasFocus());

        FormFixture::PressKey(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.lblTries()->text(), effect == int(Effect::NewGame) ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(f.shown.size(), size_t(effect == int(Effect::ExitAsked) ? 1 : 0));
        if (effect == int(Effect::ExitAsked)) {
            QCOMPARE(f.shown[0].request.text, QStringLiteral("Exit Pairlark?"));
            QCOMPARE(f.shown[0].request.buttons, TMsgDlgButtons::YesNo);
            QVERIFY(f.mainWindow()->isVisible());  // answered No
        }
        QCOMPARE(f.HelpWindow() && f.HelpWindow()->isVisible(), effect == int(Effect::Help));
        if (effect == int(Effect::Help))
            QVERIFY(QTest::qWaitForWindowActive(f.HelpWindow()));
    }

    // Yes to the question the key asks ends the game, as the Exit button does.
    void exitKeyAnsweredYesCloses_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Ctrl+Q") << int(Qt::Key_Q);
        QTest::newRow("Ctrl+W") << int(Qt::Key_W);
    }
    void exitKeyAnsweredYesCloses()
    {
        QFETCH(int, key);
        FormFixture f;
        f.Activate();
        f.answers.push_back(TModalResult::Yes);
        FormFixture::PressKey(f.grid(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(f.shown.size(), size_t(1));
        QVERIFY(!f.mainWindow()->isVisible());
    }

    // While a modal window is up, the main window's keys do nothing, and
    // the modal window stays.
    void keysDoNothingUnderAModalWindow_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("effect");
        for (const char* dialog : {"about box", "setup dialog", "best scores", "question"})
            AddKeyRows(dialog);
    }
    void keysDoNothingUnderAModalWindow()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        const QByteArray tag = QTest::currentDataTag();
        FormFixture f;
        f.Activate();
        MakeATry(f);
        const bool question = tag.endsWith("question");
        const int button = tag.endsWith("about box")      ? 1
                           : tag.endsWith("setup dialog") ? 2
                           : tag.endsWith("best scores")  ? 3
                                                          : 4;
        if (question)
            f.UseRealBoxes();

        bool stayedUp = false, answered = false;
        std::vector<QString> asked;
        QString triesUnder;
        FormFixture::AnswerNextModal([&](QWidget* w) {
            // A question the key would wrongly ask is answered by script, so
            // that it cannot wait for a player.
            SetMessageHook([&asked](const MessageRequest& r) {
                asked.push_back(r.text);
                return TModalResult::No;
            });
            FormFixture::PressKey(w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            stayedUp = w->isVisible() && QApplication::activeModalWidget() == w;
            triesUnder = f.lblTries()->text();
            answered = true;
            if (question)
                FormFixture::PressKey(w, Qt::Key_Escape);  // No
            else
                w->close();
        });
        f.buttons()[button]->click();
        QVERIFY(answered);
        QVERIFY(stayedUp);
        QCOMPARE(triesUnder, QStringLiteral("1"));
        QVERIFY(asked.empty());
        QVERIFY(f.shown.empty());
        QVERIFY(!f.HelpWindow() || !f.HelpWindow()->isVisible());
        QVERIFY(f.mainWindow()->isVisible());
        QCOMPARE(f.lblTries()->text(), QStringLiteral("1"));
    }

    // Alt and the underlined letter press the button.
    void mnemonics_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("button");
        QTest::newRow("Alt+N, New game") << int(Qt::Key_N) << 0;
        QTest::newRow("Alt+A, About") << int(Qt::Key_A) << 1;
        QTest::newRow("Alt+S, Setup") << int(Qt::Key_S) << 2;
        QTest::newRow("Alt+C, Scores") << int(Qt::Key_C) << 3;
        QTest::newRow("Alt+X, Exit") << int(Qt::Key_X) << 4;
    }
    void mnemonics()
    {
        QFETCH(int, key);
        QFETCH(int, button);
        FormFixture f;
        f.Activate();
        MakeATry(f);
        QWidget* opened = nullptr;
        if (button >= 1 && button <= 3)
            FormFixture::AnswerNextModal([&opened](QWidget* w) {
                opened = w;
                w->close();
            });
        bool clicked = false;
        QObject::connect(f.buttons()[button], &QPushButton::clicked, [&clicked] { clicked = true; });
        FormFixture::PressKey(f.grid(), Qt::Key(key), Qt::AltModifier);
        // The button shows itself pressed for a moment, as on a click.
        QTRY_VERIFY(clicked);
        QCOMPARE(f.lblTries()->text(), button == 0 ? QStringLiteral("0") : QStringLiteral("1"));
        QCOMPARE(f.shown.size(), size_t(button == 4 ? 1 : 0));
        QWidget* const dialogs[] = {nullptr, f.aboutBox.get(), f.dlgSetup.get(), f.dlgScores.get(), nullptr};
        QCOMPARE(opened, dialogs[button]);
    }

    void stopRuleMnemonic()
    {
        FormFixture f;
        f.Activate();
        TdlgSetup& d = *f.dlgSetup;
        bool before = true, after = true;
        FormFixture::AnswerNextModal([&](QWidget* w) {
            before = d.cbMustWin->isChecked();
            FormFixture::PressKey(w, Qt::Key_S, Qt::AltModifier);
            // The box shows itself pressed for a moment, as on a click.
            QTRY_VERIFY(d.cbMustWin->isChecked());
            after = d.cbMustWin->isChecked();
            w->close();
        });
        d.exec();
        QVERIFY(!before);
        QVERIFY(after);
    }

    // F1 opens the help beside the game: the main window still answers, and
    // Esc closes the help.
    void helpWindow()
    {
        FormFixture f;
        f.Activate();
        FormFixture::PressKey(f.grid(), Qt::Key_F1);
        QVERIFY(f.HelpWindow());
        THelpWindow& help = *f.HelpWindow();
        QVERIFY(help.isVisible());
        QVERIFY(QTest::qWaitForWindowActive(&help));
        QVERIFY(!help.isModal());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(help.windowTitle(), QStringLiteral("Pairlark Help"));
        // Beside the game: over no more of it than the screen makes it.
        const QRect game = f.mainWindow()->frameGeometry();
        const QRect room = help.screen()->availableGeometry();
        const int side = std::max(game.left() - room.left(), room.right() - game.right());
        const int least = std::max(0, help.frameGeometry().width() - side + 8);
        QVERIFY2(help.frameGeometry().intersected(game).width() <= least,
                 qPrintable(QStringLiteral("help at %1,%2, game at %3,%4 %5x%6")
                                .arg(help.x())
                                .arg(help.y())
                                .arg(game.x())
                                .arg(game.y())
                                .arg(game.width())
                                .arg(game.height())));
        const QString text = help.Text->toPlainText();
        for (const QString& part : {QStringLiteral("How to play"), QStringLiteral("Ctrl+N"), QStringLiteral("F1"),
                                    QStringLiteral("Setup..."), QDir::toNativeSeparators(f.settingsFile),
                                    // the voice, for a parent
                                    QStringLiteral("Voice"), QStringLiteral("Ctrl+M"), QStringLiteral("Ctrl+R")})
            QVERIFY2(text.contains(part), qPrintable(part));

        // Back on the game, with the help still up: its keys work.
        MakeATry(f);
        f.mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.mainWindow()));
        FormFixture::PressKey(f.grid(), Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(f.lblTries()->text(), QStringLiteral("0"));
        QVERIFY(help.isVisible());

        // F1 again brings the one help window to the front.
        FormFixture::PressKey(f.grid(), Qt::Key_F1);
        QCOMPARE(f.HelpWindow(), &help);
        QVERIFY(QTest::qWaitForWindowActive(&help));
        FormFixture::PressKey(&help, Qt::Key_Escape);
        QVERIFY(!help.isVisible());

        // The window manager gives the game back the keyboard.
        f.mainWindow()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.mainWindow()));
        FormFixture::PressKey(f.grid(), Qt::Key_F1);
        QVERIFY(QTest::qWaitForWindowActive(&help));
        help.btnClose->click();
        QVERIFY(!help.isVisible());
    }

    // A click anywhere on a check box turns it, also beside its box and
    // caption.
    void checkBoxesTakeClicksAcrossTheirSize_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QPoint>("at");
        QTest::newRow("colours, top left") << QStringLiteral("colors") << QPoint(0, 0);
        QTest::newRow("colours, bottom right") << QStringLiteral("colors") << QPoint(14, 16);
        QTest::newRow("pictures, bottom right") << QStringLiteral("pictures") << QPoint(14, 16);
        QTest::newRow("letters, right end") << QStringLiteral("letters") << QPoint(96, 8);
        QTest::newRow("numbers, right end") << QStringLiteral("numbers") << QPoint(96, 16);
        QTest::newRow("stop rule, right end") << QStringLiteral("stop") << QPoint(248, 8);
    }
    void checkBoxesTakeClicksAcrossTheirSize()
    {
        QFETCH(QString, box);
        QFETCH(QPoint, at);
        FormFixture f;
        TdlgSetup& d = *f.dlgSetup;
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCheckBox* cb = box == QLatin1String("colors")     ? d.cbColors
                        : box == QLatin1String("pictures") ? d.cbPictures
                        : box == QLatin1String("letters")  ? d.cbLetters
                        : box == QLatin1String("numbers")  ? d.cbNumbers
                                                           : d.cbMustWin;
        QVERIFY(cb->rect().contains(at));
        const bool was = cb->isChecked();
        QTest::mouseClick(cb, Qt::LeftButton, {}, at);
        QCOMPARE(cb->isChecked(), !was);
        d.reject();
    }

    // Page Up and Page Down step a spin edit by one, within its range.
    void spinEditPages()
    {
        FormFixture f;
        f.Activate();
        TdlgSetup& d = *f.dlgSetup;
        std::vector<int> seen;
        FormFixture::AnswerNextModal([&](QWidget* w) {
            for (TSpinEdit* se : {d.seColumns, d.seRows}) {
                se->setFocus();
                seen.push_back(se->value());
                for (Qt::Key k : {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown}) {
                    FormFixture::PressKey(se, k);
                    seen.push_back(se->value());
                }
                for (int i = 0; i < 4; ++i)
                    FormFixture::PressKey(se, Qt::Key_PageDown);
                seen.push_back(se->value());
            }
            w->close();
        });
        d.exec();
        QCOMPARE(seen, (std::vector<int>{3, 4, 5, 5, 4, 2, 3, 4, 5, 5, 4, 2}));
    }

    // The windows look the same under a desktop's dark palette, given to
    // the application after the windows were made or before.
    void darkDesktopPaletteChangesNoPixel_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("before");
        for (const char* w : {"main window", "about box", "setup dialog", "best scores", "name prompt", "help"})
            QTest::addRow("%s, dark after", w) << QString::fromLatin1(w) << false;
        // The settings file's place, shown in the about box and the help,
        // differs from one set of windows to the next.
        for (const char* w : {"main window", "setup dialog", "best scores", "name prompt"})
            QTest::addRow("%s, dark before", w) << QString::fromLatin1(w) << true;
    }
    void darkDesktopPaletteChangesNoPixel()
    {
        QFETCH(QString, window);
        QFETCH(bool, before);
        QImage plain, dark;
        {
            FormFixture f;
            f.Activate();
            plain = Render(WindowNamed(f, window));
            if (!before) {
                UseDesktopPalette(DarkPalette());
                dark = Render(WindowNamed(f, window));
            }
        }
        if (before) {
            UseDesktopPalette(DarkPalette());
            FormFixture f;
            f.Activate();
            dark = Render(WindowNamed(f, window));
        }
        QVERIFY(!plain.isNull());
        QCOMPARE(dark.size(), plain.size());
        QVERIFY(dark == plain);
    }

    // Qt's own colour chooser, which the setup dialog opens, keeps the
    // game's look as well, and is Qt's, not the desktop's.
    void colourChooserKeepsTheLook_data()
    {
        QTest::addColumn<bool>("before");
        QTest::newRow("dark after it opened") << false;
        QTest::newRow("dark before it opened") << true;
    }
    void colourChooserKeepsTheLook()
    {
        QFETCH(bool, before);
        const auto chooser = [](bool darkFirst, bool darkInside) {
            FormFixture f;
            if (darkFirst)
                UseDesktopPalette(DarkPalette());
            QImage shot;
            bool isQts = false;
            FormFixture::AnswerNextModal([&](QWidget* w) {
                auto* dialog = qobject_cast<QColorDialog*>(w);
                isQts = dialog && dialog->testOption(QColorDialog::DontUseNativeDialog);
                if (darkInside)
                    UseDesktopPalette(DarkPalette());
                shot = Render(w);
                w->close();
            });
            f.dlgSetup->ColorDialog.Color = 0x00336699;
            f.dlgSetup->ColorDialog.Execute(f.dlgSetup.get());
            return std::make_pair(isQts, shot);
        };
        const auto [plainIsQts, plain] = chooser(false, false);
        const auto [darkIsQts, dark] = chooser(before, !before);
        QVERIFY(plainIsQts && darkIsQts);
        QVERIFY(!plain.isNull());
        QVERIFY(dark == plain);
    }

private:
    const QPalette plain_ = QApplication::palette();
};

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
