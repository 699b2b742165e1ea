// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "dialogs/setup.h"
#include "drawing/drawing.h"
#include "formfixture.h"
#include "pixels.h"
#include "platform/colordialog.h"
#include "platform/drawgrid.h"
#include "platform/gridaccessible.h"
#include "platform/image.h"
#include "platform/messagebox.h"
#include "platform/popupmenu.h"
#include "platform/spinedit.h"
#include "platform/windowaccessible.h"

using namespace pairlark;
using pairlark::test::CountColour;
using pairlark::test::FormFixture;
using pairlark::test::kBlack;
using pairlark::test::kBlue;
using pairlark::test::kGreen;
using pairlark::test::kRed;
using pairlark::test::kWhite;
using pairlark::test::PixelBgr;
using pairlark::test::Solid;
using pairlark::test::SolidImage;

namespace {

// "CNLP" letters to the kinds shown, and back.
ItemKinds Kinds(const QString& boxes)
{
    // The set starts as a default-constructed one, so an empty string returns the same as
    // ItemKinds(). The order of the letters does not matter here. Whatever is not C, N or L counts
    // as pictures, so a mistyped letter gives the pictures kind instead of an error.
    ItemKinds k;
    for (QChar b : boxes)
        k.Set(b == u'C'   ? ItemKind::Colors
              : b == u'N' ? ItemKind::Numbers
              : b == u'L' ? ItemKind::Letters
                          : ItemKind::Pictures,
              true);
    return k;
}

// Reads the boxes themselves, not the settings, and appends in the fixed order C, N, L, P. An
// expected value compared with this result has to follow that order: "NL" can match, "LN" cannot.
QString Boxes(const TdlgSetup& d)
{
    QString s;
    if (d.cbColors->isChecked())
        s += u'C';
    if (d.cbNumbers->isChecked())
        s += u'N';
    if (d.cbLetters->isChecked())
        s += u'L';
    if (d.cbPictures->isChecked())
        s += u'P';
    return s;
}

// Replaces the whole set of kinds in the settings. A dialog already built on them takes this up at
// its next activation, so tests call it before Show or FormActivate.
void SetContent(GameSettings& s, const QString& boxes) { s.Shown = Kinds(boxes); }

// What the popup hook saw when the palette's menu was about to open: the global point asked for
// and the check marks of Solid and Hatch. They are copied at that moment because the choice that
// follows may change the item's style.
struct MenuOpened {
    QPoint at;
    bool solid;
    bool hatch;
};

// The setup dialog alone, on its own settings and a small picture set:
// item 0 a green square with an all-black mask, items 1 to 3 present too.
// Popups and the colour chooser are answered by script.
// What `w` has a screen reader say while `act` runs.
QStringList Told(QWidget* w, const std::function<void()>& act)
{
    // Announcements made on other widgets are dropped, so an empty list means that `w` itself said
    // nothing. What is said after `act` has returned is not caught either.
    QStringList told;
    SetWidgetAnnounceHook([&](QWidget* on, const QString& text) {
        if (on == w)
            told << text;
    });
    act();
    // The hook refers to the local `told`, so it has to go before the function returns.
    SetWidgetAnnounceHook({});
    return told;
}

// The values a spin box tells screen readers of while `act` runs, as
// QAccessibleValueChangeEvent (what Orca speaks of a focused spin box).
QList<int> ValuesTold(QWidget* w, const std::function<void()>& act)
{
    // The type is tested before the cast, since the cast is valid for value-change events alone.
    // Events of other objects are left out, and as in Told the hook is removed before the list it
    // writes to goes out of scope.
    QList<int> told;
    SetScreenReaderEventHook([&](QAccessibleEvent* e) {
        if (e->type() == QAccessible::ValueChanged && e->object() == w)
            told << static_cast<QAccessibleValueChangeEvent*>(e)->value().toInt();
    });
    act();
    SetScreenReaderEventHook({});
    return told;
}

// Ties one dialog to scripted answers. The dialog works on the `settings` and `pictures` held
// here, so a test may change them after construction and see the effect at the next activation,
// and after OK it reads the result from `settings`. The hooks are process-wide and point at this
// object, so two of these fixtures cannot be alive at once without one taking the other's hooks.
class DialogFixture {
public:
    explicit DialogFixture(const GameSettings& initial = GameSettings{}) : settings(initial)
    {
        // Pictures exist for items 0 to 3 alone, as many as the dialog has previews. A black mask
        // lets the whole picture through: the tests find a cell or preview covered by green or
        // blue to the last pixel. Item 5, for one, has no picture and shows its bare fill.
        for (int k = 0; k < 4; ++k) {
            pictures.Pictures[size_t(k)] = Solid(8, 8, k == 0 ? kGreen : kBlue);
            pictures.Masks[size_t(k)] = Solid(8, 8, kBlack);
        }
        // The opening is recorded before `choose` runs, so `opened` already counts this menu when
        // the answer is made. Returning null stands for a menu closed without a choice. Another
        // menu than the palette's ends the test run at once, because answering it with the
        // palette's actions would be meaningless.
        SetPopupHook([this](QMenu& menu, QPoint at) -> QAction* {
            if (&menu != dlg->puColor)
                qFatal("a menu other than the palette's");
            opened.push_back({at, dlg->menuSolid->isChecked(), dlg->menuHatch->isChecked()});
            return choose ? choose() : nullptr;
        });
        // Records the colour the chooser was asked to start on, then answers with `chosenColour`;
        // while that is empty, the answer means Cancel.
        SetColorDialogHook([this](uint32_t initial) {
            chooserStartedOn.push_back(initial);
            return chosenColour;
        });
        dlg = std::make_unique<TdlgSetup>(settings, pictures);
    }
    ~DialogFixture()
    {
        // The dialog goes first, while the hooks still stand and the members they use still live.
        // Then both hooks are cleared, because they hold `this` and would otherwise be called on a
        // destroyed fixture.
        dlg.reset();
        SetPopupHook({});
        SetColorDialogHook({});
    }

    // Showing the window also activates the form, which loads the controls from `settings`, so
    // tests that call this do not call FormActivate before they begin. A failing QVERIFY here
    // leaves this helper only; the calling test runs on with the failure recorded.
    void Show()
    {
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        // The first exposure's painting is done before anything is counted.
        QTest::qWait(10);
    }
    // QRect::center rounds down for an even size: in a 32-pixel cell it gives pixel 15, and the
    // added 1 makes it 16. For cell (1, 2), which starts at (33, 66), the point is (49, 82).
    QPoint CellCentre(int c, int r) const { return dlg->grdPalette->CellRect(c, r).ToQRect().center() + QPoint(1, 1); }
    // Cuts the cell out of the grid's own surface and not out of a screenshot, so it also works
    // after FormActivate on a dialog that was never shown. The copy is deep: an image taken before
    // a change keeps the old pixels for comparison.
    QImage Cell(int c, int r) const
    {
        return dlg->grdPalette->Surface().copy(dlg->grdPalette->CellRect(c, r).ToQRect());
    }
    // A real click through the grid's mouse handling, so it selects the cell and, while colours
    // are on, opens the menu. The popup hook answers within the call, and the outcome can be
    // tested on the next line.
    void PressCell(int c, int r) { QTest::mouseClick(dlg->grdPalette, Qt::LeftButton, {}, CellCentre(c, r)); }

    GameSettings settings;
    PictureSet pictures;
    std::unique_ptr<TdlgSetup> dlg;
    std::vector<MenuOpened> opened;
    // Picks the action the next menus return. It is a function, not a stored action, so that it
    // can be set once and asked at each opening; left empty, menus close without a choice.
    std::function<QAction*()> choose;
    std::vector<uint32_t> chooserStartedOn;
    std::optional<uint32_t> chosenColour;
};

}  // namespace

// Qt Test runs the private slots as tests and feeds a slot from the rows of the slot with the same
// name plus `_data`. The earlier tests work mostly on the dialog alone through DialogFixture;
// those about start-up, the settings file and the board go through FormFixture and its main
// window. Fixtures are local to a test, so no dialog state passes from one to the next.
class TestSetup : public QObject {
    Q_OBJECT
private slots:
    // Looks at the dialog as constructed, before any activation. That is why the grid still
    // measures 169 x 169 with 4 columns here, while the activation test finds 168 x 168 and 5
    // columns.
    void layout()
    {
        DialogFixture f;
        TdlgSetup& d = *f.dlg;
        QCOMPARE(d.windowTitle(), QStringLiteral("Pairlark Setup"));
        QCOMPARE(d.size(), QSize(434, 292));
        QCOMPARE(d.font().pixelSize(), 13);
        // One expected control. An empty `hint` or `name` is compared too, so it demands that the
        // control has no tooltip or no accessible name.
        struct Place {
            QWidget* w;
            QWidget* parent;
            QRect geometry;
            QString hint;
            QString name;
        };
        const QString colors = QStringLiteral("Click here to turn colors on or off");
        const QString pictures = QStringLiteral("Click here to turn pictures on or off");
        const Place places[] = {
            {d.grpGridSize, &d, {8, 8, 281, 241}, {}, {}},
            {d.grdPalette,
             d.grpGridSize,
             {28, 20, 169, 169},
             QStringLiteral("Click a color to change it"),
             QStringLiteral("The items as the board shows them")},
            {d.imgColumnsArrow, d.grpGridSize, {32, 208, 161, 11}, {}, {}},
            {d.seColumns,
             d.grpGridSize,
             {84, 199, 57, 29},
             QStringLiteral("Selects how many squares wide the board will be"),
             QStringLiteral("Columns")},
            {d.imgRowsArrow, d.grpGridSize, {232, 24, 11, 161}, {}, {}},
            {d.seRows,
             d.grpGridSize,
             {209, 90, 57, 29},
             QStringLiteral("Selects how many squares high the board will be"),
             QStringLiteral("Rows")},
            {d.btnOK, &d, {310, 184, 107, 41}, {}, QStringLiteral("OK")},
            {d.btnCancel, &d, {310, 240, 107, 41}, {}, QStringLiteral("Cancel")},
            {d.grpSearchFor, &d, {296, 8, 129, 153}, QStringLiteral("Check the thing(s) you want to search for"), {}},
            {d.imgColors, d.grpSearchFor, {32, 24, 89, 17}, colors, QStringLiteral("Colors")},
            {d.imgPictures[0], d.grpSearchFor, {32, 52, 22, 22}, pictures, QStringLiteral("Pictures")},
            {d.imgPictures[1], d.grpSearchFor, {55, 52, 22, 22}, pictures, QStringLiteral("Pictures")},
            {d.imgPictures[2], d.grpSearchFor, {78, 52, 22, 22}, pictures, QStringLiteral("Pictures")},
            {d.imgPictures[3], d.grpSearchFor, {101, 52, 22, 22}, pictures, QStringLiteral("Pictures")},
            {d.cbColors, d.grpSearchFor, {10, 24, 15, 17}, colors, QStringLiteral("Colors")},
            {d.cbPictures, d.grpSearchFor, {10, 56, 15, 17}, pictures, QStringLiteral("Pictures")},
            {d.cbLetters,
             d.grpSearchFor,
             {10, 88, 97, 17},
             QStringLiteral("Click here to turn letters on or off"),
             QStringLiteral("Letters")},
            {d.cbNumbers,
             d.grpSearchFor,
             {10, 120, 97, 17},
             QStringLiteral("Click here to turn numbers on or off"),
             QStringLiteral("Numbers")},
            {d.cbMustWin,
             &d,
             {16, 264, 249, 17},
             QStringLiteral("If you check this, you have to beat the best score or else you'll get shut down!"),
             QStringLiteral("Stop game if best score can't be beat")},
        };
        // The parent is checked first because the geometry is relative to it. The colour swatches
        // at (32, 24) in a group at (296, 8) lie at (328, 32) in the dialog, so the same rectangle
        // under another parent would be another place.
        for (const Place& p : places) {
            QCOMPARE(p.w->parentWidget(), p.parent);
            QCOMPARE(p.w->geometry(), p.geometry);
            QCOMPARE(p.w->toolTip(), p.hint);
            QCOMPARE(p.w->accessibleName(), p.name);
        }
        QCOMPARE(d.grpGridSize->title(), QStringLiteral("Grid size"));
        QCOMPARE(d.grpSearchFor->title(), QStringLiteral("Search for"));
        QCOMPARE(d.btnOK->text(), QStringLiteral("OK"));
        QVERIFY(d.btnOK->isDefault());
        QCOMPARE(d.btnCancel->text(), QStringLiteral("Cancel"));
        QCOMPARE(d.cbLetters->text(), QStringLiteral(" A,B,C,D..."));
        QCOMPARE(d.cbNumbers->text(), QStringLiteral(" 1,2,3,4..."));
        QCOMPARE(d.cbMustWin->text(), QStringLiteral("&Stop game if best score can't be beat"));
        QVERIFY(d.cbColors->text().isEmpty() && d.cbPictures->text().isEmpty());
        QCOMPARE(d.cbLetters->font().pixelSize(), 16);
        QVERIFY(d.cbLetters->font().bold());
        QVERIFY(d.cbColors->isChecked());  // as created
        QCOMPARE(d.DesignGridWidth(), 169);
        QCOMPARE(d.DesignGridHeight(), 169);
        QCOMPARE(d.grdPalette->ColCount(), 4);
        QCOMPARE(d.PopupPoint, QPoint(200, 200));
        QCOMPARE(d.ContentKindsAtOpen(), ItemKinds());
        QVERIFY(!d.ColorDialog.Created());  // made when first needed

        // Walks the focus chain once round. The chain is a ring through all widgets of the window,
        // including labels and groups that Tab passes over, hence the test of the focus policy. A
        // spin box's inner line edit is in the chain as well and is skipped by its parent, or each
        // spin box would count twice. The do-while is needed because the walk starts and ends on
        // the same widget.
        QList<QWidget*> order;
        QWidget* w = d.grdPalette;
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
                order << w;
            w = w->nextInFocusChain();
        } while (w != d.grdPalette);
        QCOMPARE(order, (QList<QWidget*>{d.grdPalette, d.seColumns, d.seRows, d.btnOK, d.btnCancel, d.cbColors,
                                         d.cbPictures, d.cbLetters, d.cbNumbers, d.cbMustWin}));

        // A separator is an action like the others, so three choices make a list of 4 and Solid is
        // at index 2.
        const QList<QAction*> items = d.puColor->actions();
        QCOMPARE(items.size(), 4);
        QCOMPARE(items[0], d.menuColor);
        QCOMPARE(d.menuColor->text(), QStringLiteral("Color..."));
        QVERIFY(items[1]->isSeparator());
        QCOMPARE(items[2]->text(), QStringLiteral("Solid"));
        QCOMPARE(items[3]->text(), QStringLiteral("Hatch"));
        QVERIFY(d.menuSolid->isCheckable() && d.menuHatch->isCheckable());
    }

    void theSpinEditsShowTheirNumbersInTheLargeFont()
    {
        DialogFixture f;
        // A plain show without waiting for the window to be exposed is enough, because fonts are
        // read here and not pixels.
        f.dlg->show();
        for (const TSpinEdit* se : {f.dlg->seColumns, f.dlg->seRows}) {
            QCOMPARE(se->font().family(), QStringLiteral("Arial"));
            QCOMPARE(se->font().pixelSize(), 16);
            QVERIFY(se->font().bold());
        }
    }

    void activationSizesTheGridAndLoadsTheControls()
    {
        // LastCol and LastRow are the highest indexes, not counts: 3 and 1 stand for a board of 4
        // columns and 2 rows, which is what the spin edits are expected to show below.
        GameSettings s;
        s.LastCol = 3;
        s.LastRow = 1;
        s.MustWin = 1;
        s.Palette[4] = kRed;
        DialogFixture f(s);
        // A picture that did not load, and its mask, read after it.
        f.pictures.Pictures[2].Free();
        f.pictures.Masks[2].Free();
        TdlgSetup& d = *f.dlg;
        // Called directly, since nothing here needs a visible window. The activation reads the
        // settings and the pictures afresh, so the picture freed after the dialog was built is
        // already gone when the previews are drawn.
        d.FormActivate();
        // The palette shows 25 items in 5 columns of 5, numbered down the columns: item = column *
        // 5 + row. Cells are 32 pixels wide with 1 pixel between them, so column 4 starts at 4 *
        // 33 = 132 and ends before 164.
        QCOMPARE(d.grdPalette->ColCount(), 5);
        QCOMPARE(d.grdPalette->RowCount(), 5);
        QCOMPARE(d.grdPalette->size(), QSize(168, 168));
        QCOMPARE(d.grdPalette->pos(), QPoint(28, 20));
        QCOMPARE(d.grdPalette->CellRect(4, 4), (TRect{132, 132, 164, 164}));
        QCOMPARE(d.seColumns->value(), 4);
        QCOMPARE(d.seRows->value(), 2);
        QCOMPARE(d.seRows->minimum(), 2);
        QCOMPARE(d.seRows->maximum(), 5);
        QVERIFY(d.cbMustWin->isChecked());
        QCOMPARE(d.EditPalette[4], kRed);
        // Default settings show pictures alone, and no rule has to change that. Many tests below
        // start from this state when they set no content of their own.
        QCOMPARE(d.ContentKindsAtOpen(), ItemKinds{ItemKind::Pictures});
        // The previews: picture k through its mask, stretched over 22 x 22.
        QCOMPARE(CountColour(d.imgPictures[0]->Picture(), QRect(0, 0, 22, 22), kGreen), 22 * 22);
        QCOMPARE(CountColour(d.imgPictures[3]->Picture(), QRect(0, 0, 22, 22), kBlue), 22 * 22);
        // Without its picture a preview keeps the white it was made with.
        QCOMPARE(CountColour(d.imgPictures[2]->Picture(), QRect(0, 0, 22, 22), kWhite), 22 * 22);
        // Again at the next showing, onto the same bitmaps: nothing changes.
        const QImage before = d.imgPictures[0]->Picture();
        // A second activation must come to the same result. The masked pictures are drawn onto
        // bitmaps that already hold the first drawing, and the grid has already been shrunk from
        // 169 to 168, so anything that built on the last result would show here.
        d.FormActivate();
        QCOMPARE(d.imgPictures[0]->Picture(), before);
        QCOMPARE(d.grdPalette->size(), QSize(168, 168));
    }

    void paletteCellSize_data()
    {
        QTest::addColumn<int>("design");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("grid");
        // In these rows the grid comes to 5 * (cell + 1) + 3: 5 * 33 + 3 = 168 for a cell of 32.
        // The result never exceeds the laid-out size, but it is not always the largest that would
        // fit: at 163 a cell of 31 would fill the space exactly, and 30 is expected.
        QTest::newRow("169 as laid out") << 169 << 32 << 168;
        QTest::newRow("170") << 170 << 32 << 168;
        QTest::newRow("166: exactly 32") << 166 << 31 << 163;
        QTest::newRow("163") << 163 << 30 << 158;
        QTest::newRow("211, a form scaled by 5/4") << 211 << 40 << 208;
    }
    void paletteCellSize()
    {
        QFETCH(int, design);
        QFETCH(int, cell);
        QFETCH(int, grid);
        // The grid size is computed from the expected cell, not from the first function's result,
        // so a failure of the first comparison cannot be carried into the second.
        QCOMPARE(PaletteCellSize(design, 1), cell);
        QCOMPARE(PaletteGridSize(cell, 1), grid);
    }

    // What the file held, brought into line by the rules as the boxes are
    // set in order, from the boxes as the last showing left them.
    void activationBringsTheSwitchesIntoLine_data()
    {
        // `file` may name the kinds in any order, as it goes through Kinds. `shownBefore` and
        // `boxes` are also compared with what Boxes returns and so keep its order C, N, L, P.
        QTest::addColumn<QString>("shownBefore");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("boxes");
        QTest::newRow("pictures with letters") << ""
                                               << "LP"
                                               << "P";
        QTest::newRow("pictures with numbers") << ""
                                               << "NP"
                                               << "P";
        // The case where the rules meet: pictures win over letters and numbers, while colours go
        // with either and stay. CNLP therefore loses L and N and opens as CP.
        QTest::newRow("pictures, letters, numbers, colours") << ""
                                                             << "CNLP"
                                                             << "CP";
        QTest::newRow("no kind at all") << ""
                                        << ""
                                        << "C";
        // The result must not depend on the previous showing: pictures were on before, yet an
        // empty set still ends on colours, just as in the row above.
        QTest::newRow("no kind at all, after pictures") << "P"
                                                        << ""
                                                        << "C";
        QTest::newRow("pictures with letters, after letters and numbers") << "NL"
                                                                          << "LP"
                                                                          << "P";
        QTest::newRow("letters and numbers stay") << "P"
                                                  << "NL"
                                                  << "NL";
        QTest::newRow("colours with letters stay") << ""
                                                   << "CL"
                                                   << "CL";
    }
    void activationBringsTheSwitchesIntoLine()
    {
        QFETCH(QString, shownBefore);
        QFETCH(QString, file);
        QFETCH(QString, boxes);
        DialogFixture f;
        // The rows write "" and not a null string, so the first showing takes place for them too.
        // With no kind at all the rule turns colours on, hence the expected "C" for an empty
        // `shownBefore`.
        if (!shownBefore.isNull()) {
            SetContent(f.settings, shownBefore);
            f.dlg->FormActivate();
            QCOMPARE(Boxes(*f.dlg), shownBefore.isEmpty() ? QStringLiteral("C") : shownBefore);
        }
        SetContent(f.settings, file);
        f.dlg->FormActivate();
        QCOMPARE(Boxes(*f.dlg), boxes);
        // The kinds reported are the corrected ones the boxes show, not those that stood in the
        // settings.
        QCOMPARE(f.dlg->ContentKindsAtOpen(), Kinds(boxes));
    }

    // A click on a box: its rule, the boxes it moves and one drawing of the
    // palette per change of the mask; the previews and the swatches are
    // labels of their boxes.
    void clicksRunTheRules_data()
    {
        // `click` is either the letter of a box or the name of a label that acts for its box.
        // `repaints` counts whole drawings of the palette: 2 in the one row where two other boxes
        // go off, 1 in the rest.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("click");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("repaints");
        QTest::newRow("letters turn pictures off") << "P"
                                                   << "L"
                                                   << "L" << 1;
        QTest::newRow("pictures turn letters and numbers off") << "NL"
                                                               << "P"
                                                               << "P" << 2;
        QTest::newRow("pictures off turn colours on") << "P"
                                                      << "P"
                                                      << "C" << 1;
        QTest::newRow("colours off with nothing else turn pictures on") << "C"
                                                                        << "C"
                                                                        << "P" << 1;
        QTest::newRow("a preview flips pictures") << "C"
                                                  << "preview"
                                                  << "CP" << 1;
        QTest::newRow("the swatches flip colours") << "CL"
                                                   << "swatches"
                                                   << "L" << 1;
    }
    void clicksRunTheRules()
    {
        QFETCH(QString, before);
        QFETCH(QString, click);
        QFETCH(QString, after);
        QFETCH(int, repaints);
        DialogFixture f;
        SetContent(f.settings, before);
        // Clicks need a visible window, so this uses Show and not FormActivate. It also waits out
        // the first painting, which would otherwise be added to the count set up below.
        f.Show();
        TdlgSetup& d = *f.dlg;
        int drawn = 0;
        // The dialog's own handler is kept and called from the wrapper, so the cells are still
        // drawn. One cell out of the 25 is counted, (3, 3), so that one full drawing adds exactly
        // 1.
        auto draw = d.grdPalette->OnDrawCell;
        d.grdPalette->OnDrawCell = [&](int c, int r, const TRect& rect) {
            drawn += c == 3 && r == 3;
            draw(c, r, rect);
        };
        // The two casts give the branches of the conditional a common type. The last branch is the
        // swatches, and a `click` value that matches none of the names above ends there as well.
        QWidget* target = click == u"C"         ? static_cast<QWidget*>(d.cbColors)
                          : click == u"P"       ? d.cbPictures
                          : click == u"L"       ? d.cbLetters
                          : click == u"preview" ? static_cast<QWidget*>(d.imgPictures[2])
                                                : d.imgColors;
        // The point (5, 8) lies inside all the targets; the tightest is a box of 15 x 17.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(5, 8));
        QCOMPARE(Boxes(d), after);
        QCOMPARE(drawn, repaints);
        // Despite its name this value follows the boxes after a click as well, not just at the
        // opening.
        QCOMPARE(d.ContentKindsAtOpen(), Kinds(after));
        // The palette's hint shows only while colours are on.
        QCOMPARE(d.grdPalette->toolTip().isEmpty(), !after.contains(u'C'));
    }

    // The pixels of one palette cell (32 x 32) as the switches and the
    // item's colour and fill have it.
    void paletteCellPixels_data()
    {
        // The letter and the number both come from the item: item 2 gives "C" and "2", item 24
        // gives "Y" and "24", and with both kinds on the letter stands first, as in "C2". The ink
        // contrasts with the fill: white on black or blue, black on white or aqua.
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<int>("item");
        QTest::addColumn<uint>("colour");
        QTest::addColumn<int>("style");
        QTest::addColumn<uint>("fill");      // what covers the cell but its label
        QTest::addColumn<QString>("label");  // drawn centred, or empty
        QTest::addColumn<uint>("ink");
        QTest::newRow("colours on") << "C" << 6 << kRed << 0 << kRed << QString() << 0u;
        // With colours off the item's own red is not used at all; the cell gets the aqua common to
        // all items.
        QTest::newRow("colours off: aqua") << "L" << 6 << kRed << 0 << kAqua << "G" << kBlack;
        QTest::newRow("letter on white") << "CL" << 2 << kWhite << 0 << kWhite << "C" << kBlack;
        QTest::newRow("number on black: white ink") << "CN" << 12 << kBlack << 0 << kBlack << "12" << kWhite;
        QTest::newRow("letter and number") << "CNL" << 2 << kBlue << 0 << kBlue << "C2" << kWhite;
        QTest::newRow("last item") << "NL" << 24 << kBlue << 0 << kAqua << "Y24" << kBlack;
        // The 8 x 8 picture is stretched over the full 32 x 32 cell, so no red is left to see.
        // Item 5 in the next row has no picture, and there the red fill stays.
        QTest::newRow("picture over the fill, stretched") << "CP" << 0 << kRed << 0 << kGreen << QString() << 0u;
        QTest::newRow("no picture for the item") << "CP" << 5 << kRed << 0 << kRed << QString() << 0u;
    }
    void paletteCellPixels()
    {
        QFETCH(QString, boxes);
        QFETCH(int, item);
        QFETCH(uint, colour);
        QFETCH(int, style);
        QFETCH(uint, fill);
        QFETCH(QString, label);
        QFETCH(uint, ink);
        DialogFixture f;
        SetContent(f.settings, boxes);
        f.settings.Palette[size_t(item)] = colour;
        f.settings.PaletteStyles[size_t(item)] = uint8_t(style);
        f.dlg->FormActivate();
        // Turns the item number back into a cell: item 12 is column 12 / 5 = 2, row 12 % 5 = 2.
        const QImage cell = f.Cell(item / 5, item % 5);
        QCOMPARE(cell.size(), QSize(32, 32));
        // The label as the cell should show it: Arial 10 pt bold, centred,
        // on the fill.
        QImage expected = SolidImage(32, 32, fill);
        // The expected cell is drawn with the same canvas class and font, so the test checks
        // colour, text and position without depending on how a given system shapes its letters.
        TCanvas c(&expected);
        c.Brush.Color = fill;
        c.Font.Name = QStringLiteral("Arial");
        c.Font.Size = 10;
        c.Font.Bold = true;
        c.Font.Color = ink;
        // Whole-number division rounds the margins down: a text 15 pixels high in a cell of 32
        // starts at (32 - 15) / 2 = 8. An empty label leaves the plain fill.
        c.TextOut((32 - c.TextWidth(label)) / 2, (32 - c.TextHeight(label)) / 2, label);
        // QImage's comparison also takes the pixel format into account, so the cell is converted
        // first; equal pixels in another format would count as a difference.
        QCOMPARE(cell.convertToFormat(QImage::Format_RGB32), expected);
        QCOMPARE(c.TextHeight(label), 15);  // 13-pixel characters
    }

    // A hatch paints its lines over the grid's own white, whatever the cell
    // showed before, and its label takes the inverse contrast colour.
    void hatchedCellShowsWhiteBetweenItsLines()
    {
        // Item 7 is column 1, row 2, and its letter is "H". Colours and letters are both on so
        // that the cell has lines, background and ink to tell apart.
        GameSettings s;
        SetContent(s, "CL");
        s.Palette[7] = kBlue;
        DialogFixture f(s);
        f.dlg->FormActivate();
        QVERIFY(CountColour(f.Cell(1, 2), QRect(0, 0, 32, 32), kBlue) > 900);  // solid at first, around its letter
        // Sets the edited style directly, without the menu, so the repaint has to be asked for.
        // The cell held solid blue until now, which makes blue left between the lines show up in
        // the count.
        f.dlg->EditStyles[7] = bsBDiagonal;
        f.dlg->grdPalette->Repaint();
        const QImage cell = f.Cell(1, 2);
        const int blue = CountColour(cell, cell.rect(), kBlue);
        const int white = CountColour(cell, cell.rect(), kWhite);
        const int black = CountColour(cell, cell.rect(), kBlack);
        // The cell has 32 * 32 = 1024 pixels. Between 64 and 256 of them must be blue: more would
        // mean a fill that is not a hatch, fewer that the lines are hardly there.
        QVERIFY2(blue > 1024 / 16 && blue < 1024 / 4, qPrintable(QString::number(blue)));
        QVERIFY(black > 10);  // "H" in black: blue's white inverted
        // Blue, white and black together must account for all but 60 pixels; those are left to the
        // blended edges of the letter.
        QVERIFY2(blue + white + black > 1024 - 60, "only the hatch, the white and the letter's edges");
    }

    void focusFrameOverTheCurrentCell()
    {
        GameSettings s;
        SetContent(s, "C");
        // Items 6 and 0 get the same known colour, one as the cell the focus reaches and the other
        // as the cell it leaves, so the frame can be told from the fill in both.
        s.Palette[6] = kRed;
        s.Palette[0] = kRed;
        DialogFixture f(s);
        f.Show();
        TdlgSetup& d = *f.dlg;
        d.grdPalette->setFocus();
        QTRY_VERIFY(d.grdPalette->hasFocus());
        // Colours are on, so a key move also opens the menu; the fixture's hook closes it without
        // a choice and the focus stays with the grid.
        QTest::keyClick(d.grdPalette, Qt::Key_Right);  // to item 5
        QTest::keyClick(d.grdPalette, Qt::Key_Down);   // to item 6
        // Dotted: every other pixel of the cell's edge inverted.
        QCOMPARE(PixelBgr(f.Cell(1, 1), 0, 0), kRed ^ kWhite);
        // In the corner red 0x0000FF turns into 0xFFFF00 when inverted. Of the pixels tested on
        // the edge, those whose coordinates add up to an even number, (0, 0) and (31, 31), are
        // inverted, and (1, 0) with an odd sum is not. Inside, at (16, 16), nothing changes.
        QCOMPARE(PixelBgr(f.Cell(1, 1), 1, 0), kRed);
        QCOMPARE(PixelBgr(f.Cell(1, 1), 31, 31), kRed ^ kWhite);
        QCOMPARE(PixelBgr(f.Cell(1, 1), 16, 16), kRed);
        QCOMPARE(PixelBgr(f.Cell(0, 0), 0, 0), kRed);  // left behind
        d.btnOK->setFocus();
        // The focus changes through window events that may take a moment to arrive, so the test
        // waits for it before it reads the pixel again.
        QTRY_VERIFY(!d.grdPalette->hasFocus());
        QCOMPARE(PixelBgr(f.Cell(1, 1), 0, 0), kRed);
    }

    void menuOpensOnlyWhileColoursAreOn_data()
    {
        // `menus` is the number of openings expected from one press. Style 3 is neither the solid
        // 0 nor the 5 that the menu's Hatch sets; the menu then marks Hatch, as it does for any
        // style here other than 0.
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("menus");
        QTest::newRow("colours off") << "L" << 0 << 0;
        QTest::newRow("colours on, solid") << "CL" << 0 << 1;
        QTest::newRow("colours on, hatched") << "C" << 5 << 1;
        QTest::newRow("colours on, another style") << "C" << 3 << 1;
    }
    void menuOpensOnlyWhileColoursAreOn()
    {
        QFETCH(QString, boxes);
        QFETCH(int, style);
        QFETCH(int, menus);
        GameSettings s;
        SetContent(s, boxes);
        s.PaletteStyles[7] = uint8_t(style);
        DialogFixture f(s);
        f.Show();
        TdlgSetup& d = *f.dlg;
        f.PressCell(1, 2);
        QCOMPARE(d.grdPalette->Col(), 1);
        QCOMPARE(d.grdPalette->Row(), 2);
        const QPoint pressed = d.grdPalette->mapToGlobal(f.CellCentre(1, 2));
        // The press is remembered even where no menu opens, which is why this check stands before
        // the one for `menus` and also applies with colours off.
        QCOMPARE(d.PopupPoint, pressed);
        QCOMPARE(int(f.opened.size()), menus);
        if (menus) {
            QCOMPARE(f.opened[0].at, pressed);
            QCOMPARE(f.opened[0].solid, style == 0);
            QCOMPARE(f.opened[0].hatch, style != 0);
        }
    }

    // Opened by the keyboard, the menu lies under the item it is for and is
    // named after it; after a press of the mouse, where the press was.
    void aKeyMoveOpensTheMenuAtItsItemOrTheLastPress()
    {
        GameSettings s;
        SetContent(s, "C");
        DialogFixture f(s);
        f.Show();
        TdlgSetup& d = *f.dlg;
        d.grdPalette->setFocus();
        QTest::keyClick(d.grdPalette, Qt::Key_Up);  // at the edge: no move, no menu
        QVERIFY(f.opened.empty());
        QTest::keyClick(d.grdPalette, Qt::Key_Right);
        QCOMPARE(f.opened.size(), size_t(1));
        // The point is worked out from the cell the key moved to, column 1, row 0. No press has
        // been made yet, so the menu has just the item itself to go by.
        QCOMPARE(f.opened[0].at, d.grdPalette->mapToGlobal(d.grdPalette->AccessibleCellRect(1, 0).bottomLeft()));
        QCOMPARE(d.puColor->title(), d.grdPalette->AccessibleCellName(1, 0));
        QCOMPARE(QAccessible::queryAccessibleInterface(d.puColor)->text(QAccessible::Name),
                 d.grdPalette->AccessibleCellName(1, 0));
        QVERIFY(!d.puColor->title().isEmpty());
        // A right-button press moves nothing and opens nothing, but the
        // menu opens there next.
        const QPoint at(40, 100);
        // With cells 33 pixels apart, (40, 100) lies in column 1, row 3, but the current cell
        // stays at row 0. The Down key below then moves to row 1, and the menu still opens at the
        // pressed point, not under the item it is for.
        QTest::mouseClick(d.grdPalette, Qt::RightButton, {}, at);
        QCOMPARE(f.opened.size(), size_t(1));
        QCOMPARE(d.grdPalette->Col(), 1);
        QTest::keyClick(d.grdPalette, Qt::Key_Down);
        QCOMPARE(f.opened.size(), size_t(2));
        QCOMPARE(f.opened[1].at, d.grdPalette->mapToGlobal(at));
    }

    // While a screen reader listens, the item a key moves to says that a
    // menu comes (the item focused anew, "Menu." its description), and the
    // menu opens only after that.
    void aScreenReaderHearsTheMenuComeBeforeItOpens()
    {
        GameSettings s;
        SetContent(s, "C");
        DialogFixture f(s);
        f.Show();
        TdlgSetup& d = *f.dlg;
        d.activateWindow();
        d.grdPalette->setFocus();
        QTRY_VERIFY(d.grdPalette->hasFocus());
        QStringList told;
        // The number of menus opened so far is written down together with the description at the
        // time of the event. That number is how the test proves the order: 0 means the item spoke
        // before the menu came.
        SetGridEventHook([&](QAccessibleEvent* e) {
            if (e->type() == QAccessible::Focus && e->object() == d.grdPalette)
                told << e->accessibleInterface()->text(QAccessible::Description) + QStringLiteral(" (menus open: ")
                            + QString::number(f.opened.size()) + QLatin1Char(')');
        });
        QTest::keyClick(d.grdPalette, Qt::Key_Right);
        // The menu may open after the key event has been dealt with, so the test waits for it here
        // instead of comparing at once.
        QTRY_COMPARE(f.opened.size(), size_t(1));
        SetGridEventHook({});
        // The last focus event is the one that counts, as there may be earlier ones. QList::value
        // returns an empty string for an index outside the list, so with no event at all the
        // comparison fails without a crash.
        QCOMPARE(told.value(told.size() - 1), QStringLiteral("Menu. (menus open: 0)"));
        // Closed again, the item no longer says it.
        QVERIFY(!QAccessible::queryAccessibleInterface(d.grdPalette)
                     ->tableInterface()
                     ->cellAt(0, 1)
                     ->text(QAccessible::Description)
                     .contains(QStringLiteral("Menu.")));
        // AccessibleCellName takes the column first, while Qt's cellAt above takes the row first:
        // (1, 0) here and cellAt(0, 1) there are the same cell.
        QCOMPARE(d.puColor->accessibleName(), d.grdPalette->AccessibleCellName(1, 0));
    }

    // Page Up and Page Down tell a screen reader a spin box's new value, as
    // Qt's spin box does for Up and Down; a key at the end of the range
    // changes nothing and tells nothing.
    void everyStepTellsTheSpinBoxsNewValue_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("value");
        // A page key moves by one here, from 3 to 4, and not by the ten steps of a plain Qt spin
        // box, which would run to the end of the range.
        QTest::newRow("Page Up") << 3 << int(Qt::Key_PageUp) << 4;
        QTest::newRow("Page Down") << 3 << int(Qt::Key_PageDown) << 2;
        QTest::newRow("Page Up at the top") << 5 << int(Qt::Key_PageUp) << 5;
        QTest::newRow("Page Down at the bottom") << 2 << int(Qt::Key_PageDown) << 2;
    }
    void everyStepTellsTheSpinBoxsNewValue()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, value);
        DialogFixture f;
        f.Show();
        TdlgSetup& d = *f.dlg;
        for (TSpinEdit* se : {d.seColumns, d.seRows}) {
            se->setFocus();
            // Set before recording begins, so the change to the start value is not counted among
            // the values told.
            se->setValue(start);
            const QList<int> told = ValuesTold(se, [&] { QTest::keyClick(se, Qt::Key(key)); });
            QCOMPARE(se->value(), value);
            // Exactly one event is allowed for a step. A second one would have a screen reader say
            // the number twice, and at an end of the range the list must be empty.
            QCOMPARE(told, value == start ? QList<int>() : QList<int>{value});
        }
    }

    // A check box that turns others with it says so after its own state.
    void aCheckBoxThatTurnsOthersSaysSo()
    {
        GameSettings s;
        SetContent(s, "CL");
        DialogFixture f(s);
        f.Show();
        TdlgSetup& d = *f.dlg;
        d.cbPictures->setFocus();
        // Letters are on when pictures are clicked, and the two exclude each other. The message
        // must come from the box that was clicked, as Told listens to that widget alone.
        QStringList told = Told(d.cbPictures, [&] { d.cbPictures->click(); });
        QVERIFY(d.cbPictures->isChecked() && !d.cbLetters->isChecked());
        QCOMPARE(told.value(0), QStringLiteral("Letters: off."));
        d.cbLetters->setFocus();
        told = Told(d.cbLetters, [&] { d.cbLetters->click(); });
        QCOMPARE(told.value(0), QStringLiteral("Pictures: off."));
        // Nothing besides: nothing more is said.
        told = Told(d.cbNumbers, [&] { d.cbNumbers->click(); });
        // Letters are on by now and numbers may stand beside them, so this click moves no other
        // box.
        QVERIFY(told.isEmpty());
    }

    // What a check box turned with another has a screen reader say comes as
    // a focus event of the focused box, made a new object, whose description
    // says it; the description goes again when the box loses the focus.
    void aBoxTurnedWithAnotherIsToldAsANewFocus()
    {
        GameSettings s;
        SetContent(s, "CP");
        DialogFixture f(s);
        f.Show();
        TdlgSetup& d = *f.dlg;
        d.activateWindow();
        d.cbLetters->setFocus();
        QTRY_VERIFY(d.cbLetters->hasFocus());
        // Remembered to show later that the event came from a different accessible object,
        // although the widget is the same.
        const QAccessible::Id before = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(d.cbLetters));
        QStringList focused;
        QAccessible::Id id = 0;
        SetScreenReaderEventHook([&](QAccessibleEvent* e) {
            if (e->type() == QAccessible::Focus && e->object() == d.cbLetters) {
                // Read while the event is being delivered, since the description is temporary and
                // is cleared once the focus moves on.
                focused << e->accessibleInterface()->text(QAccessible::Description);
                id = QAccessible::uniqueId(e->accessibleInterface());
            }
        });
        d.cbLetters->click();
        SetScreenReaderEventHook({});
        QVERIFY(d.cbLetters->isChecked() && !d.cbPictures->isChecked());
        // Comparing the whole list also checks that there was one focus event and not several.
        QCOMPARE(focused, QStringList{QStringLiteral("Pictures: off.")});
        QVERIFY(id != before);
        d.cbNumbers->setFocus();
        QTRY_VERIFY(d.cbNumbers->hasFocus());
        QCOMPARE(d.cbLetters->accessibleDescription(), QString());
    }

    // Space opens the menu on the current item, Ctrl with an arrow only
    // moves, and Enter is the OK button's even in the grid.
    void keyboardAlone()
    {
        GameSettings s;
        SetContent(s, "CL");
        DialogFixture f(s);
        f.Show();
        TdlgSetup& d = *f.dlg;
        d.grdPalette->setFocus();
        QTest::keyClick(d.grdPalette, Qt::Key_Down, Qt::ControlModifier);
        QVERIFY(f.opened.empty());
        QCOMPARE(d.grdPalette->Row(), 1);
        // From here on the hook returns Hatch, as if the player had picked it. Space has to open a
        // menu for that to have an effect; the Ctrl move above opened none.
        f.choose = [&d] { return d.menuHatch; };
        QTest::keyClick(d.grdPalette, Qt::Key_Space);
        QCOMPARE(f.opened.size(), size_t(1));
        // Column 0, row 1 is item 0 * 5 + 1 = 1, whose letter is "B".
        QCOMPARE(d.EditStyles[1], uint8_t(bsBDiagonal));
        QVERIFY(d.grdPalette->AccessibleCellName(0, 1).contains(QStringLiteral("letter B")));
        QTest::keyClick(d.grdPalette, Qt::Key_Return);
        // The count is still 1: Enter did not open the menu again but went to the default button.
        // The settings receive the hatch at that point and not earlier.
        QCOMPARE(f.opened.size(), size_t(1));
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(f.settings.PaletteStyles[1], uint8_t(bsBDiagonal));
    }

    void hatchAndSolidFromTheMenu()
    {
        GameSettings s;
        SetContent(s, "C");
        s.Palette[7] = kBlue;
        DialogFixture f(s);
        f.Show();
        TdlgSetup& d = *f.dlg;
        f.choose = [&d] { return d.menuHatch; };
        f.PressCell(1, 2);
        QCOMPARE(d.EditStyles[7], uint8_t(bsBDiagonal));
        QVERIFY(CountColour(f.Cell(1, 2), QRect(0, 0, 32, 32), kBlue) < 1024 / 4);
        QCOMPARE(f.settings.PaletteStyles[7], uint8_t(0));  // nothing copied yet
        // Pressing the cell that is already current opens the menu again. The hook still answers
        // Hatch, so the style stays, and the record shows which mark the menu carried for a
        // hatched item.
        f.PressCell(1, 2);
        QVERIFY(f.opened.back().hatch && !f.opened.back().solid);
        f.choose = [&d] { return d.menuSolid; };
        f.PressCell(1, 2);
        // Going back to Solid must fill the cell again: the inner 30 * 30 = 900 pixels are all
        // blue, with nothing left of the hatch lines.
        QCOMPARE(d.EditStyles[7], uint8_t(bsSolid));
        QCOMPARE(CountColour(f.Cell(1, 2), QRect(1, 1, 30, 30), kBlue), 900);  // inside the focus frame
    }

    void colourChooser_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::addColumn<uint>("kept");
        QTest::newRow("OK keeps the new colour") << true << kGreen;
        QTest::newRow("Cancel changes nothing") << false << kRed;
    }
    void colourChooser()
    {
        QFETCH(bool, ok);
        QFETCH(uint, kept);
        GameSettings s;
        SetContent(s, "C");
        s.Palette[8] = kRed;
        DialogFixture f(s);
        f.Show();
        TdlgSetup& d = *f.dlg;
        // For the Cancel row `chosenColour` stays empty, which the dialog takes as a chooser
        // closed without a colour.
        if (ok)
            f.chosenColour = kGreen;
        f.choose = [&d] { return d.menuColor; };
        f.PressCell(1, 3);
        // Comparing the whole list checks two things: the chooser opened once, and it started on
        // the colour of item 8, which is column 1, row 3.
        QCOMPARE(f.chooserStartedOn, (std::vector<uint32_t>{kRed}));
        QCOMPARE(d.EditPalette[8], TColor(kept));
        QCOMPARE(CountColour(f.Cell(1, 3), QRect(1, 1, 30, 30), kept), 900);  // inside the focus frame
        // The new colour lives in the dialog's own copy, EditPalette, until the dialog is
        // accepted; here it is still open.
        QCOMPARE(f.settings.Palette[8], kRed);
    }

    // The real chooser, made on first use, answered as a modal dialog.
    void theSystemChooserStartsOnTheItemsColour()
    {
        GameSettings s;
        SetContent(s, "C");
        s.Palette[3] = kBlue;
        DialogFixture f(s);
        // Takes the fixture's scripted chooser away so that the real dialog opens. Its answer has
        // to be arranged before EditSwatchColor is called, because that call does not return until
        // the modal dialog is closed.
        SetColorDialogHook({});
        f.dlg->FormActivate();
        QColor startedOn;
        FormFixture::AnswerNextModal([&startedOn](QWidget* w) {
            auto* chooser = qobject_cast<QColorDialog*>(w);
            QVERIFY(chooser);
            startedOn = chooser->currentColor();
            chooser->setCurrentColor(QColor(0, 255, 0));
            chooser->accept();
        });
        f.dlg->EditSwatchColor(0, 3);
        // The palette keeps colours with blue in the high byte, so 0xFF0000 must reach Qt as
        // QColor(0, 0, 255). A chooser starting on red would mean that the bytes were passed on
        // unswapped.
        QCOMPARE(startedOn, QColor(0, 0, 255));
        QCOMPARE(f.dlg->EditPalette[3], kGreen);
        QVERIFY(f.dlg->ColorDialog.Created());
        // The second round uses the dialog made in the first and rejects it: green stays, as a
        // rejected chooser must not write to the palette.
        FormFixture::AnswerNextModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
        f.dlg->EditSwatchColor(0, 3);
        QCOMPARE(f.dlg->EditPalette[3], kGreen);
    }

    void spinEditsStepButTakeNoTyping()
    {
        DialogFixture f;
        f.Show();
        TSpinEdit* se = f.dlg->seColumns;
        QCOMPARE(se->value(), 3);
        QVERIFY(!se->EditorEnabled());
        se->setFocus();
        // The typed digit is a value within the range, so if the field took typing the number
        // would change to 4 and be noticed.
        QTest::keyClicks(se, "4");
        QCOMPARE(se->value(), 3);
        // Three steps from 3 go 4, 5 and 5 again: the last one meets the upper limit and does not
        // wrap round. The five steps down below end in the same way at 2.
        QTest::keyClick(se, Qt::Key_Up);
        QTest::keyClick(se, Qt::Key_Up);
        QTest::keyClick(se, Qt::Key_Up);
        QCOMPARE(se->value(), 5);
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(se, Qt::Key_Down);
        QCOMPARE(se->value(), 2);
    }

    // A board size the file could hold outside 2 to 5 opens as one the spin
    // edits can hold.
    void boardSizeOutsideTheRange_data()
    {
        QTest::addColumn<int>("lastRow");
        QTest::addColumn<int>("shown");
        // `lastRow` is the highest index, so 7 stands for 8 rows and is cut to 5, and -3 stands
        // for -2 rows and is raised to 2. With 32767 the count is 32768, which no longer fits 16
        // bits; a sum kept in that width would turn negative and open as 2.
        QTest::newRow("7 shows as 5") << 7 << 5;
        QTest::newRow("-3 shows as 2") << -3 << 2;
        QTest::newRow("32767 shows as 5") << 32767 << 5;
    }
    void boardSizeOutsideTheRange()
    {
        QFETCH(int, lastRow);
        QFETCH(int, shown);
        GameSettings s;
        s.LastRow = int16_t(lastRow);
        DialogFixture f(s);
        f.dlg->FormActivate();
        QCOMPARE(f.dlg->seRows->value(), shown);
        // The clamped number is what OK writes back, as an index again: 5 rows become 4 and 2 rows
        // become 1. The value out of range does not survive an opening followed by OK.
        f.dlg->accept();
        QCOMPARE(f.settings.LastRow, int16_t(shown - 1));
    }

    void okCopiesEverything()
    {
        DialogFixture f;
        TdlgSetup& d = *f.dlg;
        f.Show();
        d.seColumns->setValue(5);
        d.seRows->setValue(4);
        // Default settings show pictures, so this click turns them off by the rule. That is why
        // the expected settings below have pictures at 0 although the pictures box is never
        // touched.
        d.cbLetters->click();
        d.cbNumbers->click();
        d.cbMustWin->click();
        // Written straight into the dialog's working copies, in place of the menu and the chooser.
        // Item 24 is the last one, so a copy that stopped short of the end would be found.
        d.EditPalette[24] = kBlue;
        d.EditStyles[24] = bsBDiagonal;
        d.btnOK->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(!d.isVisible());
        // Starts from the defaults and changes just what the dialog was given. Comparing the whole
        // struct then also finds a field that OK changed without reason.
        GameSettings expected;
        expected.LastCol = 4;
        expected.LastRow = 3;
        expected.Shown.Set(ItemKind::Letters, 1);
        expected.Shown.Set(ItemKind::Numbers, 1);
        expected.Shown.Set(ItemKind::Pictures, 0);
        expected.MustWin = 1;
        expected.Palette[24] = kBlue;
        expected.PaletteStyles[24] = bsBDiagonal;
        QVERIFY(f.settings == expected);
    }

    void everyOtherEndCopiesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Esc") << "esc";
        QTest::newRow("close box") << "close";
    }
    void everyOtherEndCopiesNothing()
    {
        QFETCH(QString, how);
        DialogFixture f;
        TdlgSetup& d = *f.dlg;
        f.Show();
        // Several kinds of state are changed before the dialog is left: a number, a switch, a kind
        // with its rule and a style. One that slipped into the settings would make the comparison
        // with the defaults fail.
        d.seColumns->setValue(5);
        d.cbMustWin->click();
        d.cbColors->click();
        d.EditStyles[1] = bsBDiagonal;
        if (how == u"cancel")
            d.btnCancel->click();
        else if (how == u"esc")
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            d.close();
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(f.settings == GameSettings{});
        // The next showing starts again from the settings.
        f.Show();
        // The edited values must not be left over in the controls: 3 columns, a solid item 1 and
        // pictures alone are the defaults again, loaded by this second showing.
        QCOMPARE(d.seColumns->value(), 3);
        QCOMPARE(d.EditStyles[1], uint8_t(0));
        QCOMPARE(Boxes(d), QStringLiteral("P"));
    }

    // The windows of the start-up, made by one function in their order and
    // wired to one another.
    void theWindowsAreMadeInTheStartUpOrder()
    {
        FormFixture f;
        // QObject keeps its children in the order they were added, so their positions show the
        // order in which the windows were made. Other children may stand between them, which is
        // why positions are compared and not the whole list.
        const QObjectList made = f.mainWindow()->children();
        const QList<QObject*> order{f.aboutBox.get(), f.dlgSetup.get(), f.dlgScores.get(), f.dlgAskName.get()};
        for (int i = 1; i < order.size(); ++i)
            QVERIFY(made.indexOf(order[i - 1]) < made.indexOf(order[i]));
        // indexOf returns -1 for an object that is not a child, and -1 is smaller than any
        // position. Without this check the loop would accept a first window that does not belong
        // to the main window.
        QVERIFY(made.indexOf(order[0]) >= 0);
        QCOMPARE(f.formsAboutBox(), f.aboutBox.get());
        QCOMPARE(f.formsDlgSetup(), f.dlgSetup.get());
        QCOMPARE(f.formsDlgScores(), f.dlgScores.get());
        QCOMPARE(f.dlgScores->dlgAskName, f.dlgAskName.get());
        QVERIFY(!f.dlgSetup->isVisible());
    }

    // Through the main window's Setup button.
    void setupOkWritesTheFileAndStartsANewGame()
    {
        FormFixture f({}, "[Settings]\nShowColors=1\nShowPictures=0\n");
        f.Activate();
        QVERIFY(f.windows.dlgSetup && f.formsDlgSetup() == f.windows.dlgSetup.get());
        // Uncovers a square so that the running game has a try on record; the 0 tested below then
        // proves a new game and not one that was never played.
        f.ClickSquare(4);
        const size_t draws = f.rng.bounds.size();
        // The file names no Style7 at first. Finding "Style7=0" after OK shows that the palette is
        // written out even where the dialog changed nothing.
        QVERIFY(f.SettingsText().indexOf("Style7") < 0);
        // The answer is arranged before the button is clicked, because the click opens a modal
        // dialog and comes back when that has been closed.
        FormFixture::AnswerNextModal([&f](QWidget* w) {
            QCOMPARE(w, f.dlgSetup.get());
            f.dlgSetup->btnOK->click();
        });
        f.btnSetup()->click();
        // A new deal is recognised by its use of the random generator, ten more draws, and not by
        // the board, which could by chance come out the same.
        QCOMPARE(f.rng.bounds.size(), draws + 10);  // dealt again
        QCOMPARE(f.board().TryCount, int16_t(0));
        QVERIFY(f.SettingsText().contains("\nShowColors=1\n"));
        QVERIFY(f.SettingsText().contains("\nStyle7=0\n"));
    }

    void escLeavesSettingsFileAndGameUntouched()
    {
        const QByteArray file = "[Settings]\nRows=3\nShowColors=1\n";
        FormFixture f({}, file);
        f.Activate();
        f.ClickSquare(2);
        // Settings and board are taken as copies before the dialog opens. The file is compared
        // with its original text byte for byte, so even rewriting it with equal values in another
        // form would count as a change.
        const GameSettings settings = f.settings();
        const Board board = f.board();
        const size_t draws = f.rng.bounds.size();
        FormFixture::AnswerNextModal([&f](QWidget* w) {
            auto* d = static_cast<TdlgSetup*>(w);
            d->seRows->setValue(2);
            d->cbNumbers->click();
            d->EditStyles[0] = bsBDiagonal;
            QTest::keyClick(d, Qt::Key_Escape);
        });
        f.btnSetup()->click();
        QVERIFY(f.settings() == settings);
        QCOMPARE(f.SettingsText(), file);
        QCOMPARE(f.rng.bounds.size(), draws);
        QCOMPARE(f.board().CellState, board.CellState);
        QCOMPARE(f.board().CellItem, board.CellItem);
        // The one try made before the dialog opened is still on record, so the game goes on where
        // it was.
        QCOMPARE(f.board().TryCount, int16_t(1));
    }

    // Hatch for item 7 (column 1, row 2): cancelled it is gone, confirmed it
    // shows on the board of the next game.
    void hatchForItemSevenReachesTheBoardOnlyAfterOk()
    {
        // Color7 is 16711680, which is 0xFF0000, and with blue in the high byte that is the pure
        // blue counted below. Pictures are off so that no picture hides the fill.
        FormFixture f({}, "[Settings]\nShowColors=1\nShowPictures=0\n[Colors]\nColor7=16711680\n");
        f.Activate();
        TdlgSetup& d = *f.dlgSetup;
        SetPopupHook([&d](QMenu&, QPoint) { return d.menuHatch; });
        // The member pointer lets the same steps end in either button, so the two runs differ in
        // nothing but Cancel and OK.
        auto chooseHatchThen = [&f, &d](QPushButton* TdlgSetup::*button) {
            FormFixture::AnswerNextModal([&f, &d, button](QWidget*) {
                QTest::mouseClick(d.grdPalette, Qt::LeftButton, {}, d.grdPalette->CellRect(1, 2).ToQRect().center());
                QVERIFY(CountColour(d.grdPalette->Surface(), d.grdPalette->CellRect(1, 2).ToQRect(), kBlue) < 256);
                (d.*button)->click();
            });
            f.btnSetup()->click();
        };
        chooseHatchThen(&TdlgSetup::btnCancel);
        QCOMPARE(f.settings().PaletteStyles[7], uint8_t(0));
        chooseHatchThen(&TdlgSetup::btnOK);
        SetPopupHook({});
        QCOMPARE(f.settings().PaletteStyles[7], uint8_t(bsBDiagonal));
        // The style goes into the file as a number, and 5 is the value of bsBDiagonal.
        QVERIFY(f.SettingsText().contains("\nStyle7=5\n"));
        int square = -1;
        // Looks for a square that holds item 7. Two squares may match and the last one found is
        // kept, which is as good as the other; -1 remains if the item was not dealt, and the check
        // below then stops the test.
        for (int i = 0; i <= f.board().LastCell; ++i)
            if (f.board().CellItem[size_t(i)] == 7)
                square = i;
        QVERIFY(square >= 0);
        f.ClickSquare(square);
        // Squares are numbered down the columns, like the palette's items: with 3 rows, square 4
        // is column 4 / 3 = 1, row 4 % 3 = 1.
        const int rows = f.board().LastRow + 1;
        const QRect r = f.grid()->CellRect(square / rows, square % rows).ToQRect();
        // The board's cells have another size than the palette's, so the bounds are taken as
        // shares of the cell: between a sixteenth and a quarter blue. Between the lines the board
        // shows its cover grey, where the palette shows white.
        const int blue = CountColour(f.grid()->Surface(), r, kBlue);
        QVERIFY2(blue > r.width() * r.height() / 16 && blue < r.width() * r.height() / 4,
                 qPrintable(QString::number(blue)));
        QVERIFY(CountColour(f.grid()->Surface(), r, kCoverGrey) > r.width() * r.height() / 4);
    }

    void rowsOutsideTheRangeInTheFile_data()
    {
        QTest::addColumn<QByteArray>("rows");
        QTest::addColumn<int>("shown");
        // Rows in the file is the highest index, so 7 asks for 8 rows and is cut to 5. A value of
        // 0 or below is not raised to the minimum of 2 but replaced by the default, which gives 3
        // rows.
        QTest::newRow("7 is brought down by the game: 5") << QByteArray("7") << 5;
        QTest::newRow("0 reads as the default: 3") << QByteArray("0") << 3;
        QTest::newRow("-5 reads as the default: 3") << QByteArray("-5") << 3;
    }
    void rowsOutsideTheRangeInTheFile()
    {
        QFETCH(QByteArray, rows);
        QFETCH(int, shown);
        FormFixture f({}, "[Settings]\nRows=" + rows + "\n");
        f.Activate();
        // Read while the dialog is open but compared after it has closed, because a failing
        // QCOMPARE inside the callback would leave the callback and not the test, with the dialog
        // still waiting.
        int seen = 0;
        FormFixture::AnswerNextModal([&f, &seen](QWidget*) {
            seen = f.dlgSetup->seRows->value();
            f.dlgSetup->btnOK->click();
        });
        f.btnSetup()->click();
        QCOMPARE(seen, shown);
        QCOMPARE(f.settings().LastRow, int16_t(shown - 1));
        QVERIFY(f.SettingsText().contains("\nRows=" + QByteArray::number(shown - 1) + "\n"));
    }

    // A photo dropped on a square of the palette becomes that item's
    // picture at once, in the player's folder under the item's number and
    // named from its file name; Cancel puts back the folder and the set as
    // they were, OK keeps it.
    void aPictureDroppedOnThePalette_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Cancel") << false;
        QTest::newRow("OK") << true;
    }
    void aPictureDroppedOnThePalette()
    {
        QFETCH(bool, ok);
        // Two folders, so that the photo comes from outside the player's folder and has to be
        // brought into it. Both are deleted with the objects when the test ends.
        QTemporaryDir player, elsewhere;
        QVERIFY(player.isValid() && elsewhere.isValid());
        const QString before = QDir(player.path()).filePath(QStringLiteral("PICT1.BMP"));
        // Plays the part of the picture already in place for item 0, under number 1. The drop has
        // to move it out of the way and Cancel has to bring it back.
        QVERIFY(SolidImage(8, 8, kRed).save(before, "BMP"));
        QImage photo(40, 20, QImage::Format_RGB32);
        photo.fill(qRgb(255, 255, 0));
        const QString dropped = QDir(elsewhere.path()).filePath(QStringLiteral("Grandma.jpg"));
        QVERIFY(photo.save(dropped, "JPEG"));
        // Letters shown: the picture dropped turns pictures on, and letters
        // off, by the box's rule.
        GameSettings s;
        s.Shown = {ItemKind::Letters};
        DialogFixture f(s);
        f.pictures.PlayerFolder = player.path();
        TdlgSetup& d = *f.dlg;
        d.FormActivate();
        const QImage cellBefore = f.Cell(0, 0);
        const QImage previewBefore = d.imgPictures[0]->Picture();

        // Dragged onto the grid and dropped, as a file manager drops it.
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dropped)});
        // Both events go through the widget as in a real drag, where a drop follows only if the
        // drag was accepted on entering. The accepted enter is therefore checked before the drop
        // is sent.
        QDragEnterEvent enter(f.CellCentre(0, 0), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(d.grdPalette, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(f.CellCentre(0, 0), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(d.grdPalette, &drop);

        // The number in front is the item's index plus 1, and the file is saved as PNG whatever it
        // was before. The listing holds a single name, so the earlier PICT1.BMP is out of sight as
        // soon as the drop is done.
        QCOMPARE(QDir(player.path()).entryList(QDir::Files), QStringList{QStringLiteral("1 Grandma.png")});
        QCOMPARE(f.pictures.OwnFiles[0], QStringLiteral("1 Grandma.png"));
        QCOMPARE(f.pictures.OwnNames[0], QStringLiteral("Grandma"));
        // Fitted into the 8 x 8 of the picture it replaces: 8 x 4, centred.
        QCOMPARE(f.pictures.Pictures[0].Width(), 8);
        // The photo of 40 x 20 becomes 8 x 4 in an 8 x 8 picture, rows 2 to 5, and the cell
        // stretches that four times: yellow from row 8 to 23. The 4 rows around the middle are
        // well inside, the top 3 well outside. Half the pixels suffice, as JPEG need not give back
        // the exact colour everywhere.
        const QImage cell = f.Cell(0, 0);
        const QRect inner(0, cell.height() / 2 - 2, cell.width(), 4);
        QVERIFY(CountColour(cell, inner, 0x0000FFFF) > inner.width() * inner.height() / 2);
        QCOMPARE(CountColour(cell, QRect(0, 0, cell.width(), 3), 0x0000FFFF), 0);
        QVERIFY(d.imgPictures[0]->Picture() != previewBefore);
        QCOMPARE(d.grdPalette->OnCellName(0, 0), QStringLiteral("Grandma"));
        QVERIFY(d.cbPictures->isChecked() && !d.cbLetters->isChecked());

        if (ok)
            d.accept();
        else
            d.reject();
        // Hidden entries and folders are listed too, so a backup or temporary file left behind
        // after either button would make the list longer and fail the test.
        QCOMPARE(QDir(player.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{ok ? QStringLiteral("1 Grandma.png") : QStringLiteral("PICT1.BMP")});
        QCOMPARE(f.pictures.OwnNames[0], ok ? QStringLiteral("Grandma") : QString());
        if (!ok) {
            // The set in memory goes back as well, not just the folder: the first pixel is the
            // green that the fixture gave item 0.
            QCOMPARE(f.pictures.Pictures[0].Image().pixel(0, 0), qRgb(0, 255, 0));
            // Shown again: as it was before the drop.
            d.FormActivate();
            QCOMPARE(f.Cell(0, 0), cellBefore);
            QCOMPARE(d.imgPictures[0]->Picture(), previewBefore);
        }
    }

    // What is not a picture is refused with a message, and nothing changes.
    void somethingElseDroppedOnThePalette_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a text file") << "file";
        QTest::newRow("text") << "text";
        QTest::newRow("a web address") << "web";
    }
    void somethingElseDroppedOnThePalette()
    {
        QFETCH(QString, kind);
        QTemporaryDir player;
        QVERIFY(player.isValid());
        // The name looks right in two ways, with a number in front and a picture's ending, so that
        // a refusal has to come from the content. It also lies in the player's folder already,
        // where a careless clean-up could delete it.
        const QString notes = QDir(player.path()).filePath(QStringLiteral("1 notes.jpg"));
        {
            // The inner block closes the file, which writes the text out before the dialog tries
            // to read it.
            QFile f(notes);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write("Grandma's birthday") > 0);
        }
        DialogFixture f;
        f.pictures.PlayerFolder = player.path();
        TdlgSetup& d = *f.dlg;
        d.FormActivate();
        const QImage cellBefore = f.Cell(2, 3);
        QStringList told;
        // Takes the place of the message box: it notes the text and answers OK at once, so that no
        // window waits for a click.
        SetMessageHook([&told](const MessageRequest& r) {
            told << r.text;
            return TModalResult::Ok;
        });
        QMimeData data;
        if (kind == u"file")
            data.setUrls({QUrl::fromLocalFile(notes)});
        else if (kind == u"web")
            data.setUrls({QUrl(QStringLiteral("https://example.org/grandma.jpg"))});
        else
            data.setText(QStringLiteral("Grandma"));
        // The handler is called directly because its return value tells whether the drop was
        // taken; false stands for a refusal.
        QVERIFY(!d.grdPaletteDrop(data, f.CellCentre(2, 3)));
        SetMessageHook({});
        QCOMPARE(told.size(), 1);
        // Two different messages: a local file that cannot be read as a picture is named in the
        // text, while plain text and a web address are no file at all and get the general one.
        QVERIFY(told.first().contains(kind == u"file" ? QStringLiteral("1 notes.jpg is not a picture")
                                                      : QStringLiteral("Only a picture file")));
        QCOMPARE(QDir(player.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("1 notes.jpg")});
        // Cell (2, 3) is item 2 * 5 + 3 = 13; no file may have been entered for it.
        QVERIFY(f.pictures.OwnFiles[13].isEmpty());
        QCOMPARE(f.Cell(2, 3), cellBefore);
        d.reject();
    }
};

// Supplies main with an application object, which widgets need. The generated moc code is included
// below because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestSetup)
#include "test_setup.moc"
