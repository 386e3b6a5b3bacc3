// Pictures read ahead: those the program reads while its first window is
// made are read and decoded on a helper thread as soon as the screen's
// density is known, while the window's widgets and fonts are still being set
// up, so that start-up does not wait for them.
#pragma once

#include <QImage>
#include <QString>

#include <optional>
#include <vector>

struct TPictureFile {
    QString FileName;
    const char* Format; // "png" or "bmp"
};

// Names a picture (as the program will load it) that is read as the first
// window is made. Called from a unit's initialisation, before main; returns
// true so that it can initialise a constant.
bool ReadAtStart(const char* FileName, const char* Format);
// Every picture named so, in the order named.
const std::vector<TPictureFile>& PicturesReadAtStart();

// Reads Files (exact paths), in their order, on a helper thread; any
// reading started before is finished first.
void ReadAhead(std::vector<TPictureFile> Files);
// The picture read ahead from FileName as Format, waiting for it if need be;
// throws what reading it threw (an EPictureError, say). Empty when it was not read
// ahead, was taken before, or the file has changed since it was read: then
// the caller reads it itself.
std::optional<QImage> TakeReadAhead(const QString& FileName, const char* Format);
// Waits for the helper and forgets every picture nobody took.
void StopReadingAhead();
