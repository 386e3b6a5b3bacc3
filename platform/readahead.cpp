/*
 * Runs one helper thread over a list of entries, surfaces first and then files, and lets callers
 * take the results out. ReadAhead fills the list and starts ReadAll; Take waits under Lock until
 * the helper has marked the wanted entry done. The list's length must not change while the helper
 * runs, so ReadAhead and StopReadingAhead join it before they clear. That clearing takes no lock,
 * so no take may run at the same time.
 */
#include "platform/readahead.h"

#include "platform/surface.h"
#include "platform/pictures.h"

#include <QFile>

#include <condition_variable>
#include <cstring>
#include <exception>
#include <mutex>
#include <sys/stat.h>
#include <thread>

namespace {

// What the file was when it was read: a picture read ahead is used only if
// the file still is the same.
struct TStamp {
    // The errno of a failed stat, else 0. Two equal failures compare equal, so an error about a
    // missing file is still passed on while the file stays missing.
    int Error = 0;
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{}, Changed{};

    bool operator==(const TStamp& O) const
    {
        return Error == O.Error && Device == O.Device && Inode == O.Inode && Size == O.Size
               && Modified.tv_sec == O.Modified.tv_sec && Modified.tv_nsec == O.Modified.tv_nsec
               && Changed.tv_sec == O.Changed.tv_sec && Changed.tv_nsec == O.Changed.tv_nsec;
    }
};

TStamp StampOf(const QString& FileName)
{
    struct stat S;
    TStamp Stamp;
    if (stat(QFile::encodeName(FileName).constData(), &S) != 0) {
        Stamp.Error = errno;
        return Stamp;
    }
    Stamp.Device = S.st_dev;
    Stamp.Inode = S.st_ino;
    Stamp.Size = S.st_size;
    Stamp.Modified = S.st_mtim;
    Stamp.Changed = S.st_ctim;
    return Stamp;
}

// A surface to make (File.Format null) or a picture to read.
struct TEntry {
    TPictureFile File;
    QSize Surface;
    bool Done = false;
    bool Taken = false;
    TStamp Stamp;
    QImage Image;
    std::exception_ptr Error; // set when reading failed
};

struct TReadAhead {
    std::mutex Lock;
    std::condition_variable Finished;
    std::vector<TEntry> Entries;
    std::thread Helper;

    ~TReadAhead() { Stop(); }

    // The join has to come first, as ReadAll indexes Entries. The destructor needs it too:
    // destroying a thread that is still joinable ends the program.
    void Stop()
    {
        if (Helper.joinable())
            Helper.join();
        Entries.clear();
    }
};

TReadAhead& State()
{
    static TReadAhead It;
    return It;
}

// Made on first use: ReadAtStart runs in other units' initialisers, whose order against this
// unit's is not fixed.
std::vector<TPictureFile>& Registered()
{
    static std::vector<TPictureFile> Files;
    return Files;
}

std::vector<QSize>& RegisteredSurfaces()
{
    static std::vector<QSize> Surfaces;
    return Surfaces;
}

void ReadAll()
{
    TReadAhead& R = State();
    for (size_t I = 0;; ++I) {
        TPictureFile File;
        QSize Surface;
        {
            // Lock is held just to copy the request and later to store the result, so taking a
            // finished entry does not wait for a file being read.
            std::lock_guard<std::mutex> Guard(R.Lock);
            if (I >= R.Entries.size())
                return;
            File = R.Entries[I].File;
            Surface = R.Entries[I].Surface;
        }
        // Stamped before reading: a change made while it is read shows at
        // the take.
        const TStamp Stamp = File.Format ? StampOf(File.FileName) : TStamp();
        QImage Image;
        std::exception_ptr Error;
        try {
            Image = File.Format ? ReadPicture(File.FileName, File.Format)
                                : NewSurface(Surface.width(), Surface.height());
        } catch (...) {
            // An exception leaving the thread's function would end the program; kept here, it is
            // thrown again by TakeReadAhead.
            Error = std::current_exception();
        }
        {
            std::lock_guard<std::mutex> Guard(R.Lock);
            TEntry& Entry = R.Entries[I];
            Entry.Stamp = Stamp;
            Entry.Image = std::move(Image);
            Entry.Error = std::move(Error);
            Entry.Done = true;
        }
        R.Finished.notify_all();
    }
}

} // namespace

bool ReadAtStart(const char* FileName, const char* Format)
{
    Registered().push_back({QString::fromUtf8(FileName), Format});
    return true;
}

const std::vector<TPictureFile>& PicturesReadAtStart()
{
    return Registered();
}

bool SurfaceAtStart(int32_t W, int32_t H)
{
    RegisteredSurfaces().push_back(QSize(W, H));
    return true;
}

const std::vector<QSize>& SurfacesMadeAtStart()
{
    return RegisteredSurfaces();
}

void ReadAhead(std::vector<QSize> Surfaces, std::vector<TPictureFile> Files)
{
    TReadAhead& R = State();
    R.Stop();
    for (const QSize& Size : Surfaces) {
        R.Entries.emplace_back();
        R.Entries.back().File.Format = nullptr;
        R.Entries.back().Surface = Size;
    }
    for (TPictureFile& File : Files) {
        R.Entries.emplace_back();
        R.Entries.back().File = std::move(File);
    }
    // Started last: the entries above are added without Lock, which needs the helper not to be
    // running yet.
    if (!R.Entries.empty())
        R.Helper = std::thread(ReadAll);
}

namespace {

// The first entry not yet taken that Matches, once it is done, moved out and
// marked taken; empty when there is none.
template <class TMatch>
std::optional<TEntry> Take(TMatch Matches)
{
    TReadAhead& R = State();
    std::unique_lock<std::mutex> Guard(R.Lock);
    for (TEntry& Entry : R.Entries) {
        if (Entry.Taken || !Matches(Entry))
            continue;
        // The wait gives up Lock meanwhile, so the helper can store its result. Equal entries are
        // handed out in turn: two surfaces of one size serve two takes.
        R.Finished.wait(Guard, [&] { return Entry.Done; });
        Entry.Taken = true;
        return std::move(Entry);
    }
    return std::nullopt;
}

} // namespace

std::optional<QImage> TakeReadAhead(const QString& FileName, const char* Format)
{
    std::optional<TEntry> Entry = Take([&](const TEntry& E) {
        return E.File.Format && E.File.FileName == FileName && std::strcmp(E.File.Format, Format) == 0;
    });
    // Tested before Error, so a failure from before the file changed is dropped too and the caller
    // reads afresh. The entry is used up either way.
    if (!Entry || !(StampOf(FileName) == Entry->Stamp))
        return std::nullopt;
    if (Entry->Error)
        std::rethrow_exception(Entry->Error);
    return std::move(Entry->Image);
}

std::optional<QImage> TakeSurfaceAhead(QSize Size)
{
    std::optional<TEntry> Entry = Take([&](const TEntry& E) { return !E.File.Format && E.Surface == Size; });
    // Out of memory there: the caller tries itself.
    if (!Entry || Entry->Error)
        return std::nullopt;
    return std::move(Entry->Image);
}

void StopReadingAhead()
{
    State().Stop();
}
