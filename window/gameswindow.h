// The kept games, the latest first (the unfinished one at the top): when
// each began, who played, how it ended and its turns; each opens in the
// replay.
#pragma once

#include "game/record.h"
#include "platform/dialog.h"

#include <functional>
#include <vector>

class TGamesWindow : public TDialog {
public:
    // Open shows a game chosen.
    TGamesWindow(QWidget* Owner, std::function<void(const TRecord&)> Open);
    // Reads the kept games afresh.
    void Refresh();

private:
    std::function<void(const TRecord&)> open_;
    std::vector<TRecord> games_;
    class QLabel* list_;
};
