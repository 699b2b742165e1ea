// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drawgrid.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopeGuard>
#include <cmath>

namespace pairlark {

TDrawGrid::TDrawGrid(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    InstallGridAccessibility();
    colWidths_.assign(5, defaultColWidth_);
    rowHeights_.assign(5, defaultRowHeight_);
    ResizeSurface();
}

void TDrawGrid::SetDefaultCellSize(int w, int h)
{
    defaultColWidth_ = w;
    defaultRowHeight_ = h;
    std::fill(colWidths_.begin(), colWidths_.end(), w);
    std::fill(rowHeights_.begin(), rowHeights_.end(), h);
}

void TDrawGrid::SetColCount(int n)
{
    if (n < 1 || n == ColCount())
        return;
    colWidths_.resize(size_t(n), defaultColWidth_);
    NotifyGridReset(this);
    if (col_ >= n)
        TrySelect(n - 1, row_);
}

void TDrawGrid::SetRowCount(int n)
{
    if (n < 1 || n == RowCount())
        return;
    rowHeights_.resize(size_t(n), defaultRowHeight_);
    NotifyGridReset(this);
    if (row_ >= n)
        TrySelect(col_, n - 1);
}

void TDrawGrid::SetColWidth(int col, int w)
{
    if (col >= 0 && col < ColCount())
        colWidths_[size_t(col)] = w;
}

void TDrawGrid::SetRowHeight(int row, int h)
{
    if (row >= 0 && row < RowCount())
        rowHeights_[size_t(row)] = h;
}

TRect TDrawGrid::CellRect(int col, int row) const
{
    const int g = GridLineWidth();
    int x = 0, y = 0;
    for (int c = 0; c < col; ++c)
        x += colWidths_[size_t(c)] + g;
    for (int r = 0; r < row; ++r)
        y += rowHeights_[size_t(r)] + g;
    return {x, y, x + colWidths_[size_t(col)], y + rowHeights_[size_t(row)]};
}

void TDrawGrid::SetZoom(qreal zoom)
{
    if (zoom <= 0 || zoom == zoom_)
        return;
    zoom_ = zoom;
    // The surface is made again at the new density by the next draw.
    drawnWhole_ = false;
    update();
}

QRect TDrawGrid::ToWidget(const QRect& cells) const
{
    if (zoom_ == 1)
        return cells.translated(kBorder, kBorder);
    // Both edges rounded: neighbouring cells share their edge on the screen.
    const auto at = [this](int v) { return kBorder + int(std::lround(v * zoom_)); };
    return QRect(QPoint(at(cells.left()), at(cells.top())),
                 QPoint(at(cells.left() + cells.width()) - 1, at(cells.top() + cells.height()) - 1));
}

int TDrawGrid::MarkerWidth() const { return std::max(1, int(std::lround(zoom_))); }

bool TDrawGrid::MouseToCell(QPoint pos, int& col, int& row) const
{
    const int g = GridLineWidth();
    const auto cells = [this](int v) { return int(std::floor((v - kBorder) / zoom_)); };
    const int x = cells(pos.x()), y = cells(pos.y());
    if (x < 0 || y < 0)
        return false;
    // A press on a grid line belongs to the cell before it.
    int c = 0, edge = 0;
    for (; c < ColCount(); ++c) {
        edge += colWidths_[size_t(c)] + g;
        if (x < edge)
            break;
    }
    int r = 0;
    edge = 0;
    for (; r < RowCount(); ++r) {
        edge += rowHeights_[size_t(r)] + g;
        if (y < edge)
            break;
    }
    if (c >= ColCount() || r >= RowCount())
        return false;
    col = c;
    row = r;
    return true;
}

bool TDrawGrid::TrySelect(int col, int row)
{
    bool can = true;
    if (OnSelectCell)
        OnSelectCell(col, row, can);
    if (can)
        MoveCurrent(col, row);
    return can;
}

void TDrawGrid::MoveCurrent(int col, int row)
{
    if (col == col_ && row == row_)
        return;
    const int oldCol = col_, oldRow = row_;
    const QRegion oldMarker = keyMarker_ ? KeyMarkerRegion() : QRegion();
    col_ = col;
    row_ = row;
    if (keyMarker_)
        update(oldMarker | KeyMarkerRegion());
    // The focus frame follows the current cell.
    if (DefaultDrawing && hasFocus()) {
        RepaintCell(oldCol, oldRow);
        RepaintCell(col, row);
    }
    NotifyGridCurrentChanged(this);
}

QString TDrawGrid::AccessibleCellName(int col, int row) const { return OnCellName ? OnCellName(col, row) : QString(); }

QString TDrawGrid::AccessibleCellDescription(int, int) const { return CellDescription; }

QRect TDrawGrid::AccessibleCellRect(int col, int row) const { return ToWidget(CellRect(col, row).ToQRect()); }

bool TDrawGrid::AccessibleCurrentCell(int& col, int& row) const
{
    col = col_;
    row = row_;
    return true;
}

void TDrawGrid::ResizeSurface()
{
    // Zoomed, the surface has as many pixels as the widget shows and is
    // drawn on in the cells' units.
    const qreal screenDpr = devicePixelRatioF();
    const qreal dpr = screenDpr * zoom_;
    const QSize client(std::max(1, width() - 2 * kBorder), std::max(1, height() - 2 * kBorder));
    const QSize device = (QSizeF(client) * screenDpr).toSize();
    if (surface_.size() == device && surface_.devicePixelRatio() == dpr)
        return;
    // A surface of another size or density has nothing of the board yet.
    QImage next(device, QImage::Format_RGB32);
    next.setDevicePixelRatio(dpr);
    next.fill(ToQColor(kColor));
    surface_ = std::move(next);
    Canvas.SetSurface(&surface_);
    drawnWhole_ = false;
}

void TDrawGrid::DrawWhole()
{
    const QRect all(QPoint(0, 0), SurfaceCellSize());
    // The cells are left to their owner, which never finds them erased.
    {
        QPainter p(&surface_);
        PaintLines(p);
    }
    DrawCells(QRegion(all));
    drawnWhole_ = true;
}

void TDrawGrid::DrawCell(int col, int row, const TRect& cell)
{
    if (!OnDrawCell && !DefaultDrawing)
        return;
    // Whatever is larger than the cell (a big cover, a long label) is cut at
    // its edges rather than drawn over its neighbours.
    Canvas.SetClipRect(cell);
    if (DefaultDrawing) {
        Canvas.Brush.Color = kColor;
        Canvas.Brush.Style = bsSolid;
        Canvas.FillRect(cell);
    }
    if (OnDrawCell)
        OnDrawCell(col, row, cell);
    if (DefaultDrawing && col == col_ && row == row_ && hasFocus())
        Canvas.DrawFocusRect(cell);
    Canvas.SetClipRect(std::nullopt);
}

void TDrawGrid::DrawCells(const QRegion& region)
{
    if (!OnDrawCell)
        return;
    Canvas.BeginBatch();
    const auto end = qScopeGuard([this] { Canvas.EndBatch(); });
    for (int c = 0; c < ColCount(); ++c)
        for (int r = 0; r < RowCount(); ++r) {
            const TRect cell = CellRect(c, r);
            if (region.intersects(cell.ToQRect()))
                DrawCell(c, r, cell);
        }
}

void TDrawGrid::PaintLines(QPainter& p)
{
    const int g = GridLineWidth();
    const QSize all = SurfaceCellSize();
    int w = 0, h = 0;
    for (int c = 0; c < ColCount(); ++c)
        w += colWidths_[size_t(c)] + g;
    for (int r = 0; r < RowCount(); ++r)
        h += rowHeights_[size_t(r)] + g;
    // Beyond the last line the grid shows its background colour.
    const QColor background = ToQColor(kColor);
    p.fillRect(QRect(w, 0, all.width() - w, all.height()), background);
    p.fillRect(QRect(0, h, w, all.height() - h), background);
    const QColor line = ToQColor(kLineColor);
    int x = 0;
    for (int c = 0; c < ColCount(); ++c) {
        x += colWidths_[size_t(c)];
        p.fillRect(QRect(x, 0, g, h), line);
        x += g;
    }
    int y = 0;
    for (int r = 0; r < RowCount(); ++r) {
        y += rowHeights_[size_t(r)];
        p.fillRect(QRect(0, y, w, g), line);
        y += g;
    }
}

void TDrawGrid::ShowOnScreen(const QRect& clientRect)
{
    // Zoomed, a cell's edge may fall inside a screen pixel.
    update(zoom_ == 1 ? ToWidget(clientRect) : ToWidget(clientRect).adjusted(-1, -1, 1, 1));
}

QRegion TDrawGrid::KeyMarkerRegion() const
{
    // The lines around the cell and the cell's outermost pixels: the player
    // sees where the keys act, and nothing the owner drew is hidden.
    const QRect cell = ToWidget(CellRect(col_, row_).ToQRect());
    const int m = MarkerWidth();
    return QRegion(cell.adjusted(-m, -m, m, m)) - QRegion(cell.adjusted(m, m, -m, -m));
}

QSize TDrawGrid::SurfaceCellSize() const
{
    const QSizeF s = surface_.deviceIndependentSize();
    return QSize(int(std::ceil(s.width())), int(std::ceil(s.height())));
}

void TDrawGrid::ShowKeyMarker(bool shown)
{
    if (DefaultDrawing || shown == keyMarker_)
        return;
    keyMarker_ = shown;
    update(KeyMarkerRegion());
}

void TDrawGrid::Repaint()
{
    ResizeSurface();
    DrawWhole();
    ShowOnScreen(QRect(QPoint(0, 0), SurfaceCellSize()));
    if (keyMarker_)
        update();  // the cells may have moved, and the frame lies also on the border
    NotifyGridCellsChanged(this);
}

void TDrawGrid::RepaintCell(int col, int row)
{
    if (col < 0 || row < 0 || col >= ColCount() || row >= RowCount())
        return;
    ResizeSurface();
    const TRect cell = CellRect(col, row);
    DrawCell(col, row, cell);
    ShowOnScreen(cell.ToQRect());
    NotifyGridCellsChanged(this);
}

void TDrawGrid::resizeEvent(QResizeEvent*)
{
    // A hidden grid shows nothing until it is drawn or painted, and both
    // bring the surface to its size then: made at each size it passes
    // through before that (it is shown at its designed size, then fitted to
    // the board), the surface would be made and filled for nothing.
    if (isVisible())
        ResizeSurface();
}

void TDrawGrid::paintEvent(QPaintEvent* e)
{
    ResizeSurface();
    // The surface is what the board shows. A paint the owner did not ask for
    // (focus, activation, a palette or style change, an exposure) shows it as
    // it stands: drawing cells again from their state would lose what a
    // hatched cell shows between its lines and the look a square keeps while
    // the game waits. Only a surface with nothing on it yet is drawn whole.
    if (!drawnWhole_)
        DrawWhole();
    QPainter p(this);
    p.setClipRegion(e->region());
    if (zoom_ == 1)
        p.drawImage(kBorder, kBorder, surface_);
    else  // pixel for pixel: the surface has the widget's own density
        p.drawImage(QRectF(kBorder, kBorder, width() - 2 * kBorder, height() - 2 * kBorder), surface_,
                    QRectF(surface_.rect()));
    // The border one unit wide at every scale: no device row of it is left
    // unpainted, where a frame shown there before would stay behind.
    const QColor border = palette().color(QPalette::Dark);
    p.fillRect(QRect(0, 0, width(), kBorder), border);
    p.fillRect(QRect(0, height() - kBorder, width(), kBorder), border);
    p.fillRect(QRect(0, 0, kBorder, height()), border);
    p.fillRect(QRect(width() - kBorder, 0, kBorder, height()), border);
    if (keyMarker_) {
        // Black with white dashes: it shows on every fill and every line.
        const int m = MarkerWidth();
        const QRect outer = ToWidget(CellRect(col_, row_).ToQRect()).adjusted(-m, -m, m, m);
        p.setClipRegion(e->region() & KeyMarkerRegion());
        p.fillRect(outer, Qt::black);
        const int dash = 4 * m, across = 2 * m;
        for (int x = outer.left() + dash; x <= outer.right(); x += 2 * dash) {
            p.fillRect(QRect(x, outer.top(), dash, across), Qt::white);
            p.fillRect(QRect(x, outer.bottom() - across + 1, dash, across), Qt::white);
        }
        for (int y = outer.top() + dash; y <= outer.bottom(); y += 2 * dash) {
            p.fillRect(QRect(outer.left(), y, across, dash), Qt::white);
            p.fillRect(QRect(outer.right() - across + 1, y, across, dash), Qt::white);
        }
    }
}

void TDrawGrid::mousePressEvent(QMouseEvent* e)
{
    ShowKeyMarker(false);
    setFocus(Qt::MouseFocusReason);
    int c, r;
    if (e->button() == Qt::LeftButton && !(e->modifiers() & Qt::ShiftModifier)
        && MouseToCell(e->position().toPoint(), c, r)) {
        TrySelect(c, r);
        clickPending_ = true;
    }
    if (OnMouseDown)
        OnMouseDown(e->button(), e->position().toPoint());
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton || !clickPending_)
        return;
    clickPending_ = false;
    if (OnClick)
        OnClick();
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    ShowKeyMarker(false);
    // The second press of a double click selects nothing and clicks nothing.
    clickPending_ = false;
    if (OnMouseDown)
        OnMouseDown(e->button(), e->position().toPoint());
}

void TDrawGrid::focusInEvent(QFocusEvent* e)
{
    QWidget::focusInEvent(e);
    // The focus frame comes with the focus.
    if (DefaultDrawing)
        RepaintCell(col_, row_);
    // A screen reader hears the cell the keys will act on, not just the grid:
    // told after Qt's own focus event for the grid, which would win.
    QMetaObject::invokeMethod(
        this,
        [this] {
        if (hasFocus())
            NotifyGridCurrentChanged(this);
        },
        Qt::QueuedConnection);
}

void TDrawGrid::focusOutEvent(QFocusEvent* e)
{
    QWidget::focusOutEvent(e);
    ShowKeyMarker(false);
    if (DefaultDrawing)
        RepaintCell(col_, row_);
}

void TDrawGrid::keyPressEvent(QKeyEvent* e)
{
    const Qt::KeyboardModifiers held = e->modifiers() & ~Qt::KeypadModifier;
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (e->key() == Qt::Key_Space || (enter && EnterPresses)) {
        // A press on the current cell and its release; held down, the key
        // presses once.
        if (held == Qt::NoModifier && !e->isAutoRepeat()) {
            TrySelect(col_, row_);
            if (OnClick)
                OnClick();
        } else {
            QWidget::keyPressEvent(e);
        }
        return;
    }
    int c = col_, r = row_;
    const bool ctrl = held & Qt::ControlModifier;
    switch (e->key()) {
    case Qt::Key_Left: --c; break;
    case Qt::Key_Right: ++c; break;
    case Qt::Key_Up: --r; break;
    case Qt::Key_Down: ++r; break;
    case Qt::Key_Home:
        c = 0;
        if (ctrl)
            r = 0;
        break;
    case Qt::Key_End:
        c = ColCount() - 1;
        if (ctrl)
            r = RowCount() - 1;
        break;
    case Qt::Key_PageUp: r = 0; break;  // every row is in view: a page is the board
    case Qt::Key_PageDown: r = RowCount() - 1; break;
    default: QWidget::keyPressEvent(e); return;
    }
    c = std::clamp(c, 0, ColCount() - 1);
    r = std::clamp(r, 0, RowCount() - 1);
    // After any move of the keys the frame shows where they act, also when
    // the edge stops the move, and stays whatever the square then shows.
    if (hasFocus())
        ShowKeyMarker(true);
    if (c == col_ && r == row_)
        return;
    if (ctrl) {
        MoveCurrent(c, r);
    } else if (TrySelect(c, r)) {
        if (OnClick)
            OnClick();
    }
}

}  // namespace pairlark
