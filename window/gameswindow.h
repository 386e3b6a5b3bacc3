// The kept games, the latest first (the unfinished one at the top): when
// each began, who played, how it ended, the score and its turns; each a
// line of a list, one stop for the keys and a screen reader, that opens in
// the replay (Enter, or a click). The window opens at once: the games are read on a
// thread of its own, a piece of a file at a time, and listed as they come;
// a game is read whole only when it is opened.
#pragma once

#include "game/record.h"
#include "platform/background.h"
#include "platform/dialog.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TGamesWindow : public TDialog {
public:
    // Open shows a game chosen.
    TGamesWindow(QWidget* Owner, std::function<void(const TRecord&)> Open);
    ~TGamesWindow() override;
    // Reads the kept games afresh.
    void Refresh();
    // Every kept game has been listed.
    bool Listed() const { return !reading_; }

private:
    struct TEntry {
        QString File;
        QString Text;
        bool Readable = false;
    };
    void Add(std::vector<TEntry> More);
    // Entry K's line in the list, as it stands.
    void ShowEntry(size_t K);
    // The word under the list: still reading, or no game yet.
    void ShowState();
    void OpenEntry(size_t K);

    std::function<void(const TRecord&)> open_;
    std::vector<TEntry> entries_;
    class QListWidget* list_;
    class QLabel* state_;
    TBackgroundWork* reader_;
    // Tells the reading under way to stop.
    std::shared_ptr<std::atomic<bool>> stop_;
    bool reading_ = false;
};
