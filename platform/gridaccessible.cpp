// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/gridaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace pairlark {

namespace {

std::function<void(QAccessibleEvent*)>& Hook()
{
    static std::function<void(QAccessibleEvent*)> hook;
    return hook;
}

int& Spacing()
{
    static int ms = 150;
    return ms;
}

// Qt passes events on only while a screen reader listens; a test's hook sees them all.
bool Listened() { return bool(Hook()) || QAccessible::isActive(); }

void Tell(QAccessibleEvent* e)
{
    if (Hook())
        Hook()(e);
    else
        QAccessible::updateAccessibility(e);
}

TAccessibleGrid* GridOf(QWidget* w) { return dynamic_cast<TAccessibleGrid*>(w); }

class TGridAccessible;

// One cell, kept for as long as its table; it answers for its column and row
// whatever the grid's size, and is not valid while it lies outside the grid.
class TGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    TGridCellAccessible(QWidget* grid, int col, int row) : grid_(grid), col_(col), row_(row) {}

    bool isValid() const override
    {
        const TAccessibleGrid* g = Grid();
        return g && col_ < g->AccessibleColCount() && row_ < g->AccessibleRowCount();
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || retired_)
            return {};
        switch (t) {
        case QAccessible::Name: return Grid()->AccessibleCellName(col_, row_);
        case QAccessible::Description: return news_.isNull() ? Grid()->AccessibleCellDescription(col_, row_) : news_;
        default: return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = Grid()->AccessibleCellRect(col_, row_);
        return QRect(grid_->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return IsHeader() ? QAccessible::ColumnHeader : QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        if (!grid_->isVisible())
            s.invisible = true;
        int c, r;
        if (!IsHeader() && !retired_ && Grid()->AccessibleCurrentCell(c, r)) {
            // The grid has a current cell: every cell can become it.
            s.selectable = s.focusable = true;
            s.selected = IsCurrent();
            s.focused = s.selected && grid_->hasFocus();
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableCellInterface && !IsHeader())
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return IsCurrent(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return Grid() ? row_ - Grid()->AccessibleHeaderRows() : -1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // What the cell's description says instead of the grid's, until the
    // current cell moves.
    void SetNews(const QString& news) { news_ = news; }
    // Replaced by a new object for the same cell: nameless and unfocused, so
    // that a screen reader does not take the new one for it.
    void Retire() { retired_ = true; }

private:
    TAccessibleGrid* Grid() const { return grid_ ? GridOf(grid_) : nullptr; }
    bool IsHeader() const { return Grid() && row_ < Grid()->AccessibleHeaderRows(); }
    bool IsCurrent() const
    {
        int c, r;
        return Grid() && Grid()->AccessibleCurrentCell(c, r) && c == col_ && r == row_;
    }

    QPointer<QWidget> grid_;
    int col_, row_;
    QString news_;
    bool retired_ = false;
};

class TGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TGridAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Table) {}
    ~TGridAccessible() override
    {
        for (const auto& [at, id] : cells_)
            QAccessible::deleteAccessibleInterface(id.first);
        if (retired_)
            QAccessible::deleteAccessibleInterface(retired_);
    }

    int childCount() const override { return Cols() * Rows(); }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        return Cell(index % Cols(), index / Cols());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (const auto& [at, id] : cells_)
            if (QAccessible::accessibleInterface(id.first) == child && at.first < Cols() && at.second < Rows())
                return at.second * Cols() + at.first;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint p = widget()->mapFromGlobal(QPoint(x, y));
        for (int r = 0; r < Rows(); ++r)
            for (int c = 0; c < Cols(); ++c)
                if (Grid()->AccessibleCellRect(c, r).contains(p))
                    return Cell(c, r);
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        int c, r;
        if (widget()->hasFocus() && Grid()->AccessibleCurrentCell(c, r))
            return Cell(c, r);
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // The table: heading rows are not counted among its rows.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        const int r = row + Headers();
        if (row < 0 || column < 0 || r >= Rows() || column >= Cols())
            return nullptr;
        return Cell(column, r);
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        int c, r;
        if (Grid()->AccessibleCurrentCell(c, r) && c < Cols() && r < Rows())
            return {Cell(c, r)};
        return {};
    }
    QString columnDescription(int column) const override
    {
        return Headers() > 0 && column >= 0 && column < Cols() ? Grid()->AccessibleCellName(column, 0) : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return Cols(); }
    int rowCount() const override { return Rows() - Headers(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QAccessibleInterface* Cell(int col, int row) const
    {
        auto it = cells_.find({col, row});
        if (it == cells_.end()) {
            auto* cell = new TGridCellAccessible(widget(), col, row);
            const QAccessible::Id id = QAccessible::registerAccessibleInterface(cell);
            it = cells_.emplace(std::pair(col, row), std::pair(id, cell->text(QAccessible::Name))).first;
        }
        return QAccessible::accessibleInterface(it->second.first);
    }

    // Announces the cells whose names differ from what was last said; the
    // current cell under the focus says its new name where the player is.
    void CellsChanged()
    {
        int col = -1, row = -1;
        const bool focused = widget()->hasFocus() && Grid()->AccessibleCurrentCell(col, row);
        bool current = false;
        for (auto& [at, entry] : cells_) {
            if (at.first >= Cols() || at.second >= Rows())
                continue;
            const QString name = Grid()->AccessibleCellName(at.first, at.second);
            if (name == entry.second)
                continue;
            entry.second = name;
            QAccessibleEvent e(widget(), QAccessible::NameChanged);
            e.setChild(at.second * Cols() + at.first);
            Tell(&e);
            if (focused && at == std::pair(col, row))
                current = true;
        }
        // Said with the grid's description: Orca says a description equal
        // to the name once more.
        if (current)
            Announce(QString());
    }

    // The current cell, under the focus, comes back as a new object that says
    // `text` as its description, and is focused: Orca speaks it as a new
    // focus, its name and then its description.
    // The object it replaces stays valid for one more round, as Qt's bridge
    // tells it first that it lost the focus.
    void Announce(const QString& text)
    {
        if (Spacing() <= 0 || !Listened()) {
            TellNow(text);
            return;
        }
        if (!text.isEmpty())
            pendingText_ = pendingText_.isEmpty() ? text : pendingText_ + QLatin1Char(' ') + text;
        pending_ = true;
        Schedule();
    }

    // Runs `then` once nothing waits and the spacing since the last telling is over.
    void AfterNews(std::function<void()> then)
    {
        waiting_.push_back(std::move(then));
        Schedule();
    }

    // The seam for tests: the news waiting told, and whoever waits for it run, now.
    void FlushNow()
    {
        TellPending();
        for (auto& then : std::exchange(waiting_, {}))
            then();
    }

    // News waits, or the last telling is too recent for what comes next.
    bool Waits() const
    {
        return Spacing() > 0 && Listened() && (pending_ || (sinceTold_.isValid() && sinceTold_.elapsed() < Spacing()));
    }

    // A focus event on a square: the next telling keeps its distance from it.
    void Told() { sinceTold_.start(); }

    void TellNow(const QString& text)
    {
        int col, row;
        if (!widget()->hasFocus() || !Grid()->AccessibleCurrentCell(col, row) || col >= Cols() || row >= Rows())
            return;
        const auto it = cells_.find({col, row});
        if (it != cells_.end()) {
            if (retired_)
                QAccessible::deleteAccessibleInterface(retired_);
            retired_ = it->second.first;
            static_cast<TGridCellAccessible*>(QAccessible::accessibleInterface(retired_))->Retire();
            cells_.erase(it);
        }
        static_cast<TGridCellAccessible*>(Cell(col, row))->SetNews(text);
        QAccessibleEvent e(widget(), QAccessible::Focus);
        e.setChild(row * Cols() + col);
        Tell(&e);
    }

    void ForgetNews()
    {
        // News of a square the player has left is not told on the next one.
        pending_ = false;
        pendingText_.clear();
        for (const auto& [at, id] : cells_)
            if (auto* cell = static_cast<TGridCellAccessible*>(QAccessible::accessibleInterface(id.first)))
                cell->SetNews(QString());
    }

private:
    // From the event loop: the news waiting, or else whoever waits for it,
    // once the spacing since the last telling is over.
    void Schedule()
    {
        if (scheduled_ || (!pending_ && waiting_.empty()))
            return;
        const qint64 since = sinceTold_.isValid() ? sinceTold_.elapsed() : Spacing();
        const int wait = (Spacing() <= 0 || since >= Spacing()) ? 0 : int(Spacing() - since);
        scheduled_ = true;
        QTimer::singleShot(wait, widget(), [this] {
            scheduled_ = false;
            if (pending_) {
                TellPending();
                Schedule();
                return;
            }
            if (sinceTold_.isValid() && Spacing() > 0 && sinceTold_.elapsed() < Spacing()) {
                Schedule();
                return;
            }
            for (auto& then : std::exchange(waiting_, {}))
                then();
        });
    }

    void TellPending()
    {
        if (!pending_)
            return;
        pending_ = false;
        TellNow(std::exchange(pendingText_, QString()));
        Told();
    }

    TAccessibleGrid* Grid() const { return GridOf(widget()); }
    int Cols() const { return Grid()->AccessibleColCount(); }
    int Rows() const { return Grid()->AccessibleRowCount(); }
    int Headers() const { return Grid()->AccessibleHeaderRows(); }

    // By column and row: the cell's interface and the name last told.
    mutable std::map<std::pair<int, int>, std::pair<QAccessible::Id, QString>> cells_;
    QAccessible::Id retired_ = 0;  // the last cell replaced by Announce
    bool pending_ = false;         // news waits to be told
    QString pendingText_;          // what it says, joined
    bool scheduled_ = false;
    QElapsedTimer sinceTold_;
    std::vector<std::function<void()>> waiting_;
};

QList<QAccessibleInterface*> TGridCellAccessible::columnHeaderCells() const
{
    QList<QAccessibleInterface*> heads;
    auto* table = dynamic_cast<TGridAccessible*>(parent());
    if (!table || !Grid())
        return heads;
    for (int r = 0; r < Grid()->AccessibleHeaderRows(); ++r)
        heads << table->Cell(col_, r);
    return heads;
}

QAccessibleInterface* Factory(const QString&, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (w && GridOf(w))
        return new TGridAccessible(w);
    return nullptr;
}

// Also while no screen reader listens: Qt then drops the events, and a table
// holds no more than one object for each cell and one replaced.
TGridAccessible* TableOf(QWidget* grid)
{
    if (!grid)
        return nullptr;
    return dynamic_cast<TGridAccessible*>(QAccessible::queryAccessibleInterface(grid));
}

}  // namespace

void SetGridEventHook(std::function<void(QAccessibleEvent*)> hook) { Hook() = std::move(hook); }

bool GridNewsListened() { return Listened(); }

void InstallGridAccessibility()
{
    static const bool installed = (QAccessible::installFactory(&Factory), true);
    (void)installed;
}

void NotifyGridCellsChanged(QWidget* grid)
{
    if (TGridAccessible* t = TableOf(grid))
        t->CellsChanged();
}

void NotifyGridCurrentChanged(QWidget* grid)
{
    TGridAccessible* t = TableOf(grid);
    TAccessibleGrid* g = GridOf(grid);
    int c, r;
    if (!t || !g || !g->AccessibleCurrentCell(c, r))
        return;
    t->ForgetNews();
    const int index = r * g->AccessibleColCount() + c;
    if (grid->hasFocus()) {
        QAccessibleEvent focus(grid, QAccessible::Focus);
        focus.setChild(index);
        Tell(&focus);
        if (Listened())
            t->Told();
    }
    QAccessibleEvent selection(grid, QAccessible::Selection);
    selection.setChild(index);
    Tell(&selection);
}

void AnnounceOnGrid(QWidget* grid, const QString& text)
{
    if (TGridAccessible* t = TableOf(grid))
        t->Announce(text);
}

void AfterGridNews(QWidget* grid, QObject* context, std::function<void()> then)
{
    TGridAccessible* t = TableOf(grid);
    if (t && t->Waits())
        t->AfterNews(std::move(then));
    else
        QMetaObject::invokeMethod(context, std::move(then), Qt::QueuedConnection);
}

void SetGridNewsSpacing(int ms) { Spacing() = ms; }

void ForgetGridNews(QWidget* grid)
{
    if (TGridAccessible* t = TableOf(grid))
        t->ForgetNews();
}

void FlushGridNews(QWidget* grid)
{
    if (TGridAccessible* t = TableOf(grid))
        t->FlushNow();
}

void NotifyGridReset(QWidget* grid)
{
    if (TableOf(grid)) {
        QAccessibleTableModelChangeEvent e(grid, QAccessibleTableModelChangeEvent::ModelReset);
        Tell(&e);
    }
}

}  // namespace pairlark
