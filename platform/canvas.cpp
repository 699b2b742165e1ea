// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/canvas.h"

#include <QPainter>

namespace pairlark {

QColor ToQColor(TColor c)
{
    // The high byte selects palettes on other systems; only RGB is drawn here.
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

int PointsToPixels(int points) { return (points * 96 + 36) / 72; }

QFont MakeFont(const QString& name, int pixelHeight, bool bold)
{
    QFont f(name);
    f.setPixelSize(pixelHeight);
    f.setBold(bold);
    // Whole-pixel advances: the same layout at every screen scale.
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

static Qt::BrushStyle ToQtBrushStyle(uint8_t style)
{
    switch (style) {
    case 0: return Qt::SolidPattern;
    case 1: return Qt::NoBrush;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::FDiagPattern;
    case 5: return Qt::BDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::SolidPattern;  // unknown styles fill solid
    }
}

// One tile of a hatch in the colour, transparent between its lines. Qt's
// own pattern brushes keep one-pixel lines on device pixels whatever the
// scale, so on a dense surface a hatch would be finer than the same hatch at
// 100%. A tile is scaled with the painter (nearest pixel, as every canvas
// draw), so the hatch keeps its look at every scale; the tile is taken from
// Qt's pattern, so at 100% it is that pattern pixel for pixel.
static QImage HatchTile(Qt::BrushStyle style, const QColor& colour)
{
    constexpr int kTile = 8;  // every pattern repeats every 8 pixels
    QImage where(kTile, kTile, QImage::Format_RGB32);
    where.fill(Qt::white);
    {
        QPainter p(&where);
        p.fillRect(where.rect(), QBrush(Qt::black, style));
    }
    const QRgb line = colour.rgb();
    QImage tile(kTile, kTile, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x)
            if (where.pixel(x, y) != qRgb(255, 255, 255))
                tile.setPixel(x, y, line);
    return tile;
}

static QPainter::CompositionMode ToComposition(TCopyMode mode)
{
    switch (mode) {
    case TCopyMode::SrcAnd: return QPainter::RasterOp_SourceAndDestination;
    case TCopyMode::SrcPaint: return QPainter::RasterOp_SourceOrDestination;
    case TCopyMode::SrcCopy: break;
    }
    return QPainter::CompositionMode_Source;
}

// The batch painter while one is open, else a painter of its own; either
// way in the state every drawing step starts from.
class TCanvas::Painter {
public:
    explicit Painter(TCanvas& c) : p_(c.batch_ ? c.batch_.get() : &own_)
    {
        if (!c.batch_)
            own_.begin(c.surface_);
        p_->setCompositionMode(QPainter::CompositionMode_SourceOver);
        p_->setBackgroundMode(Qt::TransparentMode);
        p_->setRenderHint(QPainter::SmoothPixmapTransform, false);
        if (c.clip_)
            p_->setClipRect(c.clip_->ToQRect());
        else
            p_->setClipping(false);
    }
    QPainter* operator->() { return p_; }

private:
    QPainter own_;
    QPainter* p_;
};

void TCanvas::BeginBatch()
{
    if (surface_ && !batch_)
        batch_ = std::make_unique<QPainter>(surface_);
}

void TCanvas::EndBatch() { batch_.reset(); }

TCanvas::~TCanvas() = default;

TRect TCanvas::ClipRect() const
{
    if (!surface_)
        return {};
    if (clip_)
        return *clip_;
    const QSize s = surface_->deviceIndependentSize().toSize();
    return {0, 0, s.width(), s.height()};
}

const TCanvas::FontCache& TCanvas::CurrentFont() const
{
    if (!fontCache_ || fontCache_->name != Font.Name || fontCache_->size != Font.Size
        || fontCache_->bold != Font.Bold) {
        const QFont f = MakeFont(Font.Name, PointsToPixels(Font.Size), Font.Bold);
        fontCache_.emplace(FontCache{Font.Name, Font.Size, Font.Bold, f, QFontMetrics(f, surface_)});
    }
    return *fontCache_;
}

void TCanvas::FillRect(const TRect& r)
{
    if (!surface_ || r.Width() <= 0 || r.Height() <= 0)
        return;
    const Qt::BrushStyle style = ToQtBrushStyle(Brush.Style);
    if (style == Qt::NoBrush)
        return;
    Painter p(*this);
    if (style == Qt::SolidPattern)
        p->fillRect(r.ToQRect(), QBrush(ToQColor(Brush.Color), style));
    else  // only the lines; what lies between stays as it was
        p->fillRect(r.ToQRect(), QBrush(HatchTile(style, ToQColor(Brush.Color))));
}

void TCanvas::TextOut(int x, int y, const QString& text)
{
    if (!surface_ || text.isEmpty())
        return;
    Painter p(*this);
    const FontCache& cache = CurrentFont();
    const QFontMetrics& fm = cache.metrics;
    p->setFont(cache.font);
    // After a solid fill the text stands on the fill colour; otherwise only
    // the letters are painted.
    if (Brush.Style == bsSolid)
        p->fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), ToQColor(Brush.Color));
    p->setPen(ToQColor(Font.Color));
    p->drawText(x, y + fm.ascent(), text);
}

int TCanvas::TextWidth(const QString& text) const { return CurrentFont().metrics.horizontalAdvance(text); }

int TCanvas::TextHeight(const QString&) const { return CurrentFont().metrics.height(); }

void TCanvas::Draw(int x, int y, const TBitmap& bmp)
{
    if (!bmp.Present())
        return;
    StretchDraw({x, y, x + bmp.Width(), y + bmp.Height()}, bmp);
}

void TCanvas::StretchDraw(const TRect& r, const TBitmap& bmp)
{
    if (!surface_ || !bmp.Present() || r.Width() <= 0 || r.Height() <= 0)
        return;
    Painter p(*this);
    p->setCompositionMode(ToComposition(CopyMode));
    // On a dense surface a picture's double is stretched into the same
    // rectangle, over twice as many pixels each way.
    const QImage& image = bmp.ImageFor(surface_->devicePixelRatio());
    // Between the picture's own density and its double's, a stretch by
    // nearest pixel would show blocks of uneven size: smooth instead.
    const qreal dpr = surface_->devicePixelRatio();
    if (dpr != 1 && dpr != 2)
        p->setRenderHint(QPainter::SmoothPixmapTransform, true);
    // A picture kept at one bit a pixel is widened first: the painter reads
    // it a pixel at a time otherwise, at more than twice the cost of the
    // widening and a 32-bit draw together.
    if (image.depth() != 1) {
        p->drawImage(r.ToQRect(), image);
        return;
    }
    if (image.sizeInBytes() * 32 <= kMaxImageBytes) {
        p->drawImage(r.ToQRect(), image.convertToFormat(QImage::Format_RGB32));
        return;
    }
    // Widened whole, a two-colour picture near its limit would take 32
    // times the memory it is kept in. Only the part that lands on the
    // surface is taken, brought down at one bit to the device pixels it
    // covers (nearest pixel, as the painter draws), and widened then.
    const QRect target = r.ToQRect();
    const QRect seen = target & QRect(QPoint(0, 0), surface_->deviceIndependentSize().toSize());
    if (seen.isEmpty())
        return;
    // The pixel of the picture that a point of the target shows.
    const auto source = [](int at, int from, int targetSize, int imageSize) {
        return int(qint64(at - from) * imageSize / targetSize);
    };
    const QRect from(QPoint(source(seen.left(), target.left(), target.width(), image.width()),
                            source(seen.top(), target.top(), target.height(), image.height())),
                     QPoint(source(seen.right() + 1, target.left(), target.width(), image.width()),
                            source(seen.bottom() + 1, target.top(), target.height(), image.height())));
    const QSize device = (QSizeF(seen.size()) * dpr).toSize();
    // QPoint to QPoint is one pixel short each way of the end points given.
    const QRect taken = from.adjusted(0, 0, -1, -1) | QRect(from.topLeft(), QSize(1, 1));
    const QImage part = taken == image.rect() ? image : image.copy(taken);
    QImage wide =
        part.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_RGB32);
    wide.setDevicePixelRatio(dpr);
    p->drawImage(seen, wide);
}

void TCanvas::DrawFocusRect(const TRect& r)
{
    if (!surface_ || r.Width() <= 0 || r.Height() <= 0)
        return;
    Painter p(*this);
    p->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    const QColor invert(Qt::white);
    auto dot = [&](int x, int y) {
        if ((x - r.Left + y - r.Top) % 2 == 0)
            p->fillRect(QRect(x, y, 1, 1), invert);
    };
    for (int x = r.Left; x < r.Right; ++x) {
        dot(x, r.Top);
        if (r.Height() > 1)
            dot(x, r.Bottom - 1);
    }
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        dot(r.Left, y);
        if (r.Width() > 1)
            dot(r.Right - 1, y);
    }
}

}  // namespace pairlark
