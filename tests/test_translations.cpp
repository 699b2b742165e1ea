// SPDX-License-Identifier: GPL-3.0-or-later
// The game's translations: every .ts complete; in every language each
// caption, check box and label fits its fixed control; under the
// pseudo-translation (every text in [ ], a third longer) no text, hint or
// accessible name of any window or message box comes out untranslated.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDirIterator>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleOptionButton>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/translations.h"
#include "formfixture.h"
#include "model/spokenprompts.h"
#include "platform/messagebox.h"
#include "platform/stringgrid.h"

using namespace pairlark;
using pairlark::test::FormFixture;

namespace {

// The program's windows, each shown (without the modal loop) so that what
// they set when they come up is there too.
QList<QWidget*> ShowWindows(FormFixture& f)
{
    const QList<QWidget*> windows = {f.form.get(),      f.dlgSetup.get(),   f.aboutBox.get(),
                                     f.dlgScores.get(), f.dlgAskName.get(), f.OpenHelp()};
    for (QWidget* w : windows)
        w->show();
    QCoreApplication::processEvents();
    return windows;
}

// What the player needs room for in a control, and the room it has; an
// empty name when it holds no text of a fixed size.
// A caption as drawn: the mnemonic's marker is not, and "&&" is one "&".
QString Drawn(const QString& caption)
{
    QString s;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        s += caption[i];
    }
    return s;
}

struct Room {
    QString what;
    int needed = 0;
    int has = 0;
};

Room RoomOf(QWidget* w)
{
    const QFontMetrics m = w->fontMetrics();
    if (auto* b = qobject_cast<QPushButton*>(w); b && !b->text().isEmpty()) {
        // As QPushButton measures itself: glyph, gap, text, the style's margins.
        QStyleOptionButton opt;
        opt.initFrom(b);
        opt.text = b->text();
        opt.icon = b->icon();
        opt.iconSize = b->iconSize();
        int inner = m.size(Qt::TextShowMnemonic, b->text()).width();
        if (!b->icon().isNull())
            inner += b->iconSize().width() + 4;
        const QSize need = b->style()->sizeFromContents(QStyle::CT_PushButton, &opt, QSize(inner, m.height()), b);
        return {QStringLiteral("button ") + b->text(), need.width(), b->width()};
    }
    if (auto* c = qobject_cast<QCheckBox*>(w); c && !c->text().isEmpty()) {
        // The box, the style's gap, then the caption.
        QStyleOptionButton opt;
        opt.initFrom(c);
        opt.text = c->text();
        const QRect contents = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, c);
        return {QStringLiteral("check box ") + c->text(),
                contents.left() + m.tightBoundingRect(Drawn(c->text())).right() + 1, c->width()};
    }
    if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
        QStyleOptionGroupBox opt;
        opt.initFrom(g);
        opt.text = g->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.lineWidth = 1;
        opt.textAlignment = g->alignment();
        const QRect label = g->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, g);
        // The caption sits on the frame line, between its two ends.
        return {QStringLiteral("group box ") + g->title(), label.right() + 1 + label.left(), g->width()};
    }
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // Counters show numbers and take the width of what they show.
        if (!l->text().contains(QRegularExpression(QStringLiteral("\\p{L}"))))
            return {};
        const QRect room = l->contentsRect();
        if (l->wordWrap())
            return {QStringLiteral("label ") + l->text(), l->heightForWidth(room.width()), room.height()};
        // The glyphs' ink, line by line: a right-aligned text whose hinted
        // advance is a pixel wider than its ink still shows whole.
        int needed = 0;
        for (const QString& line : l->text().split(QLatin1Char('\n')))
            needed = std::max(needed, m.tightBoundingRect(line).width());
        return {QStringLiteral("label ") + l->text(), needed, room.width()};
    }
    return {};
}

// Every text of the fixed controls of these windows that does not fit.
QStringList Overflows(const QList<QWidget*>& windows)
{
    QStringList bad;
    for (QWidget* window : windows) {
        QList<QWidget*> all = window->findChildren<QWidget*>();
        for (QWidget* w : all) {
            const Room r = RoomOf(w);
            if (!r.what.isEmpty() && r.needed > r.has)
                bad << QStringLiteral("%1: needs %2, has %3").arg(r.what).arg(r.needed).arg(r.has);
        }
        // The best scores' headings fit their columns.
        // (TStringGrid has no meta-object of its own: findChildren cannot tell it.)
        for (QWidget* w : all) {
            auto* g = dynamic_cast<TStringGrid*>(w);
            for (int c = 0; g && g->RowCount() > 0 && c < g->ColCount(); ++c) {
                const int need = g->fontMetrics().horizontalAdvance(g->Cell(c, 0)) + 4;
                if (need > g->ColWidth(c))
                    bad << QStringLiteral("heading %1: needs %2, has %3")
                               .arg(g->Cell(c, 0))
                               .arg(need)
                               .arg(g->ColWidth(c));
            }
        }
    }
    bad.removeDuplicates();
    return bad;
}

// A .ts file's messages: source, translation, whether it is finished.
struct TsMessage {
    QString context, source, translation;
    bool finished = true;
};

// An element's text, with the characters that XML cannot hold, which
// Linguist writes as <byte value="xd"/>.
QString ReadText(QXmlStreamReader& xml)
{
    QString text;
    int depth = 1;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("byte"))
                text += QChar(xml.attributes().value(QLatin1String("value")).toString().mid(1).toUInt(nullptr, 16));
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    return text;
}

QList<TsMessage> ReadTs(const QString& path)
{
    QList<TsMessage> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    QXmlStreamReader xml(&f);
    QString context;
    TsMessage m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (xml.name() == QLatin1String("message")) {
                m = TsMessage{context, {}, {}, true};
            } else if (xml.name() == QLatin1String("source")) {
                m.source = ReadText(xml);
            } else if (xml.name() == QLatin1String("translation")) {
                m.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                m.translation = ReadText(xml);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            out << m;
        }
    }
    return xml.hasError() ? QList<TsMessage>() : out;
}

QSet<QString> Placeholders(const QString& text)
{
    QSet<QString> found;
    auto it = QRegularExpression(QStringLiteral("%[0-9n]")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    return found;
}

// Every text a player or a screen reader meets in these widgets: captions,
// titles, hints, accessible names and descriptions, the accessible tree's
// texts below them (the grids' squares and headings), menu entries.
void CollectTexts(QObject* o, QStringList& texts)
{
    if (auto* w = qobject_cast<QWidget*>(o)) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
        if (w->isWindow())
            texts << w->windowTitle();
        if (auto* l = qobject_cast<QLabel*>(w))
            texts << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w))
            texts << g->title();
        for (QAction* a : w->actions())
            texts << a->text() << a->toolTip();
    }
    for (QObject* child : o->children())
        CollectTexts(child, texts);
}

void CollectAccessible(QAccessibleInterface* a, QStringList& texts, int depth = 0)
{
    if (!a || depth > 8)
        return;
    texts << a->text(QAccessible::Name) << a->text(QAccessible::Description);
    for (int i = 0; i < a->childCount(); ++i)
        CollectAccessible(a->child(i), texts, depth + 1);
}

// What is no text to translate: empty, numbers, the alphabet, the program's
// name (also the title of the picture set's error), a file's path, the name
// of the player in the scores.
bool Untranslatable(const QString& text)
{
    return !text.contains(QRegularExpression(QStringLiteral("\\p{L}"))) || text == QLatin1String("Pairlark")
           || text == QLatin1String("A,B,C,D...") || text.startsWith(QLatin1Char('/')) || text == QLatin1String("Ann");
}

QStringList Escaped(const QStringList& texts)
{
    QStringList escaped;
    for (const QString& t : texts) {
        const QString s = t.trimmed();
        if (!Untranslatable(s) && !(s.startsWith(QLatin1Char('[')) && s.endsWith(QLatin1Char(']'))))
            escaped << s;
    }
    escaped.removeDuplicates();
    return escaped;
}

QAbstractButton* ButtonOf(QWidget* window, const char* context, const char* source)
{
    const QString text = QCoreApplication::translate(context, source);
    for (auto* b : window->findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

}  // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void everyLanguageIsBuiltIn()
    {
        // The languages of the build are those in the program, and each of
        // them loads for a desktop set to it.
        QStringList ts;
        for (const QString& f : QDir(QStringLiteral(SOURCE_DIR "/translations"))
                                    .entryList({QStringLiteral("pairlark_*.ts")}, QDir::Files, QDir::Name))
            ts << f.mid(9, f.size() - 12);
        QCOMPARE(GameLanguages(), ts);
        QVERIFY(ts.size() >= 8);
        for (const QString& lang : ts) {
            const GameTranslations t{QLocale(lang)};
            QCOMPARE(t.Language(), lang);
        }
    }

    void theDesktopFilesSpeakTheSameLanguages()
    {
        // The metainfo names each of the program's languages, and the desktop
        // entry and the metainfo carry their texts in each.
        QFile meta(QStringLiteral(SOURCE_DIR "/packaging/io.github.pairlark.Pairlark.metainfo.xml"));
        QFile desktop(QStringLiteral(SOURCE_DIR "/packaging/io.github.pairlark.Pairlark.desktop"));
        QVERIFY(meta.open(QIODevice::ReadOnly) && desktop.open(QIODevice::ReadOnly));
        const QString m = QString::fromUtf8(meta.readAll());
        const QString d = QString::fromUtf8(desktop.readAll());
        QStringList listed;
        auto it = QRegularExpression(QStringLiteral("<lang[^>]*>([^<]+)</lang>")).globalMatch(m);
        while (it.hasNext())
            listed << it.next().captured(1);
        listed.removeAll(QStringLiteral("en"));
        listed.sort();
        QCOMPARE(listed, GameLanguages());
        for (const QString& lang : GameLanguages()) {
            for (const char* key : {"GenericName", "Comment", "Keywords"})
                QVERIFY2(d.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), lang)), qPrintable(lang + key));
            QVERIFY2(m.contains(QStringLiteral("<summary xml:lang=\"%1\">").arg(lang)), qPrintable(lang));
            // The game's description (the releases' notes stay English).
            const QString about = m.left(m.indexOf(QStringLiteral("<releases>")));
            QCOMPARE(about.count(QStringLiteral("<p xml:lang=\"%1\">").arg(lang)), about.count(QStringLiteral("<p>")));
            // The words a software centre finds it by, and what its pictures show.
            QVERIFY2(m.contains(QStringLiteral("<keyword xml:lang=\"%1\">").arg(lang)), qPrintable(lang));
            QCOMPARE(m.count(QStringLiteral("<caption xml:lang=\"%1\">").arg(lang)),
                     m.count(QStringLiteral("<caption>")));
        }
    }

    void englishAndUnknownLanguagesLoadNothing_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("sv_SE") << "sv_SE";
    }
    void englishAndUnknownLanguagesLoadNothing()
    {
        QFETCH(QString, locale);
        const GameTranslations t{QLocale(locale)};
        QCOMPARE(t.Language(), QString());
        QCOMPARE(QCoreApplication::translate("pairlark::TGameForm", "&New game"), QStringLiteral("&New game"));
    }

    void theDesktopsListIsTakenInOrder_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList{"de-DE", "de"} << "de";
        QTest::newRow("English first") << QStringList{"en-GB", "en", "de"} << "";
        QTest::newRow("English alone") << QStringList{"en"} << "";
        QTest::newRow("English after French") << QStringList{"fr-CA", "en", "de"} << "fr";
        QTest::newRow("another region") << QStringList{"pt-PT"} << "pt_BR";
        QTest::newRow("the region asked for") << QStringList{"pt-BR", "pt"} << "pt_BR";
        QTest::newRow("another region before the next language") << QStringList{"pt-PT", "de"} << "pt_BR";
        QTest::newRow("a language the game lacks, then one it has") << QStringList{"sv-SE", "sv", "da"} << "da";
        QTest::newRow("none") << QStringList{"sv-SE", "fi"} << "";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("a script") << QStringList{"sr-Latn-RS", "nl-BE"} << "nl";
    }
    void theDesktopsListIsTakenInOrder()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QCOMPARE(ChooseGameLanguage(wanted, GameLanguages()), chosen);
    }

    // Run by CTest with LANGUAGE as a desktop's list: the program follows it.
    void theDesktopsListChoosesTheLanguage()
    {
        const QHash<QByteArray, QString> expected{{"en_GB:de", QString()},
                                                  {"en:fr", QString()},
                                                  {"pt_PT", QStringLiteral("pt_BR")},
                                                  {"sv:nl", QStringLiteral("nl")}};
        const QByteArray asked = qgetenv("LANGUAGE");
        if (!expected.contains(asked))
            QSKIP("run with LANGUAGE=en_GB:de, en:fr, pt_PT or sv:nl");
        const GameTranslations t;
        QCOMPARE(t.Language(), expected.value(asked));
        QCOMPARE(QCoreApplication::translate("pairlark::TGameForm", "&New game") == QStringLiteral("&New game"),
                 expected.value(asked).isEmpty());
    }

    void qtSpeaksTheGamesLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("newGame");
        QTest::newRow("de") << "de_DE"
                            << "&Ja"
                            << "&Neues Spiel";
        QTest::newRow("cs") << "cs_CZ"
                            << "&Ano"
                            << "&Nová hra";
        QTest::newRow("tr") << "tr_TR"
                            << "&Evet"
                            << "&Yeni oyun";
    }
    void qtSpeaksTheGamesLanguage()
    {
        // Qt's own buttons follow: "&Yes" of a message box in the game's
        // language (Debian's qt6-translations-l10n).
        QFETCH(QString, locale);
        QFETCH(QString, yes);
        QFETCH(QString, newGame);
        const GameTranslations t{QLocale(locale)};
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
        QCOMPARE(QCoreApplication::translate("pairlark::TGameForm", "&New game"), newGame);
    }

    void qtSpeaksEveryGameLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& lang : GameLanguages())
            QTest::newRow(qPrintable(lang)) << lang;
    }
    void qtSpeaksEveryGameLanguage()
    {
        // A language is only added where Debian ships Qt's own translation
        // of it (qt6-translations-l10n): no Yes left in English beside the
        // game's own texts (the Spanish and Italian No is "No").
        QFETCH(QString, language);
        const GameTranslations t{QLocale(language)};
        QVERIFY2(QCoreApplication::translate("QPlatformTheme", "&Yes") != QLatin1String("&Yes"), qPrintable(language));
    }

    // Run by CTest with LANGUAGE=de and with LANGUAGE=C: the language the
    // desktop asks for, as the program takes it at start, on the main
    // window's five buttons, in the setup dialog and on Exit's real box.
    void theDesktopsLanguageIsSpoken()
    {
        const QByteArray asked = qgetenv("LANGUAGE");
        if (asked != "de" && asked != "C")
            QSKIP("run with LANGUAGE=de or LANGUAGE=C");
        const bool german = asked == "de";
        const GameTranslations t;
        QCOMPARE(t.Language(), german ? QStringLiteral("de") : QString());
        const QStringList buttons =
            german ? QStringList{"&Neues Spiel", "Üb&er...", "&Optionen...", "&Rekorde...", "&Beenden"}
                   : QStringList{"&New game", "&About...", "&Setup...", "S&cores...", "E&xit"};
        FormFixture f;
        f.Activate();
        QStringList shown;
        for (auto* b : f.mainWindow()->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            shown << b->text();
        QCOMPARE(shown, buttons);
        QCOMPARE(f.dlgSetup->windowTitle(),
                 german ? QStringLiteral("Pairlark-Optionen") : QStringLiteral("Pairlark Setup"));
        QStringList captions;
        for (auto* g : f.dlgSetup->findChildren<QGroupBox*>())
            captions << g->title();
        for (auto* b : f.dlgSetup->findChildren<QAbstractButton*>())
            captions << b->text();
        const QStringList setup =
            german ? QStringList{"Brettgröße", "Suche nach", "OK", "Abbrechen", "&Aufhören, wenn kein Rekord mehr geht"}
                   : QStringList{"Grid size", "Search for", "OK", "Cancel", "&Stop game if best score can't be beat"};
        for (const QString& c : setup)
            QVERIFY2(captions.contains(c), qPrintable(c));
        // Exit's question in a real box: its Yes and No are Qt's own.
        f.UseRealBoxes();
        QStringList answers;
        FormFixture::AnswerNextModal([&answers](QWidget* w) {
            for (auto* b : w->findChildren<QPushButton*>())
                answers << b->text();
            QTest::keyClick(w, Qt::Key_Escape);
        });
        ButtonOf(f.form.get(), "pairlark::TGameForm", "E&xit")->click();
        answers.sort();
        const QStringList yesNo = german ? QStringList{"&Ja", "&Nein"} : QStringList{"&No", "&Yes"};
        QCOMPARE(answers, yesNo);
    }

    void everyTranslationIsComplete_data()
    {
        QTest::addColumn<QString>("file");
        QDirIterator it(QStringLiteral(SOURCE_DIR "/translations"), {QStringLiteral("*.ts")});
        while (it.hasNext()) {
            it.next();
            QTest::newRow(qPrintable(it.fileName())) << it.filePath();
        }
        QTest::newRow("pseudo") << QStringLiteral(PSEUDO_TS);
    }
    void everyTranslationIsComplete()
    {
        QFETCH(QString, file);
        const QList<TsMessage> messages = ReadTs(file);
        // Compared with the pseudo-translation, which holds every text of
        // every language: none is missing from this one.
        const QList<TsMessage> all = ReadTs(QStringLiteral(PSEUDO_TS));
        QVERIFY(!messages.isEmpty());
        QCOMPARE(messages.size(), all.size());
        for (const TsMessage& m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            QVERIFY2(m.finished && !m.translation.isEmpty(), qPrintable(where + QStringLiteral(" is not translated")));
            QVERIFY2(Placeholders(m.translation) == Placeholders(m.source),
                     qPrintable(where + QStringLiteral(" has other placeholders: ") + m.translation));
        }
    }

    void everyTextFitsItsControl_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& lang : GameLanguages())
            QTest::newRow(qPrintable(lang)) << lang;
        QTest::newRow("en") << QString();
    }
    void everyTextFitsItsControl()
    {
        QFETCH(QString, language);
        const GameTranslations t{QLocale(language.isEmpty() ? QStringLiteral("C") : language)};
        QCOMPARE(t.Language(), language);
        FormFixture f;
        const QStringList bad = Overflows(ShowWindows(f));
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1Char('\n'))));
    }

    void everyBoxIsAsWideAsItsTitle_data() { everyTextFitsItsControl_data(); }
    void everyBoxIsAsWideAsItsTitle()
    {
        QFETCH(QString, language);
        const GameTranslations t{QLocale(language.isEmpty() ? QStringLiteral("C") : language)};
        QCOMPARE(t.Language(), language);
        SetMessageHook({});
        // The shortest texts under each kind's title: "All done!" under
        // "Information" left the window manager room for "I…" alone.
        const struct {
            QString text;
            TMsgDlgType type;
            TMsgDlgButtons buttons;
        } boxes[] = {
            {AllDoneText(), TMsgDlgType::Information, TMsgDlgButtons::Ok},
            {GameStoppedText(), TMsgDlgType::Error, TMsgDlgButtons::Ok},
            {QCoreApplication::translate("pairlark::TGameForm", "Exit Pairlark?"), TMsgDlgType::Confirmation,
             TMsgDlgButtons::YesNo},
        };
        for (const auto& b : boxes) {
            QString title;
            int width = 0, needed = 0, titleText = 0;
            FormFixture::AnswerNextModal([&](QWidget* w) {
                title = w->windowTitle();
                width = w->width();
                needed = TitleBarWidth(*w);
                QFont bold = w->font();
                bold.setBold(true);
                titleText = QFontMetrics(bold).horizontalAdvance(title);
                QTest::keyClick(w, Qt::Key_Escape);
            });
            MessageDlg(b.text, b.type, b.buttons);
            QVERIFY(!title.isEmpty());
            // The title in bold and the title bar's buttons beside it.
            QVERIFY2(needed > titleText + 60, qPrintable(title));
            QVERIFY2(width >= needed,
                     qPrintable(QStringLiteral("%1: %2 wide, needs %3").arg(title).arg(width).arg(needed)));
        }
    }

    void noTextEscapesTranslation()
    {
        const GameTranslations t{QStringLiteral(PSEUDO_QM)};
        QVERIFY(!t.Language().isEmpty());
        // A best score of 1 on the board: the first wrong try stops the game
        // when the setting asks for it.
        FormFixture f(QString(), QByteArrayLiteral("[Settings]\nMustWin=1\n[Scores]\nScore9=1\nName9=Ann\n"));
        f.Activate();
        QStringList texts;
        const QList<QWidget*> windows = ShowWindows(f);
        for (QWidget* w : windows) {
            CollectTexts(w, texts);
            CollectAccessible(QAccessible::queryAccessibleInterface(w), texts);
        }
        // The squares as they show, covered and uncovered.
        f.ClickSquare(f.WrongSquare());
        CollectAccessible(QAccessible::queryAccessibleInterface(f.form.get()), texts);
        // The message boxes: the stopped game, Exit's question, the reset's,
        // and a save that fails (a folder where the settings file goes).
        f.Tick();
        QAbstractButton* exit = ButtonOf(f.form.get(), "pairlark::TGameForm", "E&xit");
        QVERIFY(exit);
        exit->click();
        QAbstractButton* reset = ButtonOf(f.dlgScores.get(), "pairlark::TdlgScores", "Reset");
        QVERIFY(reset);
        reset->click();
        QVERIFY(QFile::remove(f.settingsFile) && QDir().mkdir(f.settingsFile));
        f.dlgScores->reject();
        // A game finished without a new best score, and a picture set that
        // cannot be read.
        for (QWidget* w : windows)
            w->hide();
        FormFixture done(QString(), QByteArrayLiteral("[Scores]\nScore9=1\nName9=Ann\n"));
        done.Activate();
        // Unread settings would make the game a new best score, whose name
        // prompt would wait for a player.
        if (QTest::currentTestFailed())
            return;
        done.PlayPerfectGame();
        QTemporaryDir empty;
        FormFixture noPictures(empty.path());
        for (const FormFixture* fixture : {&f, &done, &noPictures})
            for (const auto& s : fixture->shown)
                texts << s.request.title << s.request.text;
        QCOMPARE(f.shown.size() + done.shown.size() + noPictures.shown.size(), size_t(6));
        const QStringList escaped = Escaped(texts);
        QVERIFY2(escaped.isEmpty(), qPrintable(escaped.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestTranslations)
#include "test_translations.moc"
