// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/drawnicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <map>
#include <tuple>

namespace pairlark {

namespace {

// Each size and mode is drawn once: a button asks for its icon on every
// repaint.
class DrawnIconEngine : public QIconEngine {
public:
    DrawnIconEngine(IconDrawing draw, int units) : draw_(std::move(draw)), units_(units) {}

    QIconEngine* clone() const override { return new DrawnIconEngine(draw_, units_); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap& pm = drawn_[{size.width(), size.height(), int(mode)}];
        if (pm.isNull())
            pm = Draw(size, mode);
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap pm = pixmap((QSizeF(rect.size()) * dpr).toSize(), mode, state);
        pm.setDevicePixelRatio(dpr);
        painter->drawPixmap(rect.topLeft(), pm);
    }

private:
    QPixmap Draw(const QSize& size, QIcon::Mode mode) const
    {
        const QPixmap pm = QPixmap::fromImage(DrawIconImage(draw_, units_, size));
        // The greyed twin for the disabled look, made as the style makes it.
        if (mode == QIcon::Disabled && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption opt;
            return QApplication::style()->generatedIconPixmap(QIcon::Disabled, pm, &opt);
        }
        return pm;
    }

    IconDrawing draw_;
    int units_;
    std::map<std::tuple<int, int, int>, QPixmap> drawn_;  // by width, height and mode
};

}  // namespace

QIcon DrawnIcon(IconDrawing draw, int units) { return QIcon(new DrawnIconEngine(std::move(draw), units)); }

}  // namespace pairlark
