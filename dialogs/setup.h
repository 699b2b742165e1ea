// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The setup dialog: board size, the kinds of item shown, the colour and fill
// of each item, and the stop rule. It works on copies and writes them into
// the game settings only when confirmed with OK.

#include <QDialog>
#include <QPoint>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "drawing/pictureset.h"
#include "model/contentrules.h"
#include "model/gamesettings.h"
#include "platform/canvas.h"
#include "platform/colordialog.h"

class QAction;
class QMimeData;
class QTemporaryDir;
class QCheckBox;
class QGroupBox;
class QMenu;
class QPushButton;

namespace pairlark {

class TDrawGrid;
class TImage;
class TSpinEdit;

// Cell side of the 5 x 5 palette for a grid designed `designSize` pixels
// wide or high: Round((designSize - 6 g) / 5) - 1, ties to even.
int PaletteCellSize(int designSize, int gridLineWidth);
// The grid's side that holds five such cells.
int PaletteGridSize(int cellSize, int gridLineWidth);

class TdlgSetup : public QDialog {
public:
    // A picture file dropped on the palette goes into the pictures' player's
    // folder and into the set at once; Cancel takes it out of both again.
    TdlgSetup(GameSettings& settings, PictureSet& pictures, QWidget* parent = nullptr);
    ~TdlgSetup() override;

    QGroupBox* grpGridSize;
    TDrawGrid* grdPalette;
    TImage* imgColumnsArrow;
    TSpinEdit* seColumns;
    TImage* imgRowsArrow;
    TSpinEdit* seRows;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QGroupBox* grpSearchFor;
    TImage* imgColors;
    std::array<TImage*, 4> imgPictures;
    QCheckBox* cbColors;
    QCheckBox* cbPictures;
    QCheckBox* cbLetters;
    QCheckBox* cbNumbers;
    QCheckBox* cbMustWin;
    TColorDialog ColorDialog;
    QMenu* puColor;
    QAction* menuColor;
    QAction* menuSeparator;
    QAction* menuSolid;
    QAction* menuHatch;

    // Working copies of the palette, indexed by item.
    std::array<TColor, kMaxItems> EditPalette{};
    std::array<uint8_t, kMaxItems> EditStyles{};
    // Screen position of the last press on the palette grid.
    QPoint PopupPoint{200, 200};
    // A press of the mouse opens the next menu at PopupPoint; a key, at the
    // current item.
    bool mouseOpens_ = false;
    // While a box's rule runs: what it turned besides the box the player
    // turned (turning_), for the screen reader.
    QStringList* alsoTurned_ = nullptr;
    ItemKind turning_{};

    int16_t DesignGridWidth() const { return designGridWidth_; }
    int16_t DesignGridHeight() const { return designGridHeight_; }
    ItemKinds ContentKinds() const { return content_.Kinds(); }
    ItemKinds ContentKindsAtOpen() const { return content_.KindsAtOpen; }

    void FormActivate();
    void grdPaletteDrawCell(int col, int row, const TRect& rect);
    void grdPaletteMouseDown(QPoint pos);
    void grdPaletteClick();
    void EditSwatchColor(int col, int row);
    void menuColorClick();
    void menuSolidClick();
    void menuHatchClick();
    void OKBtnClick();
    // A file dropped at pos on the palette: an image becomes the picture of
    // the item there; anything else is refused with a message. Whether the
    // picture changed.
    bool grdPaletteDrop(const QMimeData& data, QPoint pos);

    // OK copies the choices and keeps the pictures dropped, then closes with
    // QDialog::Accepted; everything else closes with QDialog::Rejected,
    // copies nothing and puts back the pictures as they were.
    void accept() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QCheckBox* BoxOf(ItemKind box) const;
    void ContentChanged();
    void SetCurrentStyle(uint8_t style);

    void DrawPreviews();
    bool DropPicture(int item, const QString& fileName);
    void KeepDrops();
    void UndoDrops();
    void RestoreFiles();

    GameSettings& settings_;
    PictureSet& pictures_;
    // What a drop replaced, for Cancel to put back: the item as the set held
    // it, the files it moved aside and the file it wrote.
    struct DroppedItem {
        int item = 0;
        TBitmap picture, mask;
        QString file, name;
        QStringList movedAside;
        QString written;
    };
    std::vector<DroppedItem> dropped_;
    std::unique_ptr<QTemporaryDir> aside_;
    QString dropFolder_;  // the folder the drops went into
    ContentSwitches content_;
    int16_t designGridWidth_ = 0;
    int16_t designGridHeight_ = 0;
};

}  // namespace pairlark
