// Raster pictures and the canvas that draws on them.
#pragma once

#include "platform/surface.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

// Pictures and canvases are measured in logical pixels, each drawn with
// PictureScale() x PictureScale() device pixels (1, 2 or 3), so that they are
// as sharp as the screen. The scale follows the screen's density: the whole
// number at or above its device pixel ratio (at a fractional ratio the window
// reduces the pictures smoothly as it paints them).
int32_t PictureScale();
void SetPictureScale(int32_t Scale);
int32_t ScaleForRatio(double Ratio);
// The file that holds FileName's picture for Scale: its variant drawn for
// that density (name@2x.png, ...) where there is one, else the nearest
// below it, down to FileName itself; Density is the variant's.
QString PictureVariant(const QString& FileName, int32_t Scale, int32_t& Density);
// A surface of W x H logical pixels at PictureScale(), white.
QImage NewScaledSurface(int32_t W, int32_t H);

QRect Rect(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom);

class TBrush {
public:
    QColor Color = Qt::white;
};

// Draws on one surface (an image owned elsewhere), in logical pixels.
// Changed, if set, is told which part (logical) has been drawn on.
class TCanvas {
public:
    explicit TCanvas(QImage* Surface) : surface_(Surface) {}

    TBrush& Brush() { return brush_; }
    // Copies the whole of G, at its own logical size, with its top-left
    // corner at (X, Y).
    void Draw(int32_t X, int32_t Y, const class TRasterImage& G);
    // The same, but only the part Part of G (G's logical pixels): exactly
    // the pixels the whole drawing would give there, nothing else touched.
    void Draw(int32_t X, int32_t Y, const class TRasterImage& G, const QRect& Part);
    // Fills R (right and bottom exclusive) with the brush colour.
    void FillRect(const QRect& R);

    std::function<void(const QRect&)> Changed;

private:
    // The surface in logical pixels.
    QRect Bounds() const;

    QImage* surface_;
    TBrush brush_;
};

// A picture held in memory, with a canvas of its own size.
class TRasterImage {
public:
    TRasterImage();
    TRasterImage(const TRasterImage&) = delete;
    TRasterImage& operator=(const TRasterImage&) = delete;

    // Logical size; Image() holds it at the picture's scale.
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    void SetWidth(int32_t W) { SetSize(W, height_); }
    void SetHeight(int32_t H) { SetSize(width_, H); }
    TCanvas& Canvas() { return canvas_; }
    const QImage& Image() const { return image_; }
    // Every pixel opaque, so that drawing it over itself changes nothing.
    bool Opaque() const { return !image_.hasAlphaChannel(); }

protected:
    // Reads FileName as a picture of Format ("png", "bmp") and nothing else,
    // in its PictureVariant() for PictureScale() (or as read ahead); a
    // variant of lower density is enlarged smoothly. Throws EPictureError
    // (platform/pictures.h) naming the file and what is wrong with it.
    void Load(const QString& FileName, const char* Format);

private:
    void SetSize(int32_t W, int32_t H);

    // Kept apart from the image: an image with one side 0 forgets the other.
    int32_t width_ = 0;
    int32_t height_ = 0;
    QImage image_;
    TCanvas canvas_;
};

enum TPixelFormat { pfDevice, pf24bit, pf32bit };

// A Windows bitmap. Whatever its pixel format says, its pixels are kept in
// CANVAS_FORMAT (pf24bit's colours fit exactly).
class TBitmap : public TRasterImage {
public:
    TPixelFormat PixelFormat() const { return pixelFormat_; }
    void SetPixelFormat(TPixelFormat F) { pixelFormat_ = F; }
    void LoadFromFile(const QString& FileName);

private:
    TPixelFormat pixelFormat_ = pfDevice;
};

class TPortableNetworkGraphic : public TRasterImage {
public:
    void LoadFromFile(const QString& FileName) { Load(FileName, "png"); }
};
