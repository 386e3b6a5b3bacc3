// The interval timer.
#pragma once

#include "platform/events.h"

#include <QTimer>

// A precise interval timer. Enabling a disabled timer starts a fresh
// interval; a disabled timer delivers nothing, not even a tick already due.
class TTimer : public QObject {
public:
    explicit TTimer(QObject* Owner);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool Enabled);
    int32_t Interval() const { return interval_; }
    void SetInterval(int32_t Milliseconds);
    void SetOnTimer(TNotifyEvent Handler) { onTimer_ = std::move(Handler); }
    // The tick that is due comes now, for one who paces it by hand; nothing
    // while disabled.
    void Tick()
    {
        if (enabled_ && onTimer_ && !ended_)
            onTimer_(this);
    }
    // From now on no timer ticks: the game has ended, and what it keeps is
    // written.
    static void EndAll() { ended_ = true; }

private:
    QTimer timer_;
    TNotifyEvent onTimer_;
    int32_t interval_ = 1000;
    bool enabled_ = false;
    static inline bool ended_ = false;
};
