// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <set>

#include "formfixture.h"
#include "model/accessiblenames.h"
#include "model/pictureitems.h"
#include "platform/stringgrid.h"

using namespace pairlark;
using pairlark::test::FormFixture;

namespace {

// Checks what a screen reader gets from the game: the names, descriptions and roles read through
// Qt's accessible interfaces, and the focus events sent while playing. Tests that need the game
// open a FormFixture, play with clicks, keys and ticks, and then ask the interfaces. Tests about
// events also create a Recorder, which has Record fill the list shared through Events(). The
// Recorder clears that list and listens from then on, so moves that only prepare a test must be
// made before it exists.
constexpr TColor kRed = 0x000000FF;

QAccessibleInterface* Of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }

// The interface is used without a check, so the object must have an accessible interface.
QString NameOf(QObject* o) { return Of(o)->text(QAccessible::Name); }

// The accessibility events sent, with what their object said when each was
// sent (what Qt's bridge hands on).
struct Told {
    QAccessible::Event type;
    QObject* object;
    // Index of the square the event is about, or -1 when it is about the object as a whole.
    int child;
    // Kept to compare identities, to see whether a new object took the focus. Its texts may have
    // changed since, so read the copies below instead.
    QAccessibleInterface* iface;
    // Copied when the event is sent, because the same interface can answer differently after the
    // next move.
    QString name, description;
};

std::vector<Told>& Events()
{
    // The hook is a plain function with no object of its own, so the list lives here, where both
    // Record and Recorder can reach it.
    static std::vector<Told> events;
    return events;
}

void Record(QAccessibleEvent* e)
{
    // An event whose object has no interface is still recorded, with empty texts, so a count of
    // events stays right.
    QAccessibleInterface* iface = e->accessibleInterface();
    Events().push_back({e->type(), e->object(), e->child(), iface, iface ? iface->text(QAccessible::Name) : QString(),
                        iface ? iface->text(QAccessible::Description) : QString()});
}

// Records the board's events from here on, in place of Qt's bridge.
struct Recorder {
    Recorder()
    {
        // Events left from earlier must not count. As the list and the hook are shared, only one
        // Recorder may be alive at a time: a second would empty the first one's list and unhook it
        // on leaving.
        Events().clear();
        SetGridEventHook(&Record);
    }

    ~Recorder()
    {
        // Unhooks before clearing, so that nothing is recorded for the next test while its form is
        // being built or this one torn down.
        SetGridEventHook({});
        Events().clear();
    }
    // The focus events of the board's squares.
    std::vector<Told> SquareFocus(QObject* grid) const
    {
        // Keeps the order of sending, so back() is the last thing the player hears. Focus events
        // of the board itself carry a negative child and are left out.
        std::vector<Told> out;
        for (const Told& t : Events())
            if (t.type == QAccessible::Focus && t.object == grid && t.child >= 0)
                out.push_back(t);
        return out;
    }
};

}  // namespace

class TestAccessible : public QObject {
    Q_OBJECT
private slots:
    // Every telling at once, unless a test asks for the spacing.
    void init() { SetGridNewsSpacing(0); }

    // News that comes while the one before is still being read waits, and
    // what comes meanwhile is joined to it: a find's check right after Space
    // is told whole, once.
    void aCheckRightAfterTheKeyIsToldWhole()
    {
        FormFixture f;
        f.Activate();
        SetGridNewsSpacing(60000);  // flushed by hand below
        f.rng.Push(1);
        const int16_t cell = f.board().TargetCell;
        const QString found = ItemName(f.board().CellItem[cell], f.settings(), true);
        const int rows = f.board().LastRow + 1;
        // To the square without uncovering, then Space; the check follows at once.
        while (f.grid()->Col() != cell / rows || f.grid()->Row() != cell % rows) {
            const bool right = f.grid()->Col() < cell / rows, down = f.grid()->Row() < cell % rows;
            const Qt::Key key = f.grid()->Col() != cell / rows ? (right ? Qt::Key_Right : Qt::Key_Left)
                                                               : (down ? Qt::Key_Down : Qt::Key_Up);
            FormFixture::PressKey(f.grid(), key, Qt::ControlModifier);
        }
        Recorder rec;
        // The last move was told a moment ago: Orca is still reading it.
        FormFixture::PressKey(f.grid(), cell / rows == 0 ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier);
        FormFixture::PressKey(f.grid(), cell / rows == 0 ? Qt::Key_Left : Qt::Key_Right, Qt::ControlModifier);
        Events().clear();
        FormFixture::PressKey(f.grid(), Qt::Key_Space);
        f.Tick();
        QCoreApplication::processEvents();
        QCOMPARE(rec.SquareFocus(f.grid()).size(), size_t(0));
        FlushGridNews(f.grid());
        const std::vector<Told> focus = rec.SquareFocus(f.grid());
        QCOMPARE(focus.size(), size_t(1));
        const QString next = ItemName(f.board().CellItem[f.board().TargetCell], f.settings(), true);
        QCOMPARE(focus[0].name, QStringLiteral("found"));
        QCOMPARE(focus[0].description, found + QStringLiteral(" found. Find: ") + next);
    }

    // The box at the end of a game waits for the last find's news.
    void theEndComesAfterTheLastFindsNews()
    {
        FormFixture f({}, "[Scores]\nScore9=9\n");  // a perfect game ties it: no name to ask
        f.Activate();
        SetGridNewsSpacing(60000);
        const int squares = f.board().Squares();
        for (int n = 0; n < squares - 1; ++n) {
            f.ClickSquare(f.board().TargetCell);
            f.Tick();
            FlushGridNews(f.grid());
        }
        Recorder rec;
        std::vector<QString> order;
        f.onMessage = [&](const MessageRequest& r) {
            order.push_back(QStringLiteral("box"));
            QCOMPARE(r.text, QStringLiteral("All done! %1 tries.").arg(squares));
        };
        SetGridEventHook([&](QAccessibleEvent* e) {
            Record(e);
            if (e->type() == QAccessible::Focus && e->child() >= 0)
                order.push_back(QStringLiteral("square"));
        });
        f.ClickSquare(f.board().TargetCell);
        f.Tick();
        QCoreApplication::processEvents();
        QVERIFY(f.shown.empty());
        FlushGridNews(f.grid());
        QCOMPARE(f.shown.size(), size_t(1));
        QVERIFY(!order.empty());
        QCOMPARE(order.front(), QStringLiteral("square"));
        QCOMPARE(order.back(), QStringLiteral("box"));
    }

    // The buttons say their names, not the dots that promise a dialog.
    void buttonsAreNamedWithoutTheEllipsis()
    {
        FormFixture f;
        QCOMPARE(NameOf(f.btnAbout()), QStringLiteral("About"));
        QCOMPARE(NameOf(f.btnSetup()), QStringLiteral("Setup"));
        QCOMPARE(NameOf(f.btnScores()), QStringLiteral("Scores"));
        QCOMPARE(NameOf(f.btnNewGame()), QStringLiteral("New game"));
    }

    // Wherever the focus was, a new game is told on the board's square.
    void aNewGameFromAButtonIsToldOnTheBoard()
    {
        FormFixture f;
        f.Activate();
        f.btnScores()->setFocus();
        QVERIFY(!f.grid()->hasFocus());
        Recorder rec;
        f.btnNewGame()->click();
        QVERIFY(f.grid()->hasFocus());
        QCoreApplication::processEvents();  // the square's focus, told after the board's
        const std::vector<Told> focus = rec.SquareFocus(f.grid());
        QVERIFY(!focus.empty());
        QCOMPARE(focus.back().description, NameOf(f.findBox()));
    }
    void colorNames_data()
    {
        QTest::addColumn<uint>("color");
        QTest::addColumn<QString>("name");
        QTest::newRow("red") << 0x000000FFu << "red";
        QTest::newRow("near red") << 0x000A0AF0u << "red";
        QTest::newRow("white") << 0x00FFFFFFu << "white";
        QTest::newRow("black") << 0x00000000u << "black";
        QTest::newRow("blue") << 0x00FF0000u << "blue";
        QTest::newRow("yellow") << 0x0000FFFFu << "yellow";
        QTest::newRow("dark red") << 0x0000007Fu << "dark red";
        QTest::newRow("grey") << 0x007C7C7Cu << "grey";
        QTest::newRow("pink") << 0x00CACAFFu << "pink";
        QTest::newRow("orange") << 0x000080FFu << "orange";
    }
    void colorNames()
    {
        QFETCH(uint, color);
        QFETCH(QString, name);
        QCOMPARE(ColorName(color), name);
    }

    void builtInColoursAllHaveTheirOwnName()
    {
        // A set drops duplicates, so it is as large as the palette only if no two colours share a
        // name.
        std::set<QString> names;
        for (TColor c : DefaultPalette)
            names.insert(ColorName(c));
        QCOMPARE(names.size(), DefaultPalette.size());
    }

    // Square names by state and by what the settings show, as read from the
    // board's own accessible table.
    void squareNames_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("item");
        QTest::addColumn<QByteArray>("shows");  // C colours, L letters, N numbers, P pictures
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("name");
        QTest::newRow("covered") << int(cellHidden) << 1 << QByteArray("P") << 0 << "covered";
        QTest::newRow("found") << int(cellFound) << 1 << QByteArray("P") << 0 << "found";
        QTest::newRow("picture") << int(cellShown) << 1 << QByteArray("P") << 0 << "banana";
        QTest::newRow("hatched colour") << int(cellShown) << 2 << QByteArray("C") << 5 << "red, hatched";
        QTest::newRow("solid colour") << int(cellShown) << 2 << QByteArray("C") << 0 << "red";
        QTest::newRow("letter") << int(cellShown) << 2 << QByteArray("L") << 0 << "letter C";
        QTest::newRow("number") << int(cellShown) << 2 << QByteArray("N") << 0 << "number 2";
        QTest::newRow("letter, number, colour")
            << int(cellShown) << 2 << QByteArray("CLN") << 0 << "letter C, number 2, on red";
        QTest::newRow("picture on hatched colour")
            << int(cellShown) << 2 << QByteArray("CP") << 5 << "strawberry, on red with stripes";
        QTest::newRow("nothing shown") << int(cellShown) << 2 << QByteArray("") << 0 << "blank";
    }
    void squareNames()
    {
        QFETCH(int, state);
        QFETCH(int, item);
        QFETCH(QByteArray, shows);
        QFETCH(int, style);
        QFETCH(QString, name);
        FormFixture f;
        f.Activate();
        GameSettings& s = f.settings();
        s.Shown.Set(ItemKind::Colors, shows.contains('C'));
        s.Shown.Set(ItemKind::Letters, shows.contains('L'));
        s.Shown.Set(ItemKind::Numbers, shows.contains('N'));
        s.Shown.Set(ItemKind::Pictures, shows.contains('P'));
        s.Palette[item] = kRed;
        s.PaletteStyles[item] = uint8_t(style);
        const int cell = CellIndex(2, 1, f.board().LastRow);
        f.board().CellItem[cell] = int16_t(item);
        f.board().CellState[cell] = uint8_t(state);

        QAccessibleInterface* board = Of(f.grid());
        QCOMPARE(board->role(), QAccessible::Table);
        QCOMPARE(board->text(QAccessible::Name), QStringLiteral("Board"));
        QAccessibleTableInterface* table = board->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 3);
        QAccessibleInterface* square = table->cellAt(1, 2);
        QVERIFY(square && square->isValid());
        QCOMPARE(square->role(), QAccessible::Cell);
        QCOMPARE(square->text(QAccessible::Name), name);
        // Orca says the row and column itself; the square adds the item to find.
        QCOMPARE(square->text(QAccessible::Description), board->text(QAccessible::Description));
        QCOMPARE(square->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(square->tableCellInterface()->columnIndex(), 2);
        QCOMPARE(square->parent(), board);
        QCOMPARE(board->child(board->indexOfChild(square)), square);
    }

    void aPictureThatDidNotLoadIsNotNamed()
    {
        GameSettings s;
        s.Shown.Set(ItemKind::Letters, 1);
        QCOMPARE(ItemName(4, s, false), QStringLiteral("letter E"));
        QCOMPARE(ItemName(4, s, true), QStringLiteral("watermelon, letter E"));
    }

    void theBoardFollowsANewSize()
    {
        FormFixture f({}, "[Settings]\nRows=3\nCols=1\n");  // 4 rows, 2 columns
        f.Activate();
        // Fetched once and used again after the new game, as a screen reader may hold on to a
        // table while the board changes size.
        QAccessibleTableInterface* table = Of(f.grid())->tableInterface();
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->columnCount(), 2);
        QAccessibleInterface* last = table->cellAt(3, 1);
        QVERIFY(last->isValid());
        // Holds the last row's index, so 1 means two rows. With the two columns kept, that leaves
        // 2 * 2 = 4 squares.
        f.settings().LastRow = 1;
        f.NewGame();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(Of(f.grid())->childCount(), 4);
        // The square at row 3 is gone, but a client may still hold its interface, which must
        // answer that it is no longer valid. Asking for that place anew gives null.
        QVERIFY(!last->isValid());
        QVERIFY(!table->cellAt(3, 1));
    }

    void thePanelNamesTheItemToFindAndFollowsIt()
    {
        FormFixture f;
        f.Activate();
        // Reads the target at each call, so the same lambda gives the right text before and after
        // the find.
        const auto expected = [&f] {
            return QStringLiteral("Find: ")
                   + QString::fromLatin1(kPictureItems[size_t(f.board().CellItem[f.board().TargetCell])].name);
        };
        QCOMPARE(NameOf(f.findBox()), expected());
        QCOMPARE(f.grid()->accessibleDescription(), expected());
        const QString before = NameOf(f.findBox());
        f.rng.Push(1);  // the next item to find differs from the first
        // The click only uncovers the square. The find is settled at the tick, so the panel is
        // compared after it.
        f.ClickSquare(f.board().TargetCell);
        f.Tick();
        QCOMPARE(NameOf(f.findBox()), expected());
        QVERIFY(NameOf(f.findBox()) != before);
    }

    // The counters' box is the window's status bar, which Orca says on
    // request from wherever the focus is (Orca+KP_Enter twice): the tries
    // among what it holds, with their captions.
    void theCountersAreTheWindowsStatusBar()
    {
        FormFixture f;
        f.Activate();
        QAccessibleInterface* box = Of(f.scoreBox());
        QCOMPARE(box->role(), QAccessible::StatusBar);
        QCOMPARE(box->text(QAccessible::Name), QStringLiteral("Score"));
        f.ClickSquare(f.board().TargetCell);
        QStringList held;
        for (int i = 0; i < box->childCount(); ++i)
            if (!box->child(i)->state().invisible)
                held << box->child(i)->text(QAccessible::Name);
        QVERIFY2(held.contains(QStringLiteral("Tries: 1")), qPrintable(held.join(QLatin1Char('|'))));
    }

    void countersCarryTheirCaptions()
    {
        // Scores are kept by number of squares, so Score9 belongs to the 3 x 3 board.
        FormFixture f({}, "[Scores]\nScore9=12\n");
        f.Activate();
        QCOMPARE(Of(f.lblTries())->role(), QAccessible::StaticText);
        QCOMPARE(NameOf(f.lblBestScore()), QStringLiteral("Best score: 12"));
        QCOMPARE(NameOf(f.lblTries()), QStringLiteral("Tries: 0"));
        f.ClickSquare(f.board().TargetCell);
        QCOMPARE(NameOf(f.lblTries()), QStringLiteral("Tries: 1"));
        f.Tick();
        QCOMPARE(NameOf(f.lblFound()), QStringLiteral("Found: 1"));
        // One try with one found leaves eight squares, so 1 + 8 = 9 is still below 12 and there is
        // nothing to add.
        QVERIFY(Of(f.lblTries())->text(QAccessible::Description).isEmpty());
        // Set by hand to get past the best score: the wrong click makes 21 tries, and the eight
        // squares left would bring them to at least 29, against 12.
        f.board().TryCount = 20;
        f.ClickSquare(f.WrongSquare());
        f.Tick();
        QCOMPARE(Of(f.lblTries())->text(QAccessible::Description),
                 QStringLiteral("the best score can no longer be beaten"));
    }

    // Orca 43 speaks a newly focused object, and nothing of a table cell's
    // name change: each change of the current square comes as a new object
    // focused, saying the news, with its description.
    void uncoveringTheCurrentSquareFocusesItAnew()
    {
        FormFixture f;
        f.Activate();
        const int wrong = f.WrongSquare();
        // Two clicks on the same square leave it current but covered, so that the Space key below
        // is what uncovers it.
        f.ClickSquare(wrong);  // current, uncovered
        f.ClickSquare(wrong);  // covered again
        QAccessibleInterface* before = Of(f.grid())->focusChild();
        QVERIFY(before);
        // Without this the pending focus event would arrive after the Recorder starts and be
        // counted as a second one.
        QCoreApplication::processEvents();  // the square's focus, told after the board's
        Recorder rec;
        FormFixture::PressKey(f.grid(), Qt::Key_Space);
        const std::vector<Told> focus = rec.SquareFocus(f.grid());
        QCOMPARE(focus.size(), size_t(1));
        const QString item = f.SquareName(f.grid()->Col(), f.grid()->Row());
        QCOMPARE(focus[0].name, item);
        QVERIFY(item != QStringLiteral("covered"));
        // The name alone would not do: the focus must be on a different object from before, and
        // the board must report that same object as its focused child.
        QVERIFY(focus[0].iface != before);
        QCOMPARE(Of(f.grid())->focusChild(), focus[0].iface);
        // The object it replaced names nothing, so that Orca does not take the two for one.
        QVERIFY(before->text(QAccessible::Name).isEmpty());
    }

    void aFindTellsTheItemFoundAndTheNextOne()
    {
        FormFixture f;
        f.Activate();
        f.rng.Push(1);
        // Kept because the tick moves the target on, and both the item found and the key to press
        // depend on the old square.
        const int16_t cell = f.board().TargetCell;
        const QString found = ItemName(f.board().CellItem[cell], f.settings(), true);
        f.ClickSquare(cell);
        // Started after the click, so that only what the tick tells is recorded.
        Recorder rec;
        f.Tick();
        const QString next = ItemName(f.board().CellItem[f.board().TargetCell], f.settings(), true);
        QVERIFY(next != found);
        const std::vector<Told> focus = rec.SquareFocus(f.grid());
        QVERIFY(!focus.empty());
        // The last focus event is the one that counts. It carries both pieces of news in one
        // description, the find first.
        QCOMPARE(focus.back().description, found + QStringLiteral(" found. Find: ") + next);
        // Once the square moves, it says the item to find again.
        FormFixture::PressKey(f.grid(), cell == 0 ? Qt::Key_Right : Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(Of(f.grid())->focusChild()->text(QAccessible::Description), QStringLiteral("Find: ") + next);
    }

    void triesTurningRedAreToldOnce()
    {
        FormFixture f({}, "[Scores]\nScore9=12\n");
        f.Activate();
        // The click makes 21 tries with nothing found, so at least 21 + 9 = 30 in all, well over
        // the best score of 12.
        f.board().TryCount = 20;
        f.ClickSquare(f.WrongSquare());
        Recorder rec;
        f.Tick();
        f.Tick();
        int told = 0;
        // Looks through all the focus events of both ticks. The second tick finds the best score
        // just as lost, but must not say so again.
        for (const Told& t : rec.SquareFocus(f.grid()))
            told += t.description.contains(QStringLiteral("The best score can no longer be beaten."));
        QCOMPARE(told, 1);
    }

    // A wrong square stays uncovered over many ticks: nothing changes, and
    // nothing is told.
    void noEventWithoutAChange()
    {
        FormFixture f;
        f.Activate();
        f.ClickSquare(f.WrongSquare());
        // This first tick deals with the wrong square and may have news of its own, so it comes
        // before the Recorder.
        f.Tick();
        Recorder rec;
        for (int i = 0; i < 5; ++i)
            f.Tick();
        // The message gives the type of the first event to help find its cause, and uses 0 for an
        // empty list, which has no first element to read.
        QVERIFY2(Events().empty(), qPrintable(QStringLiteral("%1 events, the first of type %2")
                                                  .arg(Events().size())
                                                  .arg(Events().empty() ? 0 : int(Events()[0].type))));
    }

    void bestScoresAreATableOfBoardSizes()
    {
        FormFixture f({}, "[Scores]\nScore9=12\nName9=Ann\n");
        f.Activate();
        f.dlgScores->FormActivate();
        QAccessibleInterface* grid = Of(f.dlgScores->grdScores);
        QCOMPARE(grid->role(), QAccessible::Table);
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Best scores"));
        QAccessibleTableInterface* table = grid->tableInterface();
        QCOMPARE(table->rowCount(), 10);
        QCOMPARE(table->columnCount(), 4);
        QCOMPARE(table->columnDescription(2), QStringLiteral("Best score"));
        // Rows run 2 x 2, 2 x 3, 2 x 4, 2 x 5, 3 x 3: the fifth is 3 x 3.
        QCOMPARE(table->cellAt(4, 0)->text(QAccessible::Name), QStringLiteral("3 x 3"));
        QCOMPARE(table->cellAt(4, 2)->text(QAccessible::Name), QStringLiteral("12"));
        QCOMPARE(table->cellAt(4, 3)->text(QAccessible::Name), QStringLiteral("Ann"));
        const QList<QAccessibleInterface*> heads = table->cellAt(4, 3)->tableCellInterface()->columnHeaderCells();
        QCOMPARE(heads.size(), 1);
        QCOMPARE(heads[0]->role(), QAccessible::ColumnHeader);
        QCOMPARE(heads[0]->text(QAccessible::Name), QStringLiteral("Name"));
    }

    void theNamePromptsFieldIsNamed()
    {
        FormFixture f;
        QAccessibleInterface* field = Of(f.dlgAskName->edName);
        QCOMPARE(field->role(), QAccessible::EditableText);
        // The field's name drops the colon that its label, checked below, still has.
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Enter your name"));
        // The caption is the field's label, not a sentence of the dialog's
        // own, and nothing says the first sentence a second time.
        const auto labels = field->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Enter your name:"));
        QVERIFY(Of(f.dlgAskName.get())->text(QAccessible::Description).isEmpty());
    }

    // What a screen reader's review of the window reads of a panel: its
    // children that are shown to it, or else the panel's own name.
    void thePanelsSayEachTextOnce()
    {
        FormFixture f({}, "[Scores]\nScore9=12\n");
        f.Activate();
        // Children marked invisible are skipped, so a text meant for the eye only can stay in the
        // panel without being read twice.
        const auto shown = [](QWidget* panel) {
            QStringList names;
            QAccessibleInterface* p = Of(panel);
            for (int i = 0; i < p->childCount(); ++i)
                if (!p->child(i)->state().invisible)
                    names << p->child(i)->text(QAccessible::Name);
            return names;
        };
        QCOMPARE(shown(f.scoreBox()), (QStringList{"Found: 0", "Tries: 0", "Best score: 12"}));
        // With no child shown, a reader falls back on the panel's own name, so that name must hold
        // the item to find.
        QCOMPARE(shown(f.findBox()), QStringList());
        QVERIFY(NameOf(f.findBox()).startsWith(QStringLiteral("Find: ")));
    }
};

// The forms are real widgets and need an application object, which this main creates before the
// tests run.
QTEST_MAIN(TestAccessible)
#include "test_accessible.moc"
