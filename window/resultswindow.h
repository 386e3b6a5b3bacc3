// How people have fared against each of the computer's levels.
#pragma once

#include "platform/dialog.h"

class QLabel;

class TResultsWindow : public TDialog {
public:
    explicit TResultsWindow(QWidget* Owner);
    // Reads the results afresh and shows them. CountFailed: a game's result
    // could not be kept this run.
    void Refresh(bool CountFailed);

private:
    void Clear();

    int32_t table_ = 0;
    QLabel* status_ = nullptr;
    bool countFailed_ = false;
};
