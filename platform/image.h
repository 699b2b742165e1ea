// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control that shows its own picture at natural size from its top-left
// corner; drawing on the picture's canvas updates the control.

#include <QImage>
#include <QWidget>
#include <functional>

#include "platform/canvas.h"

namespace pairlark {

class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent = nullptr);

    // The picture's canvas, created white at the control's size on first use.
    TCanvas& Canvas();
    const QImage& Picture() const { return picture_; }
    // The picture is drawn this many times its size over the control, which
    // its owner sizes to match; the canvas keeps its units. The next call of
    // Canvas() makes it afresh, white, for the owner to draw again.
    void SetZoom(qreal zoom);

    // A press and release of the left button on the control.
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage picture_;
    TCanvas canvas_;
    qreal zoom_ = 1;
    bool pressed_ = false;
};

}  // namespace pairlark
