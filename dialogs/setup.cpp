// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/setup.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "dialogs/dialogframe.h"
#include "drawing/drawing.h"
#include "drawing/glyphs.h"
#include "drawing/ownpictures.h"
#include "model/accessiblenames.h"
#include "platform/checkbox.h"
#include "platform/drawgrid.h"
#include "platform/gridaccessible.h"
#include "platform/image.h"
#include "platform/messagebox.h"
#include "platform/palette.h"
#include "platform/popupmenu.h"
#include "platform/spinedit.h"
#include "platform/windowaccessible.h"

namespace pairlark {

namespace {

constexpr int kPaletteSide = 5;
constexpr int kMinSide = 2;
constexpr int kMaxSide = 5;
constexpr int kPaletteFontSize = 10;

// Asked for each time: the language is chosen after static initialisation.
QString GridHint() { return QCoreApplication::translate("pairlark::TdlgSetup", "Click a color to change it"); }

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
    surface->fill(img->palette().color(QPalette::Window));
    QPainter p(surface);
    draw(p, img->size());
}

// A black double-headed arrow along the longer side of the picture.
void DrawArrow(QPainter& p, QSize size)
{
    const bool across = size.width() >= size.height();
    const int length = across ? size.width() : size.height();
    const int breadth = across ? size.height() : size.width();
    const qreal mid = breadth / 2.0;
    const qreal head = breadth / 2.0 + 0.5;
    if (!across) {
        p.translate(size.width(), 0);
        p.rotate(90);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRect(QRectF(head, mid - 0.5, length - 2 * head, 1.0));
    p.drawPolygon(QPolygonF({QPointF(0, mid), QPointF(head + 1, 0), QPointF(head + 1, breadth)}));
    p.drawPolygon(
        QPolygonF({QPointF(length, mid), QPointF(length - head - 1, 0), QPointF(length - head - 1, breadth)}));
}

// Five colour swatches, the label of the colours box.
void DrawSwatches(QPainter& p, QSize size)
{
    const QColor colours[] = {Qt::cyan, Qt::red, Qt::green, Qt::blue, Qt::magenta};
    const qreal step = (size.width() - 2.0) / 5;
    for (int i = 0; i < 5; ++i) {
        const QRectF r(2 + i * step, 2, step - 2, size.height() - 4);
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
    cb->setAccessibleName(name);
    if (bold)
        cb->setFont(MakeFont(kGameFontFamily, 16, true));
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

int PaletteGridSize(int cellSize, int gridLineWidth) { return 6 * gridLineWidth + 5 * cellSize + 2; }

TdlgSetup::TdlgSetup(GameSettings& settings, PictureSet& pictures, QWidget* parent)
    : QDialog(parent)
    , settings_(settings)
    , pictures_(pictures)
{
    SetUpDialogFrame(this, QCoreApplication::translate("pairlark::TdlgSetup", "Pairlark Setup"), QSize(434, 292));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);

    grpGridSize = new QGroupBox(QCoreApplication::translate("pairlark::TdlgSetup", "Grid size"), this);
    grpGridSize->setGeometry(8, 8, 281, 241);

    grdPalette = new TDrawGrid(grpGridSize);
    grdPalette->setGeometry(28, 20, 169, 169);
    grdPalette->SetDefaultCellSize(40, 40);
    grdPalette->SetColCount(4);
    grdPalette->SetRowCount(4);
    grdPalette->DefaultDrawing = true;
    grdPalette->EnterPresses = false;  // Enter is the OK button's
    grdPalette->setToolTip(GridHint());
    // True of colours, pictures, letters and numbers alike.
    grdPalette->setAccessibleName(
        QCoreApplication::translate("pairlark::TdlgSetup", "The items as the board shows them"));
    grdPalette->OnDrawCell = [this](int c, int r, const TRect& rect) { grdPaletteDrawCell(c, r, rect); };
    grdPalette->OnClick = [this] { grdPaletteClick(); };
    grdPalette->OnMouseDown = [this](Qt::MouseButton, QPoint pos) { grdPaletteMouseDown(pos); };
    // A screen reader hears each item as the board would show it.
    grdPalette->OnCellName = [this](int c, int r) {
        const int n = c * kPaletteSide + r;
        GameSettings shown;
        shown.Shown = content_.Kinds();
        shown.Palette = EditPalette;
        shown.PaletteStyles = EditStyles;
        return ItemName(n, shown, pictures_.Pictures[size_t(n)].Present(), pictures_.OwnNames[size_t(n)]);
    };
    // A photo dropped on an item becomes its picture.
    grdPalette->setAcceptDrops(true);
    grdPalette->installEventFilter(this);

    // The arrows lie under the spin edits, which sit across their middles.
    imgColumnsArrow = MakeImage(grpGridSize, {32, 208, 161, 11});
    PaintPicture(imgColumnsArrow, DrawArrow);
    seColumns = MakeSpinEdit(
        grpGridSize, {84, 199, 57, 29},
        QCoreApplication::translate("pairlark::TdlgSetup", "Selects how many squares wide the board will be"),
        QCoreApplication::translate("pairlark::TdlgSetup", "Columns"));
    imgRowsArrow = MakeImage(grpGridSize, {232, 24, 11, 161});
    PaintPicture(imgRowsArrow, DrawArrow);
    seRows = MakeSpinEdit(
        grpGridSize, {209, 90, 57, 29},
        QCoreApplication::translate("pairlark::TdlgSetup", "Selects how many squares high the board will be"),
        QCoreApplication::translate("pairlark::TdlgSetup", "Rows"));

    btnOK = MakeOkButton(this, QRect(310, 184, 107, 41));
    btnOK->setAccessibleName(QCoreApplication::translate("pairlark::TdlgSetup", "OK"));
    btnCancel = new QPushButton(CancelGlyph(), QCoreApplication::translate("pairlark::TdlgSetup", "Cancel"), this);
    btnCancel->setGeometry(310, 240, 107, 41);
    btnCancel->setIconSize(QSize(kDialogGlyphSize, kDialogGlyphSize));
    btnCancel->setAccessibleName(QCoreApplication::translate("pairlark::TdlgSetup", "Cancel"));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    grpSearchFor = new QGroupBox(QCoreApplication::translate("pairlark::TdlgSetup", "Search for"), this);
    grpSearchFor->setGeometry(296, 8, 129, 153);
    grpSearchFor->setToolTip(
        QCoreApplication::translate("pairlark::TdlgSetup", "Check the thing(s) you want to search for"));
    const QString colorsHint =
        QCoreApplication::translate("pairlark::TdlgSetup", "Click here to turn colors on or off");
    const QString picturesHint =
        QCoreApplication::translate("pairlark::TdlgSetup", "Click here to turn pictures on or off");
    imgColors = MakeImage(grpSearchFor, {32, 24, 89, 17});
    PaintPicture(imgColors, DrawSwatches);
    imgColors->setToolTip(colorsHint);
    imgColors->setAccessibleName(QCoreApplication::translate("pairlark::TdlgSetup", "Colors"));
    imgColors->OnClick = [this] { content_.Flip(ItemKind::Colors); };
    for (int k = 0; k < 4; ++k) {
        imgPictures[size_t(k)] = MakeImage(grpSearchFor, {32 + 23 * k, 52, 22, 22});
        imgPictures[size_t(k)]->setToolTip(picturesHint);
        imgPictures[size_t(k)]->setAccessibleName(QCoreApplication::translate("pairlark::TdlgSetup", "Pictures"));
        imgPictures[size_t(k)]->OnClick = [this] { content_.Flip(ItemKind::Pictures); };
    }
    cbColors = MakeCheckBox(grpSearchFor, QString(), {10, 24, 15, 17}, colorsHint,
                            QCoreApplication::translate("pairlark::TdlgSetup", "Colors"));
    cbColors->setChecked(true);
    cbPictures = MakeCheckBox(grpSearchFor, QString(), {10, 56, 15, 17}, picturesHint,
                              QCoreApplication::translate("pairlark::TdlgSetup", "Pictures"));
    cbLetters = MakeCheckBox(grpSearchFor, QStringLiteral(" A,B,C,D..."), {10, 88, 97, 17},
                             QCoreApplication::translate("pairlark::TdlgSetup", "Click here to turn letters on or off"),
                             QCoreApplication::translate("pairlark::TdlgSetup", "Letters"), true);
    cbNumbers = MakeCheckBox(grpSearchFor, QStringLiteral(" 1,2,3,4..."), {10, 120, 97, 17},
                             QCoreApplication::translate("pairlark::TdlgSetup", "Click here to turn numbers on or off"),
                             QCoreApplication::translate("pairlark::TdlgSetup", "Numbers"), true);
    // Alt+S. The other boxes have none: two have no caption, and the samples
    // of letters and numbers would show one letter or digit unlike the rest.
    cbMustWin = MakeCheckBox(
        this, QCoreApplication::translate("pairlark::TdlgSetup", "&Stop game if best score can't be beat"),
        {16, 264, 249, 17},
        QCoreApplication::translate("pairlark::TdlgSetup", "If you check this, you have to beat the best score or "
                                                           "else you'll get shut down!"),
        QCoreApplication::translate("pairlark::TdlgSetup", "Stop game if best score can't be beat"));

    // The boxes show the content switches; a click on one runs its rule.
    // A screen reader hears the box it turned and says its state; the boxes
    // the rule turned with it are told after it, on the same box.
    for (ItemKind box : {ItemKind::Colors, ItemKind::Pictures, ItemKind::Letters, ItemKind::Numbers})
        connect(BoxOf(box), &QCheckBox::toggled, this, [this, box](bool on) {
            QStringList others;
            alsoTurned_ = &others;
            turning_ = box;
            content_.Set(box, on);
            alsoTurned_ = nullptr;
            if (!others.isEmpty())
                AnnounceOnWidget(BoxOf(box), others.join(QLatin1Char(' ')));
        });
    content_.OnBoxChanged = [this](ItemKind box, bool on) {
        const QSignalBlocker quiet(BoxOf(box));
        BoxOf(box)->setChecked(on);
        if (alsoTurned_ && box != turning_)
            *alsoTurned_ << (on ? QCoreApplication::translate("pairlark::TdlgSetup", "%1: on.",
                                                              "a check box turned too")
                                : QCoreApplication::translate("pairlark::TdlgSetup", "%1: off.",
                                                              "a check box turned too"))
                                .arg(BoxOf(box)->accessibleName());
    };
    content_.OnKindsMoved = [this] { ContentChanged(); };

    puColor = new QMenu(this);
    UseGamePalette(puColor);  // a window of its own: it takes nothing from the dialog
    menuColor = puColor->addAction(QCoreApplication::translate("pairlark::TdlgSetup", "Color..."));
    menuSeparator = puColor->addSeparator();
    menuSolid = puColor->addAction(QCoreApplication::translate("pairlark::TdlgSetup", "Solid"));
    menuHatch = puColor->addAction(QCoreApplication::translate("pairlark::TdlgSetup", "Hatch"));
    auto* fills = new QActionGroup(puColor);
    fills->setExclusive(true);
    for (QAction* a : {menuSolid, menuHatch}) {
        a->setCheckable(true);
        fills->addAction(a);
    }
    menuSolid->setChecked(true);
    connect(menuColor, &QAction::triggered, this, [this] { menuColorClick(); });
    connect(menuSolid, &QAction::triggered, this, [this] { menuSolidClick(); });
    connect(menuHatch, &QAction::triggered, this, [this] { menuHatchClick(); });

    setTabOrder(grdPalette, seColumns);
    setTabOrder(seColumns, seRows);
    setTabOrder(seRows, btnOK);
    setTabOrder(btnOK, btnCancel);
    setTabOrder(btnCancel, cbColors);
    setTabOrder(cbColors, cbPictures);
    setTabOrder(cbPictures, cbLetters);
    setTabOrder(cbLetters, cbNumbers);
    setTabOrder(cbNumbers, cbMustWin);
    grdPalette->setFocus();

    // FormCreate: the grid's size as laid out.
    designGridHeight_ = static_cast<int16_t>(grdPalette->height());
    designGridWidth_ = static_cast<int16_t>(grdPalette->width());
}

TdlgSetup::~TdlgSetup()
{
    // Never closed by OK or Cancel: the folder gets back what it held, and
    // the set, which may be gone by now, is left alone.
    RestoreFiles();
    grdPalette->removeEventFilter(this);
    // Hiding on the way out moves the focus, and the grid would draw its
    // current cell through this dialog, by then half gone.
    grdPalette->OnDrawCell = nullptr;
    grdPalette->OnClick = nullptr;
    grdPalette->OnMouseDown = nullptr;
    grdPalette->OnCellName = nullptr;
    content_.OnBoxChanged = nullptr;
    content_.OnKindsMoved = nullptr;
}

QCheckBox* TdlgSetup::BoxOf(ItemKind box) const
{
    switch (box) {
    case ItemKind::Colors: return cbColors;
    case ItemKind::Numbers: return cbNumbers;
    case ItemKind::Letters: return cbLetters;
    case ItemKind::Pictures: break;
    }
    return cbPictures;
}

void TdlgSetup::showEvent(QShowEvent* e)
{
    // The spin edits' large font is given when the dialog is first shown: a
    // spin edit lays its number out anew in it, and nothing needs that font
    // before.
    if (!seColumns->font().bold())
        for (TSpinEdit* se : {seColumns, seRows})
            se->setFont(MakeFont(kGameFontFamily, 16, true));
    CentreOnScreen(this);
    QDialog::showEvent(e);
    FormActivate();
}

void TdlgSetup::FormActivate()
{
    EditPalette = settings_.Palette;
    EditStyles = settings_.PaletteStyles;

    grdPalette->SetColCount(kPaletteSide);
    grdPalette->SetRowCount(kPaletteSide);
    const int g = grdPalette->GridLineWidth();
    const int h = PaletteCellSize(designGridHeight_, g);
    const int w = PaletteCellSize(designGridWidth_, g);
    grdPalette->resize(PaletteGridSize(w, g), PaletteGridSize(h, g));
    for (int i = 0; i < kPaletteSide; ++i) {
        grdPalette->SetRowHeight(i, h);
        grdPalette->SetColWidth(i, w);
    }

    for (TSpinEdit* se : {seColumns, seRows})
        se->setRange(kMinSide, kMaxSide);
    seColumns->setValue(settings_.LastCol + 1);
    seRows->setValue(settings_.LastRow + 1);

    // Each box that changes runs its rule, which may move the others; what
    // the file held is thereby brought into line.
    for (ItemKind kind : {ItemKind::Numbers, ItemKind::Letters, ItemKind::Colors, ItemKind::Pictures})
        content_.Set(kind, settings_.Shown.Has(kind));
    cbMustWin->setChecked(settings_.MustWin);
    content_.CaptureKinds();

    DrawPreviews();
    grdPalette->Repaint();
}

void TdlgSetup::DrawPreviews()
{
    for (int k = 0; k < 4; ++k) {
        TImage* img = imgPictures[size_t(k)];
        TCanvas& c = img->Canvas();
        // Drawn onto the white an image is made with, which a picture
        // dropped in the place of another would otherwise be laid over.
        img->Canvas().Surface()->fill(Qt::white);
        DrawTransparent(c, pictures_.Masks[size_t(k)], pictures_.Pictures[size_t(k)], c.ClipRect());
        img->update();
    }
}

void TdlgSetup::ContentChanged()
{
    grdPalette->Repaint();
    grdPalette->setToolTip(content_.On(ItemKind::Colors) ? GridHint() : QString());
}

void TdlgSetup::grdPaletteDrawCell(int col, int row, const TRect& rect)
{
    TCanvas& c = grdPalette->Canvas;
    c.Font.Name = kGameFontFamily;
    c.Font.Size = kPaletteFontSize;
    c.Font.Bold = true;
    const ItemContent content{content_.Kinds(), &EditPalette, &EditStyles};
    DrawItem(c, rect, col * kPaletteSide + row, content, pictures_, PictureFit::Whole);
}

void TdlgSetup::grdPaletteMouseDown(QPoint pos)
{
    const QPoint screen = grdPalette->mapToGlobal(pos);
    PopupPoint = QPoint(int16_t(screen.x()), int16_t(screen.y()));
    mouseOpens_ = true;
}

void TdlgSetup::grdPaletteClick()
{
    if (!content_.On(ItemKind::Colors))
        return;
    const int n = grdPalette->Col() * kPaletteSide + grdPalette->Row();
    if (EditStyles[size_t(n)] == bsSolid)
        menuSolid->setChecked(true);
    else
        menuHatch->setChecked(true);
    // Opened by the keyboard, under the item it acts on; named after it, so
    // that a screen reader says which item the menu is for (the menu takes
    // the focus before the item is heard).
    const int col = grdPalette->Col(), row = grdPalette->Row();
    const QPoint at = std::exchange(mouseOpens_, false)
                          ? PopupPoint
                          : grdPalette->mapToGlobal(grdPalette->AccessibleCellRect(col, row).bottomLeft());
    const QString item = grdPalette->AccessibleCellName(col, row);
    puColor->setTitle(item);
    puColor->setAccessibleName(item);
    if (!GridNewsListened()) {
        PopupMenu(*puColor, at);
        return;
    }
    // Orca 43 hears of a popup menu only its item: Qt 6.4 leaves a popup out
    // of its parent's children, and Orca reads no menu above an item whose
    // parent does not list it. The square says first that a menu comes, and
    // the menu opens once that is told.
    AnnounceOnGrid(grdPalette, QCoreApplication::translate("pairlark::TdlgSetup", "Menu.",
                                                           "told on a palette item just before its menu opens"));
    AfterGridNews(grdPalette, this, [this, at] {
        if (isVisible() && grdPalette->hasFocus())
            PopupMenu(*puColor, at);
        // Back on the item, Where Am I does not say "Menu." again.
        ForgetGridNews(grdPalette);
    });
}

void TdlgSetup::EditSwatchColor(int col, int row)
{
    const int n = col * kPaletteSide + row;
    ColorDialog.Color = EditPalette[size_t(n)];
    if (!ColorDialog.Execute(this))
        return;
    EditPalette[size_t(n)] = ColorDialog.Color;
    // The grid draws its current cell again when the focus comes back from
    // the chooser; drawn here too, for a chooser that never took the focus.
    grdPalette->RepaintCell(col, row);
}

void TdlgSetup::menuColorClick() { EditSwatchColor(grdPalette->Col(), grdPalette->Row()); }

void TdlgSetup::SetCurrentStyle(uint8_t style)
{
    EditStyles[size_t(grdPalette->Col() * kPaletteSide + grdPalette->Row())] = style;
    grdPalette->Repaint();
}

void TdlgSetup::menuSolidClick()
{
    menuSolid->setChecked(true);
    SetCurrentStyle(bsSolid);
}

void TdlgSetup::menuHatchClick()
{
    menuHatch->setChecked(true);
    SetCurrentStyle(bsBDiagonal);
}

void TdlgSetup::OKBtnClick()
{
    settings_.LastCol = int16_t(seColumns->value() - 1);
    settings_.LastRow = int16_t(seRows->value() - 1);
    settings_.Shown = content_.Kinds();
    settings_.MustWin = cbMustWin->isChecked();
    settings_.Palette = EditPalette;
    settings_.PaletteStyles = EditStyles;
}

void TdlgSetup::accept()
{
    OKBtnClick();
    KeepDrops();
    QDialog::accept();
}

void TdlgSetup::reject()
{
    UndoDrops();
    QDialog::reject();
}

bool TdlgSetup::eventFilter(QObject* watched, QEvent* e)
{
    if (watched != grdPalette)
        return QDialog::eventFilter(watched, e);
    switch (e->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // Anything may be dropped: what is not a picture is told so.
        auto* drag = static_cast<QDropEvent*>(e);
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(e);
        drop->acceptProposedAction();
        if (const QMimeData* data = drop->mimeData())
            grdPaletteDrop(*data, drop->position().toPoint());
        return true;
    }
    default: return QDialog::eventFilter(watched, e);
    }
}

bool TdlgSetup::grdPaletteDrop(const QMimeData& data, QPoint pos)
{
    int col = 0, row = 0;
    if (!grdPalette->MouseToCell(pos, col, row) || col < 0 || row < 0 || col >= kPaletteSide || row >= kPaletteSide)
        return false;
    const QList<QUrl> urls = data.urls();
    if (urls.isEmpty() || !urls.first().isLocalFile()) {
        MessageDlg(QCoreApplication::translate("pairlark::TdlgSetup",
                                               "Only a picture file can be dropped here: a photo or a drawing, "
                                               "such as a PNG, JPEG or BMP file."),
                   TMsgDlgType::Error, TMsgDlgButtons::Ok);
        return false;
    }
    return DropPicture(col * kPaletteSide + row, urls.first().toLocalFile());
}

bool TdlgSetup::DropPicture(int item, const QString& fileName)
{
    const QString folder = pictures_.PlayerFolder;
    const auto fail = [](const QString& text) {
        MessageDlg(text, TMsgDlgType::Error, TMsgDlgButtons::Ok);
        return false;
    };
    if (folder.isEmpty())
        return fail(QCoreApplication::translate("pairlark::TdlgSetup",
                                                "This copy of the game runs from its own folder and has no folder "
                                                "for pictures of your own."));
    // Kept at the double size, so that it is sharp on a dense screen too.
    const QSize box = OwnPictureBox(pictures_, item);
    QImage picture;
    bool alpha = false;
    if (!QFileInfo(fileName).isFile() || ReadOwnImageFile(fileName, box * 2, picture, alpha))
        return fail(QCoreApplication::translate("pairlark::TdlgSetup",
                                                "%1 is not a picture the game can read. Drop a photo or a "
                                                "drawing, such as a PNG, JPEG or BMP file.",
                                                "%1 is a file name")
                        .arg(QFileInfo(fileName).fileName()));
    const QString cannotSave =
        QCoreApplication::translate("pairlark::TdlgSetup", "The picture cannot be saved in the folder %1.",
                                    "%1 is a folder")
            .arg(QDir::toNativeSeparators(folder));
    const QDir dir(folder);
    if (!QDir().mkpath(folder))
        return fail(cannotSave);
    // What the folder held for the item waits beside it until OK or Cancel.
    if (!aside_) {
        dropFolder_ = folder;
        aside_ = std::make_unique<QTemporaryDir>(dir.filePath(QStringLiteral(".setup-XXXXXX")));
        if (!aside_->isValid()) {
            aside_.reset();
            return fail(cannotSave);
        }
    }
    auto it = std::find_if(dropped_.begin(), dropped_.end(), [item](const DroppedItem& d) { return d.item == item; });
    if (it == dropped_.end()) {
        DroppedItem d;
        d.item = item;
        d.picture = pictures_.Pictures[size_t(item)];
        d.mask = pictures_.Masks[size_t(item)];
        d.file = pictures_.OwnFiles[size_t(item)];
        d.name = pictures_.OwnNames[size_t(item)];
        dropped_.push_back(std::move(d));
        it = dropped_.end() - 1;
        for (const QString& f : OwnItemFiles(dir, item)) {
            if (!QFile::rename(dir.filePath(f), QDir(aside_->path()).filePath(f)))
                return fail(cannotSave);
            it->movedAside << f;
        }
    } else if (!it->written.isEmpty()) {
        QFile::remove(dir.filePath(it->written));
        it->written.clear();
    }
    const QString name = OwnFileNameFor(item, fileName);
    if (!picture.save(dir.filePath(name), "PNG"))
        return fail(cannotSave);
    it->written = name;
    if (auto err = LoadOwnPicture(pictures_, item, name, box))
        return fail(*err);
    // Shown at once: a picture dropped while pictures are off turns them on,
    // by the same rule as the box.
    if (!content_.On(ItemKind::Pictures))
        content_.Set(ItemKind::Pictures, true);
    DrawPreviews();
    grdPalette->Repaint();
    return true;
}

void TdlgSetup::KeepDrops()
{
    dropped_.clear();
    aside_.reset();  // the files the drops replaced
}

void TdlgSetup::RestoreFiles()
{
    const QDir dir(dropFolder_);
    for (auto d = dropped_.rbegin(); d != dropped_.rend(); ++d) {
        if (!d->written.isEmpty())
            QFile::remove(dir.filePath(d->written));
        for (const QString& f : d->movedAside)
            QFile::rename(QDir(aside_->path()).filePath(f), dir.filePath(f));
    }
}

void TdlgSetup::UndoDrops()
{
    if (dropped_.empty())
        return;
    RestoreFiles();
    for (auto d = dropped_.rbegin(); d != dropped_.rend(); ++d) {
        pictures_.Pictures[size_t(d->item)] = d->picture;
        pictures_.Masks[size_t(d->item)] = d->mask;
        pictures_.OwnFiles[size_t(d->item)] = d->file;
        pictures_.OwnNames[size_t(d->item)] = d->name;
    }
    dropped_.clear();
    aside_.reset();
    DrawPreviews();
    grdPalette->Repaint();
}

}  // namespace pairlark
