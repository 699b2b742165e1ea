// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/image.h"

#include <QMouseEvent>
#include <QPainter>

namespace pairlark {

// Keeps a picture that Canvas() allocates on its first call and paintEvent copies to the widget;
// until then nothing is painted. A left press sets pressed_, and a release inside the control
// turns it into OnClick.
TImage::TImage(QWidget* parent) : QWidget(parent) {}

void TImage::SetZoom(qreal zoom)
{
    if (zoom <= 0 || zoom == zoom_)
        return;
    zoom_ = zoom;
    picture_ = QImage();
}

TCanvas& TImage::Canvas()
{
    if (picture_.isNull()) {
        const qreal dpr = devicePixelRatioF();
        picture_ = QImage((QSizeF(size()) * dpr).toSize(), QImage::Format_RGB32);
        picture_.setDevicePixelRatio(dpr * zoom_);
        picture_.fill(Qt::white);
        canvas_.SetSurface(&picture_);
    }
    // Whatever is drawn next reaches the screen with the next paint.
    update();
    return canvas_;
}

void TImage::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    QPainter p(this);
    if (zoom_ == 1)
        p.drawImage(0, 0, picture_);
    else  // pixel for pixel: the picture has the control's own density
        p.drawImage(QRectF(rect()), picture_, QRectF(picture_.rect()));
}

void TImage::mousePressEvent(QMouseEvent* e) { pressed_ = e->button() == Qt::LeftButton; }

void TImage::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    if (click && OnClick)
        OnClick();
}

}  // namespace pairlark
