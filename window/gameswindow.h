// The kept games, the latest first (the unfinished one at the top): when
// each began, who played, how it ended, the score and its turns; each
// opens in the replay. The window opens at once: the games are read on a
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
    void Show();
    void OpenEntry(size_t K);

    std::function<void(const TRecord&)> open_;
    std::vector<TEntry> entries_;
    class QLabel* list_;
    TBackgroundWork* reader_;
    // Tells the reading under way to stop.
    std::shared_ptr<std::atomic<bool>> stop_;
    bool reading_ = false;
};
