// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Grids as tables for screen readers: a grid widget says what its cells
// hold, and the table and cell interfaces here hand that to Qt's
// accessibility bridge (AT-SPI on Linux).

#include <QRect>
#include <QString>

class QWidget;

namespace pairlark {

// What a grid widget tells a screen reader. Cells are counted by column and
// row; the first HeaderRows rows are column headings.
class TAccessibleGrid {
public:
    virtual ~TAccessibleGrid() = default;
    virtual int AccessibleColCount() const = 0;
    virtual int AccessibleRowCount() const = 0;  // headings included
    virtual int AccessibleHeaderRows() const { return 0; }
    virtual QString AccessibleCellName(int col, int row) const = 0;
    virtual QString AccessibleCellDescription(int, int) const { return {}; }
    virtual QRect AccessibleCellRect(int col, int row) const = 0;  // widget coordinates
    // The cell the keyboard acts on, if the grid has one.
    virtual bool AccessibleCurrentCell(int&, int&) const { return false; }
};

// Makes every widget that is also a TAccessibleGrid a table; once per run.
void InstallGridAccessibility();

// Tells screen readers of cells whose names may have changed (only those that
// did are announced), of a new current cell, and of a new number of cells.
void NotifyGridCellsChanged(QWidget* grid);
void NotifyGridCurrentChanged(QWidget* grid);
void NotifyGridReset(QWidget* grid);

}  // namespace pairlark
