// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stringgrid.h"

#include <QPainter>

namespace pairlark {

// Stores a rectangular table of strings and paints it cell by cell. The setters keep every row of
// cells_ as long as colWidths_ and ask for a repaint; CellRect turns those widths and the row
// height into the geometry shared by painting, partial updates and the accessible table.
TStringGrid::TStringGrid(QWidget* parent) : QWidget(parent)
{
    InstallGridAccessibility();
    SetColCount(5);
    SetRowCount(5);
}

// Columns that stay keep their width and text, new ones are 64 wide and empty, and a count below 1
// becomes 1.
void TStringGrid::SetColCount(int n)
{
    colWidths_.resize(size_t(std::max(n, 1)), 64);
    for (auto& row : cells_)
        row.resize(colWidths_.size());
    update();
}

void TStringGrid::SetRowCount(int n)
{
    cells_.resize(size_t(std::max(n, 1)), std::vector<QString>(colWidths_.size()));
    update();
}

void TStringGrid::SetColWidth(int col, int w)
{
    if (col >= 0 && col < ColCount())
        colWidths_[size_t(col)] = w;
    update();
}

void TStringGrid::SetDefaultRowHeight(int h)
{
    rowHeight_ = h;
    update();
}

void TStringGrid::SetCell(int col, int row, const QString& text)
{
    // Positions outside the grid are ignored here, whereas Cell() throws for them.
    if (row >= 0 && row < RowCount() && col >= 0 && col < ColCount()) {
        cells_[size_t(row)][size_t(col)] = text;
        update(CellRect(col, row));
        NotifyGridCellsChanged(this);
    }
}

// Each cell is followed by a one-pixel line: with widths of 64 and height 24, column 2 of row 1
// starts at x = 1 + 65 + 65 = 131 and y = 1 + 25 = 26. The column must exist, as it is not
// checked.
QRect TStringGrid::CellRect(int col, int row) const
{
    int x = kBorder;
    for (int c = 0; c < col; ++c)
        x += colWidths_[size_t(c)] + 1;
    return QRect(x, kBorder + row * (rowHeight_ + 1), colWidths_[size_t(col)], rowHeight_);
}

void TStringGrid::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const QColor face(192, 192, 192), shadow(128, 128, 128);
    p.setFont(font());
    for (int r = 0; r < RowCount(); ++r)
        for (int c = 0; c < ColCount(); ++c) {
            const QRect cell = CellRect(c, r);
            // The line after each cell.
            p.fillRect(QRect(cell.right() + 1, cell.top(), 1, cell.height() + 1), r < fixedRows_ ? Qt::black : face);
            p.fillRect(QRect(cell.left(), cell.bottom() + 1, cell.width() + 1, 1), r < fixedRows_ ? Qt::black : face);
            if (r < fixedRows_) {
                // White top and left edges with grey bottom and right ones make a heading look
                // raised.
                p.fillRect(cell, face);
                p.fillRect(QRect(cell.left(), cell.top(), cell.width(), 1), Qt::white);
                p.fillRect(QRect(cell.left(), cell.top(), 1, cell.height()), Qt::white);
                p.fillRect(QRect(cell.left(), cell.bottom(), cell.width(), 1), shadow);
                p.fillRect(QRect(cell.right(), cell.top(), 1, cell.height()), shadow);
            }
            const QString& text = cells_[size_t(r)][size_t(c)];
            if (text.isEmpty())
                continue;
            p.save();
            p.setClipRect(cell);
            p.setPen(Qt::black);
            // drawText takes the baseline, so the ascent is added to put the top of the text two
            // pixels down.
            p.drawText(cell.left() + 2, cell.top() + 2 + p.fontMetrics().ascent(), text);
            p.restore();
        }
    // The frame comes last, on the outermost pixel that kBorder keeps free of cells at the top and
    // left. A one-pixel pen draws a rectangle one pixel larger than its size, hence the -1.
    p.setPen(shadow);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace pairlark
