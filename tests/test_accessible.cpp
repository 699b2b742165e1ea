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

constexpr TColor kRed = 0x000000FF;

QAccessibleInterface* Of(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

QString NameOf(QObject* o)
{
    return Of(o)->text(QAccessible::Name);
}

}  // namespace

class TestAccessible : public QObject {
    Q_OBJECT
private slots:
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
        QTest::newRow("letter, number, colour") << int(cellShown) << 2 << QByteArray("CLN") << 0
                                                << "letter C, number 2, on red";
        QTest::newRow("picture on hatched colour") << int(cellShown) << 2 << QByteArray("CP") << 5
                                                   << "strawberry, on red, hatched";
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
        s.ShowColors = shows.contains('C');
        s.ShowLetters = shows.contains('L');
        s.ShowNumbers = shows.contains('N');
        s.ShowPictures = shows.contains('P');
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
        QCOMPARE(square->text(QAccessible::Description), QStringLiteral("row 2, column 3"));
        QCOMPARE(square->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(square->tableCellInterface()->columnIndex(), 2);
        QCOMPARE(square->parent(), board);
        QCOMPARE(board->child(board->indexOfChild(square)), square);
    }

    void aPictureThatDidNotLoadIsNotNamed()
    {
        GameSettings s;
        s.ShowLetters = 1;
        QCOMPARE(ItemName(4, s, false), QStringLiteral("letter E"));
        QCOMPARE(ItemName(4, s, true), QStringLiteral("watermelon, letter E"));
    }

    void theBoardFollowsANewSize()
    {
        FormFixture f({}, "[Settings]\nRows=3\nCols=1\n");  // 4 rows, 2 columns
        f.Activate();
        QAccessibleTableInterface* table = Of(f.grid())->tableInterface();
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->columnCount(), 2);
        QAccessibleInterface* last = table->cellAt(3, 1);
        QVERIFY(last->isValid());
        f.settings().LastRow = 1;
        f.NewGame();
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(Of(f.grid())->childCount(), 4);
        QVERIFY(!last->isValid());
        QVERIFY(!table->cellAt(3, 1));
    }

    void thePanelNamesTheItemToFindAndFollowsIt()
    {
        FormFixture f;
        f.Activate();
        const auto expected = [&f] {
            return QStringLiteral("Find: ")
                   + QString::fromLatin1(kPictureItems[size_t(f.board().CellItem[f.board().TargetCell])].name);
        };
        QCOMPARE(NameOf(f.findBox()), expected());
        QCOMPARE(f.grid()->accessibleDescription(), expected());
        const QString before = NameOf(f.findBox());
        f.rng.Push(1);  // the next item to find differs from the first
        f.ClickSquare(f.board().TargetCell);
        f.Tick();
        QCOMPARE(NameOf(f.findBox()), expected());
        QVERIFY(NameOf(f.findBox()) != before);
    }

    void countersCarryTheirCaptions()
    {
        FormFixture f({}, "[Scores]\nScore9=12\n");
        f.Activate();
        QCOMPARE(Of(f.lblTries())->role(), QAccessible::StaticText);
        QCOMPARE(NameOf(f.lblBestScore()), QStringLiteral("Best score: 12"));
        QCOMPARE(NameOf(f.lblTries()), QStringLiteral("Tries: 0"));
        f.ClickSquare(f.board().TargetCell);
        QCOMPARE(NameOf(f.lblTries()), QStringLiteral("Tries: 1"));
        f.Tick();
        QCOMPARE(NameOf(f.lblFound()), QStringLiteral("Found: 1"));
        QVERIFY(Of(f.lblTries())->text(QAccessible::Description).isEmpty());
        f.board().TryCount = 20;
        f.ClickSquare(f.WrongSquare());
        f.Tick();
        QCOMPARE(Of(f.lblTries())->text(QAccessible::Description),
                 QStringLiteral("the best score can no longer be beaten"));
    }

    void bestScoresAreATableOfBoardSizes()
    {
        FormFixture f({}, "[Scores]\nScore9=12\nName9=Ann\n");
        f.Activate();
        f.dlgScores->FormActivate();
        QAccessibleInterface* grid = Of(f.dlgScores->ScoreGrid);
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
        QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Enter your name"));
        QCOMPARE(Of(f.dlgAskName.get())->text(QAccessible::Description),
                 QStringLiteral("You've made the best score for this size board!"));
    }
};

QTEST_MAIN(TestAccessible)
#include "test_accessible.moc"
