// Work that would hold up the window if it ran in a handler: done on a
// thread of its own, its end handed back to the user-interface thread.
#pragma once

#include <QObject>

#include <functional>
#include <thread>

class TBackgroundWork : public QObject {
public:
    explicit TBackgroundWork(QObject* Owner);
    // Waits for work under way; its Done is not called. The same happens
    // when the program ends, whichever way (Halt, or the event loop's end).
    ~TBackgroundWork() override;

    // Runs Work on a thread of its own, then Done from the event loop,
    // unless Cancel or another Start comes first. Work must touch nothing
    // that the user-interface thread uses meanwhile.
    void Start(std::function<void()> Work, std::function<void()> Done);
    // The Done of the work under way, if any, will not be called.
    void Cancel() { ++generation_; }
    // Cancels the work under way and waits for its thread to end.
    void Stop();

private:
    std::thread thread_;
    // Which Start a finished work belongs to.
    unsigned generation_ = 0;
    int haltHook_ = 0;
};
