/*
 * Drives Tick from a QTimer, which is touched only when the state or interval really changes.
 */
#include "platform/timer.h"

TTimer::TTimer(QObject* Owner) : QObject(Owner)
{
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

void TTimer::SetEnabled(bool Enabled)
{
    // Enabling a running timer again must not restart its wait.
    if (Enabled == enabled_)
        return;
    enabled_ = Enabled;
    if (Enabled)
        timer_.start(interval_);
    else
        timer_.stop();
}

void TTimer::SetInterval(int32_t Milliseconds)
{
    if (Milliseconds == interval_)
        return;
    interval_ = Milliseconds;
    // The wait begins again in full; while disabled, SetEnabled picks the value up later.
    if (enabled_)
        timer_.start(interval_);
}

