// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid of cells drawn entirely by its owner onto a surface that persists
// between paints, so a cell is never erased before its owner draws it.

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <vector>

#include "platform/canvas.h"
#include "platform/gridaccessible.h"

namespace pairlark {

// Keys: the arrows, Home, End, Page Up and Page Down move the current cell
// and raise the selection, then the click; with Ctrl they only move it.
// Space and Enter raise the selection of the current cell and the click,
// as a press on it and its release do.
class TDrawGrid : public QWidget, public TAccessibleGrid {
public:
    explicit TDrawGrid(QWidget* parent = nullptr);

    // Called for each cell to paint, with its rectangle in canvas coordinates.
    std::function<void(int col, int row, const TRect& rect)> OnDrawCell;
    // Called before the current cell moves; clearing canSelect keeps it.
    std::function<void(int col, int row, bool& canSelect)> OnSelectCell;
    // What a screen reader says for a cell.
    std::function<QString(int col, int row)> OnCellName;
    // What a screen reader says of every cell besides its name, when asked
    // where the player is: the cell's row and column it says itself.
    QString CellDescription;
    // After a press of the left button on a cell and its release, whenever
    // the keyboard moves the current cell (but for a move with Ctrl), and
    // after Space or Enter.
    std::function<void()> OnClick;
    // Any button pressed on the grid, after the press has made its cell
    // current; the position is in the grid's own coordinates.
    std::function<void(Qt::MouseButton button, QPoint pos)> OnMouseDown;

    // The grid's own painting of a cell: its background before OnDrawCell
    // and, while the grid has the focus, a focus frame over the current
    // cell after it. Off, every pixel of a cell is left to OnDrawCell.
    bool DefaultDrawing = false;
    // Off, Enter is left to the window (its default button) instead of
    // pressing the current cell.
    bool EnterPresses = true;

    TCanvas Canvas;

    int ColCount() const { return int(colWidths_.size()); }
    int RowCount() const { return int(rowHeights_.size()); }
    // Shrinking moves the current cell onto the grid and raises the selection.
    void SetColCount(int n);
    void SetRowCount(int n);
    void SetColWidth(int col, int w);
    void SetRowHeight(int row, int h);
    void SetDefaultCellSize(int w, int h);
    int GridLineWidth() const { return 1; }
    int Col() const { return col_; }
    // Everything the grid shows is drawn this many times its size: the cells
    // keep their sizes and their owner draws them in those units, the widget
    // is sized by its owner. The border stays one unit wide.
    void SetZoom(qreal zoom);
    qreal Zoom() const { return zoom_; }
    int Row() const { return row_; }

    TRect CellRect(int col, int row) const;
    // The cell under a point of the widget, or false outside every cell.
    bool MouseToCell(QPoint pos, int& col, int& row) const;

    // Has a screen reader say `text` on the current cell, while the grid has
    // the focus.
    void Announce(const QString& text) { AnnounceOnGrid(this, text); }
    // Runs `then` once what was announced has been told (AfterGridNews).
    void AfterNews(QObject* context, std::function<void()> then) { AfterGridNews(this, context, std::move(then)); }

    // Draws the whole grid at once.
    void Repaint();
    // Draws one cell at once.
    void RepaintCell(int col, int row);

    // Persistent surface (client area, inside the border).
    const QImage& Surface() const { return surface_; }

    int AccessibleColCount() const override { return ColCount(); }
    int AccessibleRowCount() const override { return RowCount(); }
    QString AccessibleCellName(int col, int row) const override;
    QString AccessibleCellDescription(int col, int row) const override;
    QRect AccessibleCellRect(int col, int row) const override;
    bool AccessibleCurrentCell(int& col, int& row) const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    static constexpr int kBorder = 1;
    static constexpr TColor kLineColor = 0x00C0C0C0;
    static constexpr TColor kColor = 0x00FFFFFF;

    void ResizeSurface();
    // Lines and every cell, onto whatever the surface holds.
    void DrawWhole();
    // The lines between cells and the background beyond them.
    void PaintLines(QPainter& p);
    void DrawCell(int col, int row, const TRect& cell);
    void DrawCells(const QRegion& region);
    bool TrySelect(int col, int row);
    void MoveCurrent(int col, int row);
    void ShowOnScreen(const QRect& clientRect);
    // With DefaultDrawing off, a frame around the current cell over the lines
    // beside it, on the screen only: shown after a move of the keys while the
    // grid has the focus, whatever the cell then shows; gone after a press of
    // the mouse or the focus going elsewhere.
    void ShowKeyMarker(bool shown);
    // Where the frame lies, in the grid's own coordinates.
    QRegion KeyMarkerRegion() const;
    // A rectangle of the cells' units in the grid's own coordinates.
    QRect ToWidget(const QRect& cells) const;
    // The surface's size in the cells' units, a part cell rounded up.
    QSize SurfaceCellSize() const;
    // The frame's width and its dashes grow with the zoom.
    int MarkerWidth() const;

    QImage surface_;
    std::vector<int> colWidths_;
    std::vector<int> rowHeights_;
    qreal zoom_ = 1;
    int defaultColWidth_ = 64;
    int defaultRowHeight_ = 64;
    int col_ = 0;
    int row_ = 0;
    bool clickPending_ = false;  // a left press on a cell awaits its release
    bool drawnWhole_ = false;    // the surface has been drawn whole since it was made
    bool keyMarker_ = false;     // the frame is on the screen
};

}  // namespace pairlark
