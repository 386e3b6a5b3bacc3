// Start-up work done ahead: the pictures the program reads while its first
// window is made and shown, and the large drawing surfaces that window's
// creation makes, are read, decoded and made on a helper thread as soon as
// the screen's density is known, while the window's widgets and fonts are
// still being set up, so that start-up does not wait for them.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <optional>
#include <vector>

struct TPictureFile {
    QString FileName;
    const char* Format = nullptr; // "png" or "bmp"
};

// Names a picture (as the program will load it) that is read as the first
// window is made. Called from a unit's initialisation, before main; returns
// true so that it can initialise a constant.
bool ReadAtStart(const char* FileName, const char* Format);
// Every picture named so, in the order named.
const std::vector<TPictureFile>& PicturesReadAtStart();
// Names the logical size of a canvas that the first window's creation
// makes (a picture control's), in the same way.
bool SurfaceAtStart(int32_t W, int32_t H);
const std::vector<QSize>& SurfacesMadeAtStart();

// On a helper thread: makes a white surface of each of Surfaces (device
// pixels, as NewSurface does), then reads Files (exact paths) in their
// order. Any work started before is finished first.
void ReadAhead(std::vector<QSize> Surfaces, std::vector<TPictureFile> Files);
// The picture read ahead from FileName as Format, waiting for it if need be;
// throws what reading it threw (an EPictureError, say). Empty when it was
// not read ahead, was taken before, or the file has changed since it was
// read: then the caller reads it itself.
std::optional<QImage> TakeReadAhead(const QString& FileName, const char* Format);
// A white surface of Size device pixels made ahead, waiting for it if need
// be; empty when none of that size is left.
std::optional<QImage> TakeSurfaceAhead(QSize Size);
// Waits for the helper and forgets everything nobody took.
void StopReadingAhead();
