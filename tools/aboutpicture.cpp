// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/aboutpicture.h"

#include <QPainter>
#include <QPainterPath>

#include "tools/cover.h"

namespace pairlark {

namespace {

// A red apple with a stem and a leaf, filling the square r.
void PaintApple(QPainter& p, const QRectF& r)
{
    // One unit is a 64th of the side, so shapes and pen widths grow together. In a 37-pixel square
    // u is about 0.58, and the outline is about 0.87 pixels wide.
    const double u = r.width() / 64.0;  // laid out on a 64-unit square
    const auto at = [&](double x, double y) { return QPointF(r.x() + x * u, r.y() + y * u); };
    // Paired with the restore at the end, so the caller's pen, brush and antialiasing setting come
    // back unchanged.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath body;
    // The outline starts and ends in the dip at (32, 20). The right half runs down to the notch at
    // (32, 55), and the left half mirrors it about x = 32, so a control point moved on one side
    // needs its twin moved too.
    body.moveTo(at(32, 20));
    body.cubicTo(at(44, 12), at(58, 18), at(56, 36));
    body.cubicTo(at(54, 50), at(44, 60), at(32, 55));
    body.cubicTo(at(20, 60), at(10, 50), at(8, 36));
    body.cubicTo(at(6, 18), at(20, 12), at(32, 20));
    p.setPen(QPen(QColor(130, 10, 20), 1.5 * u));
    p.setBrush(QColor(220, 30, 40));
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(QRectF(at(15, 24), at(23, 36)));
    p.setPen(QPen(QColor(110, 70, 30), 3 * u, Qt::SolidLine, Qt::RoundCap));
    // Without this the painter would fill the open stem curve as if its ends were joined.
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    stem.moveTo(at(32, 21));
    stem.quadTo(at(32, 12), at(36, 6));
    p.drawPath(stem);
    QPainterPath leaf;
    leaf.moveTo(at(35, 12));
    leaf.quadTo(at(42, 2), at(52, 6));
    leaf.quadTo(at(46, 15), at(35, 12));
    p.setPen(QPen(QColor(30, 110, 30), 1 * u));
    p.setBrush(QColor(60, 170, 50));
    p.drawPath(leaf);
    p.restore();
}

}  // namespace

QImage AboutPicture(int scale)
{
    QImage img(kAboutPictureWidth * scale, kAboutPictureHeight * scale, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the margin around the grid must be cleared here.
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Two columns by three rows of 43-pixel squares between 1-pixel grid
    // lines, as the board shows them.
    constexpr int kCols = 2, kRows = 3, kSide = 43, kLine = 1;
    // Centres the grid: (107 - 86 - 3) / 2 leaves 9 pixels at each side, and kTop below comes to
    // (135 - 129 - 4) / 2 = 1.
    constexpr int kLeft = (kAboutPictureWidth - kCols * kSide - (kCols + 1) * kLine) / 2;
    constexpr int kTop = (kAboutPictureHeight - kRows * kSide - (kRows + 1) * kLine) / 2;
    const auto scaled = [scale](double x, double y, double w, double h) {
        return QRectF(x * scale, y * scale, w * scale, h * scale);
    };
    // The whole 89 x 133 block goes black first. The squares then cover all but the 1-pixel gaps,
    // which remain as the grid lines, so this must come before the loop.
    p.fillRect(scaled(kLeft, kTop, kCols * (kSide + kLine) + kLine, kRows * (kSide + kLine) + kLine), Qt::black);
    for (int c = 0; c < kCols; ++c)
        for (int r = 0; r < kRows; ++r) {
            const QRectF sq =
                scaled(kLeft + kLine + c * (kSide + kLine), kTop + kLine + r * (kSide + kLine), kSide, kSide);
            if (c == 1 && r == 1) {
                p.fillRect(sq, QColor(0, 255, 255));  // uncovered, as on the board
                PaintApple(p, sq.adjusted(3 * scale, 3 * scale, -3 * scale, -3 * scale));
            } else {
                p.fillRect(sq, QColor(128, 128, 128));
                PaintCoverTile(p, sq);
            }
        }
    return img;
}

}  // namespace pairlark
