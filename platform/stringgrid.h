// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A grid of text cells with fixed heading rows, drawn the classic way: text
// two pixels in from each cell's corner, cut at the cell's edges.

#include <QString>
#include <QWidget>
#include <vector>

#include "platform/gridaccessible.h"

namespace pairlark {

// For screen readers a table whose fixed rows are its column headings.
class TStringGrid : public QWidget, public TAccessibleGrid {
public:
    explicit TStringGrid(QWidget* parent = nullptr);

    void SetColCount(int n);
    void SetRowCount(int n);
    int ColCount() const { return int(colWidths_.size()); }
    int RowCount() const { return int(cells_.size()); }
    void SetColWidth(int col, int w);
    int ColWidth(int col) const { return colWidths_.at(size_t(col)); }
    void SetDefaultRowHeight(int h);
    int RowHeight() const { return rowHeight_; }
    void SetFixedRows(int n)
    {
        fixedRows_ = n;
        update();
    }
    void SetCell(int col, int row, const QString& text);
    QString Cell(int col, int row) const { return cells_.at(size_t(row)).at(size_t(col)); }
    QRect CellRect(int col, int row) const;  // in widget coordinates

    int AccessibleColCount() const override { return ColCount(); }
    int AccessibleRowCount() const override { return RowCount(); }
    int AccessibleHeaderRows() const override { return fixedRows_; }
    QString AccessibleCellName(int col, int row) const override { return Cell(col, row); }
    QRect AccessibleCellRect(int col, int row) const override { return CellRect(col, row); }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    static constexpr int kBorder = 1;
    std::vector<int> colWidths_;
    std::vector<std::vector<QString>> cells_;
    int rowHeight_ = 24;
    int fixedRows_ = 1;
};

}  // namespace pairlark
