// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's controls grown with it: each keeps the rectangle and font it
// was made with, and a zoom sets them to those times one factor, the whole
// centred in the window. A control's own layout (text at its font size, a
// button's icon, a grid's cells) is made again at the new size, so nothing
// is stretched, and clicks, focus frames and screen readers' rectangles
// follow it as they follow any control.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace pairlark {

class TZoomLayout {
public:
    // Records every control inside `root` (windows apart) and the fonts set
    // on them and on `root`, as they stand.
    void Capture(QWidget* root, QSize design);
    bool Captured() const { return root_ != nullptr; }

    // The factor for a window of this size: the largest that fits, never
    // below one (a window smaller than the design shows it cut, as before).
    static qreal FactorFor(QSize window, QSize design);

    // A control's rectangle at the design size changed (a grid fitted to its
    // cells); at the current zoom it is placed at once.
    void SetDesignGeometry(QWidget* w, const QRect& r);
    QRect DesignGeometry(const QWidget* w) const;

    // Lays the controls out for the root's current size. Returns whether
    // they moved (the factor or the centring changed).
    bool Apply();
    qreal Factor() const { return factor_; }
    QPoint Offset() const { return offset_; }

private:
    struct Item {
        QWidget* widget;
        QRect design;
        bool ownFont;
        QFont font;
        QSize iconSize;
        int border;  // a frame kept one pixel wide around zoomed content
    };
    QRect Scaled(const Item& item) const;
    void Place(const Item& item) const;

    QWidget* root_ = nullptr;
    QSize design_;
    QFont rootFont_;
    std::vector<Item> items_;
    qreal factor_ = 1;
    QPoint offset_;
};

}  // namespace pairlark
