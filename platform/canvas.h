// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface whose brush, font and copy mode persist between calls,
// as the board and panel drawing expect: every step sets what it relies on.

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

#include "model/color.h"
#include "platform/bitmap.h"

namespace pairlark {

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;  // right and bottom exclusive
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    QRect ToQRect() const { return QRect(Left, Top, Width(), Height()); }
    bool operator==(const TRect&) const = default;
};

// Raster operations for bitmap drawing: copy, AND with the surface (a mask
// cuts a picture's shape out), OR with it (the picture is laid into the cut).
enum class TCopyMode { SrcCopy, SrcAnd, SrcPaint };

// 0 solid, 1 none, 2 horizontal, 3 vertical, 4 forward diagonal,
// 5 backward diagonal, 6 cross, 7 diagonal cross.
constexpr uint8_t bsSolid = 0;
constexpr uint8_t bsBDiagonal = 5;

struct TBrush {
    TColor Color = 0x00FFFFFF;
    uint8_t Style = bsSolid;
};

// The family every text of the game is laid out in. Arial itself is seldom
// installed on Linux: fontconfig picks the font that stands in for it, Liberation
// Sans (fonts-liberation), whose glyphs have Arial's widths, so the layout and
// the translations' fit check measure what the player sees.
inline const QString kGameFontFamily = QStringLiteral("Arial");

struct TFont {
    QString Name = kGameFontFamily;
    int Size = 10;  // points at 96 pixels per inch
    bool Bold = false;
    TColor Color = 0;
};

QColor ToQColor(TColor c);
// Point size to character height in pixels, rounded as the layout expects.
int PointsToPixels(int points);
QFont MakeFont(const QString& name, int pixelHeight, bool bold = false);

class TCanvas {
public:
    explicit TCanvas(QImage* surface = nullptr) : surface_(surface) {}
    ~TCanvas();
    TCanvas(const TCanvas&) = delete;
    TCanvas& operator=(const TCanvas&) = delete;
    void SetSurface(QImage* surface)
    {
        EndBatch();
        fontCache_.reset();
        surface_ = surface;
    }
    QImage* Surface() const { return surface_; }

    TBrush Brush;
    TFont Font;
    TCopyMode CopyMode = TCopyMode::SrcCopy;

    // The area that can be drawn on: the clip set, else the whole surface.
    TRect ClipRect() const;
    void SetClipRect(const std::optional<TRect>& clip) { clip_ = clip; }
    void FillRect(const TRect& r);
    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    void Draw(int x, int y, const TBitmap& bmp);
    void StretchDraw(const TRect& r, const TBitmap& bmp);
    // The dotted focus frame along the rectangle's edge: every other pixel
    // inverted, so it shows on any fill and a second call takes it away.
    void DrawFocusRect(const TRect& r);

    // Keeps one painter open over many drawing steps (a whole repaint);
    // the surface must not be replaced in between.
    void BeginBatch();
    void EndBatch();

private:
    class Painter;
    // The font and its metrics on this surface, made again only when the
    // font's name, size or weight change.
    struct FontCache {
        QString name;
        int size;
        bool bold;
        QFont font;
        QFontMetrics metrics;
    };
    const FontCache& CurrentFont() const;

    QImage* surface_;
    std::unique_ptr<QPainter> batch_;
    std::optional<TRect> clip_;
    mutable std::optional<FontCache> fontCache_;
};

}  // namespace pairlark
