// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/zoomlayout.h"

#include <QAbstractButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "platform/drawgrid.h"
#include "platform/image.h"

namespace pairlark {

namespace {

// Records a window's controls at their design size and later places them at one common factor,
// centred in the window. Capture fills the list of items that the other methods work from, so it
// comes first; Apply then derives the factor and offset from the root's current size and passes
// each item to Place. Sizes are computed from the recorded design values, not from the last placed
// ones, so rounding does not build up over repeated resizes.
int Round(qreal v) { return int(std::lround(v)); }

QFont ScaledFont(QFont font, qreal factor)
{
    // A font set in points reports a pixel size of -1, so it is scaled in points below.
    if (factor == 1)
        return font;
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, Round(font.pixelSize() * factor)));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

}  // namespace

void TZoomLayout::Capture(QWidget* root, QSize design)
{
    root_ = root;
    design_ = design;
    rootFont_ = root->font();
    items_.clear();
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (w->isWindow())
            continue;
        // Inside a window of its own (a dialog made a child of the root).
        bool inWindow = false;
        for (QWidget* p = w->parentWidget(); p && p != root; p = p->parentWidget())
            inWindow |= p->isWindow();
        if (inWindow)
            continue;
        // Only a control with a font of its own is given a scaled one later; the others inherit
        // the root's, which Apply sets.
        Item item{w, w->geometry(), w->testAttribute(Qt::WA_SetFont), w->font(), QSize(), 0};
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull())
            item.iconSize = b->iconSize();
        if (dynamic_cast<TDrawGrid*>(w))
            item.border = 1;
        items_.push_back(item);
    }
}

qreal TZoomLayout::FactorFor(QSize window, QSize design)
{
    if (design.isEmpty())
        return 1;
    // A 400x300 design in a 1000x600 window gives min(2.5, 2) = 2.
    const qreal f = std::min(qreal(window.width()) / design.width(), qreal(window.height()) / design.height());
    return std::max<qreal>(1, f);
}

QRect TZoomLayout::Scaled(const Item& item) const
{
    const QRect& d = item.design;
    // Geometry is relative to the parent, so only the root's direct children take the centring
    // offset; deeper ones move with their parents.
    const bool top = item.widget->parentWidget() == root_;
    const QPoint shift = top ? offset_ : QPoint();
    if (factor_ == 1)
        return d.translated(shift);
    // Both edges rounded, so that neighbours keep their gaps.
    const int x = Round(d.x() * factor_), y = Round(d.y() * factor_);
    // At 1.5, x 3 and width 3 give edges 5 and 9, so width 4; rounding the width alone would give
    // 5 and overlap a neighbour starting at 9.
    int w = Round((d.x() + d.width()) * factor_) - x, h = Round((d.y() + d.height()) * factor_) - y;
    if (item.border > 0) {
        w = 2 * item.border + Round((d.width() - 2 * item.border) * factor_);
        h = 2 * item.border + Round((d.height() - 2 * item.border) * factor_);
    }
    return QRect(x + shift.x(), y + shift.y(), w, h);
}

void TZoomLayout::Place(const Item& item) const
{
    QWidget* w = item.widget;
    if (auto* grid = dynamic_cast<TDrawGrid*>(w))
        grid->SetZoom(factor_);
    if (auto* image = dynamic_cast<TImage*>(w))
        image->SetZoom(factor_);
    if (item.ownFont)
        w->setFont(ScaledFont(item.font, factor_));
    // A valid size was recorded only for a button with an icon, so the cast holds.
    if (item.iconSize.isValid())
        static_cast<QAbstractButton*>(w)->setIconSize(item.iconSize * factor_);
    w->setGeometry(Scaled(item));
}

void TZoomLayout::SetDesignGeometry(QWidget* w, const QRect& r)
{
    for (Item& item : items_)
        if (item.widget == w) {
            item.design = r;
            w->setGeometry(Scaled(item));
            return;
        }
    // A control that was not captured gets the rectangle unscaled.
    w->setGeometry(r);
}

QRect TZoomLayout::DesignGeometry(const QWidget* w) const
{
    for (const Item& item : items_)
        if (item.widget == w)
            return item.design;
    return w->geometry();
}

bool TZoomLayout::Apply()
{
    if (!root_)
        return false;
    const qreal f = FactorFor(root_->size(), design_);
    const QSize content(Round(design_.width() * f), Round(design_.height() * f));
    // A window smaller than the design keeps the content at its top left corner.
    const QPoint offset(std::max(0, (root_->width() - content.width()) / 2),
                        std::max(0, (root_->height() - content.height()) / 2));
    if (f == factor_ && offset == offset_)
        return false;
    if (f != factor_)
        root_->setFont(ScaledFont(rootFont_, f));
    // Both are set before the loop, since Place and Scaled read them.
    factor_ = f;
    offset_ = offset;
    for (const Item& item : items_)
        Place(item);
    return true;
}

}  // namespace pairlark
