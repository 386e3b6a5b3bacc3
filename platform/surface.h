// Surfaces: the blocks of pixels that canvases draw on and pictures are
// read into.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>

// Format every canvas and every cut tile is kept in: 24 bits of colour in
// 32-bit pixels, so that drawing one onto another is a plain row copy.
constexpr QImage::Format CANVAS_FORMAT = QImage::Format_RGB32;

// A W x H image in CANVAS_FORMAT, filled with Fill, whose pixels start on a
// page boundary. Every full-size copy between two such images then has
// source and destination at the same offset modulo 4096; a destination just
// past its source (16 bytes, as two plain heap blocks can land) makes the
// processor stall on every row.
QImage NewSurface(int32_t W, int32_t H, QColor Fill = Qt::white);
// The same, its pixels left as they are, for a caller that writes them all.
QImage AllocateSurface(int32_t W, int32_t H);
// Test seam: when Byte is 0 ... 255, AllocateSurface fills new pixels with it,
// so that a test can tell a pixel never written from one that was.
void SetSurfacePoisonForTest(int Byte);

// Copies the pixels of Part of From to To with Part's top-left at At; both
// hold 32-bit pixels and the caller has clipped Part to both images. Whole
// rows of equal pitch go as one block.
void CopyPixels(QImage& To, QPoint At, const QImage& From, const QRect& Part);
