// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Grids as tables for screen readers: a grid widget says what its cells
// hold, and the table and cell interfaces here hand that to Qt's
// accessibility bridge (AT-SPI on Linux).

#include <QRect>
#include <QString>
#include <functional>

class QAccessibleEvent;
class QObject;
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
// The current cell whose name changes under the keyboard focus also says its
// new name as an announcement (below): Orca presents no name change of a
// table cell, nor a focus event for the object it already has as its focus.
void NotifyGridCellsChanged(QWidget* grid);
void NotifyGridCurrentChanged(QWidget* grid);
void NotifyGridReset(QWidget* grid);

// Has a screen reader say `text` where the player is: the current cell is
// focused anew with `text` as its description until it moves. Qt 6.4 has no
// announcement event, and Orca 43 fails on the description and name changes
// Qt 6.4 sends. Nothing is said while the grid lacks the focus.
// While a screen reader listens, a telling comes at least the spacing after
// the one before on the same grid (Orca still reads the object a telling
// replaces for a while after its event, and loses both when the next comes
// too soon); news that arrives meanwhile is joined into the one waiting.
void AnnounceOnGrid(QWidget* grid, const QString& text);
// Runs `then` from the event loop once the grid's news waiting has been told
// and the spacing after it is over: what comes next (a box taking the focus)
// does not cut it off. Where nothing waits, it is queued to `context` as a
// call of its own (Qt::QueuedConnection).
void AfterGridNews(QWidget* grid, QObject* context, std::function<void()> then);
// Takes back, unsaid, the news the cells hold as their descriptions (news
// that was for a moment, such as a menu opening).
void ForgetGridNews(QWidget* grid);
// Seams for tests: the spacing in milliseconds (0: every telling at once),
// and telling the news waiting now.
void SetGridNewsSpacing(int ms);
void FlushGridNews(QWidget* grid);

// Whether what the grids tell is heard: a screen reader listens, or a
// test's hook (below) is set.
bool GridNewsListened();

// Seam for tests: every event the grids send goes to `hook` instead of Qt's
// bridge (which drops them while no screen reader listens); empty: to Qt.
void SetGridEventHook(std::function<void(QAccessibleEvent*)> hook);

}  // namespace pairlark
