// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A bitmap loaded once from a BMP file and kept ready to draw.

#include <QIODevice>
#include <QImage>
#include <QString>

#include "model/failure.h"

namespace pairlark {

// A picture that would take more memory than this as it is kept (32 bits a
// pixel, one for two colours) is refused as not valid.
constexpr qint64 kMaxImageBytes = qint64(16) << 20;

class TBitmap {
public:
    // Only a regular file is opened. The pixels a damaged file does not
    // write come out black, never what happened to be in memory.
    Failure LoadFromFile(const QString& fileName);
    // The same from a device that can seek, such as a buffer.
    Failure LoadFromDevice(QIODevice& device);
    void Assign(QImage image) { image_ = std::move(image); }
    void Free()
    {
        image_ = QImage();
        dense_ = QImage();
    }
    // The same picture at twice the resolution, for surfaces denser than one
    // pixel a unit; its sizes and every rule of drawing stay those of the
    // normal picture. Taken only beside a present picture of half its size.
    bool AssignDouble(QImage image);

    bool Present() const { return !image_.isNull(); }
    // The memory the picture and its double take.
    qint64 Bytes() const { return image_.sizeInBytes() + dense_.sizeInBytes(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage& Image() const { return image_; }
    bool HasDouble() const { return !dense_.isNull(); }
    // What to draw onto a surface of this device pixel ratio: the double
    // from half again the size up, where it is nearer than the picture.
    const QImage& ImageFor(qreal devicePixelRatio) const
    {
        return devicePixelRatio >= 1.5 && !dense_.isNull() ? dense_ : image_;
    }

private:
    QImage image_;
    QImage dense_;  // device pixel ratio 2
};

}  // namespace pairlark
