// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/colorset.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>
#include <functional>

#include "dialogs/dialogframe.h"
#include "drawing/drawing.h"
#include "drawing/glyphs.h"
#include "model/accessiblenames.h"
#include "platform/checkbox.h"
#include "platform/drawgrid.h"
#include "platform/image.h"
#include "platform/palette.h"
#include "platform/popupmenu.h"
#include "platform/spinedit.h"

namespace pairlark {

namespace {

// Edits board size, item kinds, colours and fills on working copies that FormActivate loads afresh
// from the settings on every show event, so edits left by a cancelled showing are dropped. The
// content boxes and content_ drive each other: a toggled box calls Set, and content_ answers
// through OnBoxChanged, which moves boxes, and OnMaskMoved, which repaints the grid. A press on
// the grid stores a screen point, and the click then opens the fill menu there for the current
// cell. Only accept carries the result back, through OKBtnClick.
constexpr int kPaletteSide = 5;
// Limits of a board side in squares. The settings keep the last index instead of the count, so 2
// to 5 here are 1 to 4 there.
constexpr int kMinSide = 2;
constexpr int kMaxSide = 5;
constexpr int kPaletteFontSize = 10;

// Asked for each time: the language is chosen after static initialisation.
QString GridHint() { return QCoreApplication::translate("pairlark::TdlgColors", "Click a color to change it"); }

TImage* MakeImage(QWidget* parent, const QRect& geometry)
{
    auto* img = new TImage(parent);
    img->setGeometry(geometry);
    return img;
}

// Draws a picture made in code onto an image control's own bitmap, at the
// screen's density.
void PaintPicture(TImage* img, const std::function<void(QPainter&, QSize)>& draw)
{
    QImage* surface = img->Canvas().Surface();
    // Filled first because the drawings leave much of the bitmap untouched; the window colour lets
    // those parts blend into the dialog.
    surface->fill(img->palette().color(QPalette::Window));
    QPainter p(surface);
    // The drawing gets the control's own size, not the bitmap's, so the geometry must be set
    // before this is called.
    draw(p, img->size());
}

// A black double-headed arrow along the longer side of the picture.
void DrawArrow(QPainter& p, QSize size)
{
    // The arrow is worked out as if it lay flat. For 161 x 11 the length is 161, the breadth 11,
    // mid 5.5 and head 6.
    const bool across = size.width() >= size.height();
    const int length = across ? size.width() : size.height();
    const int breadth = across ? size.height() : size.width();
    const qreal mid = breadth / 2.0;
    const qreal head = breadth / 2.0 + 0.5;
    if (!across) {
        // Turns the flat drawing upright: a point (x, y) lands at (width - y, x). In an 11 x 161
        // picture the tip at (0, 5.5) goes to (5.5, 0) and the one at (161, 5.5) to (5.5, 161).
        // Without the shift the turned arrow would fall left of the picture.
        p.translate(size.width(), 0);
        p.rotate(90);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // The shaft, one unit thick. At length 161 it runs from 6 to 155, while the heads reach in to
    // 7 and 154, so they overlap it by one unit and no gap shows at the joins.
    p.drawRect(QRectF(head, mid - 0.5, length - 2 * head, 1.0));
    p.drawPolygon(QPolygonF({QPointF(0, mid), QPointF(head + 1, 0), QPointF(head + 1, breadth)}));
    p.drawPolygon(
        QPolygonF({QPointF(length, mid), QPointF(length - head - 1, 0), QPointF(length - head - 1, breadth)}));
}

// Five colour swatches, the label of the colours box.
void DrawSwatches(QPainter& p, QSize size)
{
    const QColor colours[] = {Qt::cyan, Qt::red, Qt::green, Qt::blue, Qt::magenta};
    // At a width of 89 the step is 17.4 and a swatch 15.4 wide, which leaves 2 between neighbours;
    // the last one ends at 87, so the right margin is 2 like the left.
    const qreal step = (size.width() - 2.0) / 5;
    for (int i = 0; i < 5; ++i) {
        const QRectF r(2 + i * step, 2, step - 2, size.height() - 4);
        // The black rectangle is covered by a colour one pixel smaller on each side, and what
        // remains is the border.
        p.fillRect(r, Qt::black);
        p.fillRect(r.adjusted(1, 1, -1, -1), colours[i]);
    }
}

QCheckBox* MakeCheckBox(QWidget* parent, const QString& caption, const QRect& geometry, const QString& hint,
                        const QString& name, bool bold = false)
{
    auto* cb = new TCheckBox(caption, parent);
    cb->setGeometry(geometry);
    cb->setToolTip(hint);
    // Given apart from the caption, since the colours and pictures boxes have an empty one and
    // would otherwise have no name to be read out.
    cb->setAccessibleName(name);
    if (bold)
        cb->setFont(MakeFont(QStringLiteral("Arial"), 16, true));
    return cb;
}

TSpinEdit* MakeSpinEdit(QWidget* parent, const QRect& geometry, const QString& hint, const QString& name)
{
    auto* se = new TSpinEdit(parent);
    se->setGeometry(geometry);
    se->SetEditorEnabled(false);
    se->setToolTip(hint);
    se->setAccessibleName(name);
    return se;
}

}  // namespace

int PaletteCellSize(int designSize, int gridLineWidth)
{
    return static_cast<int>(std::nearbyint((designSize - 6 * gridLineWidth) / 5.0)) - 1;
}

// Five cells have six lines, counting both outer edges. Cells of 32 with lines of 1 give 6 + 160 +
// 2 = 168.
int PaletteGridSize(int cellSize, int gridLineWidth) { return 6 * gridLineWidth + 5 * cellSize + 2; }

// Both references are kept, so the settings and the pictures must outlive the dialog. The controls
// get no values from the settings here; that waits for FormActivate.
TdlgColors::TdlgColors(GameSettings& settings, const PictureSet& pictures, QWidget* parent)
    : QDialog(parent)
    , settings_(settings)
    , pictures_(pictures)
{
    SetUpDialogFrame(this, QCoreApplication::translate("pairlark::TdlgColors", "Pairlark Setup"), QSize(434, 292));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    GroupBox = new QGroupBox(QCoreApplication::translate("pairlark::TdlgColors", "Grid size"), this);
    GroupBox->setGeometry(8, 8, 281, 241);

    ColorsGrid = new TDrawGrid(GroupBox);
    ColorsGrid->setGeometry(28, 20, 169, 169);
    ColorsGrid->SetDefaultCellSize(40, 40);
    // Provisional, like the cell size above: FormActivate makes the grid 5 x 5 and computes the
    // cells from the size laid out here.
    ColorsGrid->SetColCount(4);
    ColorsGrid->SetRowCount(4);
    ColorsGrid->DefaultDrawing = true;
    ColorsGrid->EnterPresses = false;  // Enter is the OK button's
    ColorsGrid->setToolTip(GridHint());
    // True of colours, pictures, letters and numbers alike.
    ColorsGrid->setAccessibleName(
        QCoreApplication::translate("pairlark::TdlgColors", "The items as the board shows them"));
    ColorsGrid->OnDrawCell = [this](int c, int r, const TRect& rect) { ColorsGridDrawCell(c, r, rect); };
    ColorsGrid->OnClick = [this] { ColorsGridClick(); };
    ColorsGrid->OnMouseDown = [this](Qt::MouseButton, QPoint pos) { ColorsGridMouseDown(pos); };
    // A screen reader hears each item as the board would show it.
    ColorsGrid->OnCellName = [this](int c, int r) {
        // Items are numbered down the columns: column 2, row 3 is item 13. Drawing, colour and
        // style edits use the same formula, and all of them must agree.
        const int n = c * kPaletteSide + r;
        // A throwaway settings object filled from the live switches and the working copies, so the
        // spoken name follows edits that are not yet confirmed.
        GameSettings shown;
        shown.ShowColors = content_.On(cbxColors);
        shown.ShowLetters = content_.On(cbxLetters);
        shown.ShowNumbers = content_.On(cbxNumbers);
        shown.ShowPictures = content_.On(cbxPictures);
        shown.Palette = EditPalette;
        shown.PaletteStyles = EditStyles;
        return ItemName(n, shown, pictures_.Pictures[size_t(n)].Present());
    };

    // The arrows lie under the spin edits, which sit across their middles.
    Image1 = MakeImage(GroupBox, {32, 208, 161, 11});
    PaintPicture(Image1, DrawArrow);
    // Made after its arrow because later siblings stack on top; the other way round the arrow
    // would cover the number.
    seColumns = MakeSpinEdit(
        GroupBox, {84, 199, 57, 29},
        QCoreApplication::translate("pairlark::TdlgColors", "Selects how many squares wide the board will be"),
        QCoreApplication::translate("pairlark::TdlgColors", "Columns"));
    Image2 = MakeImage(GroupBox, {232, 24, 11, 161});
    PaintPicture(Image2, DrawArrow);
    seRows = MakeSpinEdit(
        GroupBox, {209, 90, 57, 29},
        QCoreApplication::translate("pairlark::TdlgColors", "Selects how many squares high the board will be"),
        QCoreApplication::translate("pairlark::TdlgColors", "Rows"));

    btnOK = MakeOkButton(this, QRect(310, 184, 107, 41));
    btnOK->setAccessibleName(QCoreApplication::translate("pairlark::TdlgColors", "OK"));
    btnCancel = new QPushButton(CancelGlyph(), QCoreApplication::translate("pairlark::TdlgColors", "Cancel"), this);
    btnCancel->setGeometry(310, 240, 107, 41);
    btnCancel->setIconSize(QSize(kDialogGlyphSize, kDialogGlyphSize));
    btnCancel->setAccessibleName(QCoreApplication::translate("pairlark::TdlgColors", "Cancel"));
    // Nothing has to be undone: the edits live in the copies, and the next FormActivate overwrites
    // them.
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    GroupBox2 = new QGroupBox(QCoreApplication::translate("pairlark::TdlgColors", "Search for"), this);
    GroupBox2->setGeometry(296, 8, 129, 153);
    GroupBox2->setToolTip(
        QCoreApplication::translate("pairlark::TdlgColors", "Check the thing(s) you want to search for"));
    const QString colorsHint =
        QCoreApplication::translate("pairlark::TdlgColors", "Click here to turn colors on or off");
    const QString picturesHint =
        QCoreApplication::translate("pairlark::TdlgColors", "Click here to turn pictures on or off");
    Image3 = MakeImage(GroupBox2, {32, 24, 89, 17});
    PaintPicture(Image3, DrawSwatches);
    Image3->setToolTip(colorsHint);
    Image3->setAccessibleName(QCoreApplication::translate("pairlark::TdlgColors", "Colors"));
    // The click goes to the switches and not to the checkbox, so the content rules see it the same
    // way as a click on the box.
    Image3->OnClick = [this] { content_.Flip(cbxColors); };
    for (int k = 0; k < 4; ++k) {
        // The samples start at x 32, 55, 78 and 101, one pixel apart. They stay undrawn until
        // FormActivate paints them.
        SelPict[size_t(k)] = MakeImage(GroupBox2, {32 + 23 * k, 52, 22, 22});
        SelPict[size_t(k)]->setToolTip(picturesHint);
        SelPict[size_t(k)]->setAccessibleName(QCoreApplication::translate("pairlark::TdlgColors", "Pictures"));
        SelPict[size_t(k)]->OnClick = [this] { content_.Flip(cbxPictures); };
    }
    cbColors = MakeCheckBox(GroupBox2, QString(), {10, 24, 15, 17}, colorsHint,
                            QCoreApplication::translate("pairlark::TdlgColors", "Colors"));
    // Ticked before the toggled signals are connected further down, so this runs no content rule.
    cbColors->setChecked(true);
    cbPictures = MakeCheckBox(GroupBox2, QString(), {10, 56, 15, 17}, picturesHint,
                              QCoreApplication::translate("pairlark::TdlgColors", "Pictures"));
    cbLetters =
        MakeCheckBox(GroupBox2, QStringLiteral(" A,B,C,D..."), {10, 88, 97, 17},
                     QCoreApplication::translate("pairlark::TdlgColors", "Click here to turn letters on or off"),
                     QCoreApplication::translate("pairlark::TdlgColors", "Letters"), true);
    cbNumbers =
        MakeCheckBox(GroupBox2, QStringLiteral(" 1,2,3,4..."), {10, 120, 97, 17},
                     QCoreApplication::translate("pairlark::TdlgColors", "Click here to turn numbers on or off"),
                     QCoreApplication::translate("pairlark::TdlgColors", "Numbers"), true);
    // Alt+S. The other boxes have none: two have no caption, and the samples
    // of letters and numbers would show one letter or digit unlike the rest.
    cbMustWin = MakeCheckBox(
        this, QCoreApplication::translate("pairlark::TdlgColors", "&Stop game if best score can't be beat"),
        {16, 264, 249, 17},
        QCoreApplication::translate("pairlark::TdlgColors", "If you check this, you have to beat the best score or "
                                                            "else you'll get shut down!"),
        QCoreApplication::translate("pairlark::TdlgColors", "Stop game if best score can't be beat"));

    // The boxes show the content switches; a click on one runs its rule.
    for (ContentBox box : {cbxColors, cbxPictures, cbxLetters, cbxNumbers})
        connect(BoxOf(box), &QCheckBox::toggled, this, [this, box](bool on) { content_.Set(box, on); });
    content_.OnBoxChanged = [this](ContentBox box, bool on) {
        // Without the blocker, setChecked would emit toggled and call content_.Set again from
        // inside the change being reported.
        const QSignalBlocker quiet(BoxOf(box));
        BoxOf(box)->setChecked(on);
    };
    content_.OnMaskMoved = [this] { ContentChanged(); };

    puColor = new QMenu(this);
    UseGamePalette(puColor);  // a window of its own: it takes nothing from the dialog
    menuColor = puColor->addAction(QCoreApplication::translate("pairlark::TdlgColors", "Color..."));
    N1 = puColor->addSeparator();
    menuSolid = puColor->addAction(QCoreApplication::translate("pairlark::TdlgColors", "Solid"));
    menuHatch = puColor->addAction(QCoreApplication::translate("pairlark::TdlgColors", "Hatch"));
    auto* fills = new QActionGroup(puColor);
    fills->setExclusive(true);
    for (QAction* a : {menuSolid, menuHatch}) {
        a->setCheckable(true);
        fills->addAction(a);
    }
    menuSolid->setChecked(true);
    // The handlers hang on triggered, which setChecked does not emit. ColorsGridClick can
    // therefore move the tick to match a cell without writing a style into it.
    connect(menuColor, &QAction::triggered, this, [this] { menuColorClick(); });
    connect(menuSolid, &QAction::triggered, this, [this] { menuSolidClick(); });
    connect(menuHatch, &QAction::triggered, this, [this] { menuHatchClick(); });

    // Each call places its second control right after its first, so the pairs must stay chained in
    // this order.
    setTabOrder(ColorsGrid, seColumns);
    setTabOrder(seColumns, seRows);
    setTabOrder(seRows, btnOK);
    setTabOrder(btnOK, btnCancel);
    setTabOrder(btnCancel, cbColors);
    setTabOrder(cbColors, cbPictures);
    setTabOrder(cbPictures, cbLetters);
    setTabOrder(cbLetters, cbNumbers);
    setTabOrder(cbNumbers, cbMustWin);
    ColorsGrid->setFocus();

    // FormCreate: the grid's size as laid out.
    designGridHeight_ = static_cast<int16_t>(ColorsGrid->height());
    // Kept because FormActivate resizes the grid. Computing from the current size would shrink it
    // at each showing: with lines of 1, 169 gives 168, and 168 would then give 163.
    designGridWidth_ = static_cast<int16_t>(ColorsGrid->width());
}

// The members go once this body ends, but the child controls live on until the QDialog base
// deletes them. A callback still set in that gap would use a palette or switches that no longer
// exist.
TdlgColors::~TdlgColors()
{
    // Hiding on the way out moves the focus, and the grid would draw its
    // current cell through this dialog, by then half gone.
    ColorsGrid->OnDrawCell = nullptr;
    ColorsGrid->OnClick = nullptr;
    ColorsGrid->OnMouseDown = nullptr;
    ColorsGrid->OnCellName = nullptr;
    content_.OnBoxChanged = nullptr;
    content_.OnMaskMoved = nullptr;
}

// The pictures case leaves the switch and shares the final return, so every path yields a box.
// Usable only once the constructor has made the four boxes.
QCheckBox* TdlgColors::BoxOf(ContentBox box) const
{
    switch (box) {
    case cbxColors: return cbColors;
    case cbxNumbers: return cbNumbers;
    case cbxLetters: return cbLetters;
    case cbxPictures: break;
    }
    return cbPictures;
}

// The bold test doubles as the once-only flag for the font, so no separate field is needed.
void TdlgColors::showEvent(QShowEvent* e)
{
    // The spin edits' large font is given when the dialog is first shown: a
    // spin edit lays its number out anew in it, and nothing needs that font
    // before.
    if (!seColumns->font().bold())
        for (TSpinEdit* se : {seColumns, seRows})
            se->setFont(MakeFont(QStringLiteral("Arial"), 16, true));
    CentreOnScreen(this);
    QDialog::showEvent(e);
    FormActivate();
}

void TdlgColors::FormActivate()
{
    // The copies are loaded before the switches are set below, because a moved switch can repaint
    // the grid, which draws from them.
    EditPalette = settings_.Palette;
    EditStyles = settings_.PaletteStyles;

    ColorsGrid->SetColCount(kPaletteSide);
    ColorsGrid->SetRowCount(kPaletteSide);
    const int g = ColorsGrid->GridLineWidth();
    // Cells and grid are both derived from the recorded design size, so repeated showings arrive
    // at the same layout.
    const int h = PaletteCellSize(designGridHeight_, g);
    const int w = PaletteCellSize(designGridWidth_, g);
    ColorsGrid->resize(PaletteGridSize(w, g), PaletteGridSize(h, g));
    for (int i = 0; i < kPaletteSide; ++i) {
        ColorsGrid->SetRowHeight(i, h);
        ColorsGrid->SetColWidth(i, w);
    }

    for (TSpinEdit* se : {seColumns, seRows})
        se->setRange(kMinSide, kMaxSide);
    // From last index to count: a LastCol of 3 shows as 4 columns, and OKBtnClick takes the 1 off
    // again. The range is set first so that the limits are in place when the values arrive.
    seColumns->setValue(settings_.LastCol + 1);
    seRows->setValue(settings_.LastRow + 1);

    // Each box that changes runs its rule, which may move the others; what
    // the file held is thereby brought into line.
    content_.Set(cbxNumbers, settings_.ShowNumbers);
    // A later call may move a switch that an earlier one set, so another order could give another
    // result from the same settings.
    content_.Set(cbxLetters, settings_.ShowLetters);
    content_.Set(cbxColors, settings_.ShowColors);
    content_.Set(cbxPictures, settings_.ShowPictures);
    cbMustWin->setChecked(settings_.MustWin);
    // Comes after the four Set calls, so the mask kept as the opening state is the one the rules
    // settled on, which can differ from the settings.
    content_.CaptureMask();

    // The samples are the first four pictures, whatever the grid is showing at the moment.
    for (int k = 0; k < 4; ++k) {
        TCanvas& c = SelPict[size_t(k)]->Canvas();
        DrawTransparent(c, pictures_.Masks[size_t(k)], pictures_.Pictures[size_t(k)], c.ClipRect());
    }
    // Needed even when no switch moved, since the palette or styles may differ from those last
    // drawn.
    ColorsGrid->Repaint();
}

void TdlgColors::ContentChanged()
{
    ColorsGrid->Repaint();
    // The hint promises a click that changes a colour, and ColorsGridClick does nothing while
    // colours are off, so the hint goes with them.
    ColorsGrid->setToolTip(content_.On(cbxColors) ? GridHint() : QString());
}

void TdlgColors::ColorsGridDrawCell(int col, int row, const TRect& rect)
{
    TCanvas& c = ColorsGrid->Canvas;
    c.Font.Name = QStringLiteral("Arial");
    c.Font.Size = kPaletteFontSize;
    c.Font.Bold = true;
    // Built from the live switches and pointers to the working copies, so an edit is visible
    // before it is confirmed. The pointers spare copying both arrays for each cell.
    const ItemContent content{content_.On(cbxColors),
                              content_.On(cbxLetters),
                              content_.On(cbxNumbers),
                              content_.On(cbxPictures),
                              &EditPalette,
                              &EditStyles};
    DrawItem(c, rect, col * kPaletteSide + row, content, pictures_, PictureFit::Whole);
}

void TdlgColors::ColorsGridMouseDown(QPoint pos)
{
    // The menu is a window of its own and is placed in screen coordinates, so the position within
    // the grid has to be converted.
    const QPoint screen = ColorsGrid->mapToGlobal(pos);
    PopupPoint = QPoint(int16_t(screen.x()), int16_t(screen.y()));
}

void TdlgColors::ColorsGridClick()
{
    if (!content_.On(cbxColors))
        return;
    const int n = ColorsGrid->Col() * kPaletteSide + ColorsGrid->Row();
    // Ticks the entry that matches the cell before the menu opens. A style other than bsSolid
    // counts as hatch here, whichever pattern it is.
    if (EditStyles[size_t(n)] == bsSolid)
        menuSolid->setChecked(true);
    else
        menuHatch->setChecked(true);
    // Opens at the last stored press; before the first press that is still the initial 200, 200.
    PopupMenu(*puColor, PopupPoint);
}

void TdlgColors::EditSwatchColor(int col, int row)
{
    const int n = col * kPaletteSide + row;
    // The chooser starts from the item's present colour. If it is cancelled, the early return
    // leaves the copy as it was.
    ColorDialog.Color = EditPalette[size_t(n)];
    if (!ColorDialog.Execute(this))
        return;
    EditPalette[size_t(n)] = ColorDialog.Color;
    // The grid draws its current cell again when the focus comes back from
    // the chooser; drawn here too, for a chooser that never took the focus.
    ColorsGrid->RepaintCell(col, row);
}

void TdlgColors::menuColorClick() { EditSwatchColor(ColorsGrid->Col(), ColorsGrid->Row()); }

void TdlgColors::SetCurrentStyle(uint8_t style)
{
    // Changes the working copy of the current cell's item only; the settings get it when OK is
    // chosen.
    EditStyles[size_t(ColorsGrid->Col() * kPaletteSide + ColorsGrid->Row())] = style;
    ColorsGrid->Repaint();
}

void TdlgColors::menuSolidClick()
{
    // Already ticked when the menu itself was used; this keeps the tick right when the method is
    // called directly.
    menuSolid->setChecked(true);
    SetCurrentStyle(bsSolid);
}

void TdlgColors::menuHatchClick()
{
    menuHatch->setChecked(true);
    // The one hatch the menu can set. A cell loaded with some other pattern keeps it until an
    // entry is picked.
    SetCurrentStyle(bsBDiagonal);
}

void TdlgColors::OKBtnClick()
{
    // The edits hold 2 to 5, so 1 to 4 is stored, which fits 16 bits.
    settings_.LastCol = int16_t(seColumns->value() - 1);
    settings_.LastRow = int16_t(seRows->value() - 1);
    // Read from the boxes and not from content_; OnBoxChanged keeps the two in step.
    settings_.ShowNumbers = cbNumbers->isChecked();
    settings_.ShowLetters = cbLetters->isChecked();
    settings_.ShowColors = cbColors->isChecked();
    settings_.ShowPictures = cbPictures->isChecked();
    settings_.MustWin = cbMustWin->isChecked();
    settings_.Palette = EditPalette;
    settings_.PaletteStyles = EditStyles;
}

void TdlgColors::accept()
{
    // The copy comes first because QDialog::accept ends the modal loop and emits accepted, and
    // whoever reacts to that must find the new settings in place.
    OKBtnClick();
    QDialog::accept();
}

}  // namespace pairlark
