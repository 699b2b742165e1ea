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

#include "drawing/pictureset.h"
#include "model/contentrules.h"
#include "model/gamesettings.h"
#include "platform/canvas.h"
#include "platform/colordialog.h"

class QAction;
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
    TdlgSetup(GameSettings& settings, const PictureSet& pictures, QWidget* parent = nullptr);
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
    bool mouseOpens_ = false;
    QStringList* alsoTurned_ = nullptr;  // while a box's rule runs: what it turned besides
    ContentBox turning_{};  // the box the player turned  // a press of the mouse opens the next menu, at PopupPoint

    int16_t DesignGridWidth() const { return designGridWidth_; }
    int16_t DesignGridHeight() const { return designGridHeight_; }
    uint8_t ContentMask() const { return content_.Mask(); }
    uint8_t ContentMaskAtOpen() const { return content_.MaskAtOpen; }

    void FormActivate();
    void grdPaletteDrawCell(int col, int row, const TRect& rect);
    void grdPaletteMouseDown(QPoint pos);
    void grdPaletteClick();
    void EditSwatchColor(int col, int row);
    void menuColorClick();
    void menuSolidClick();
    void menuHatchClick();
    void OKBtnClick();

    // OK copies the choices, then closes with QDialog::Accepted; everything
    // else closes with QDialog::Rejected and copies nothing.
    void accept() override;

protected:
    void showEvent(QShowEvent* e) override;

private:
    QCheckBox* BoxOf(ContentBox box) const;
    void ContentChanged();
    void SetCurrentStyle(uint8_t style);

    GameSettings& settings_;
    const PictureSet& pictures_;
    ContentSwitches content_;
    int16_t designGridWidth_ = 0;
    int16_t designGridHeight_ = 0;
};

}  // namespace pairlark
