#include "platform/background.h"

#include "platform/rtl.h"

#include <QCoreApplication>
#include <QMetaObject>

TBackgroundWork::TBackgroundWork(QObject* Owner) : QObject(Owner)
{
    // No thread may outlive the program's objects: ended before them.
    haltHook_ = AddHaltHook([this] { Stop(); });
    if (QCoreApplication* App = QCoreApplication::instance())
        connect(App, &QCoreApplication::aboutToQuit, this, [this] { Stop(); });
}

TBackgroundWork::~TBackgroundWork()
{
    RemoveHaltHook(haltHook_);
    Stop();
}

void TBackgroundWork::Stop()
{
    Cancel();
    if (thread_.joinable())
        thread_.join();
}

void TBackgroundWork::Start(std::function<void()> Work, std::function<void()> Done)
{
    // The work before is over or nearly so: nothing waits on it any more.
    if (thread_.joinable())
        thread_.join();
    const unsigned Generation = ++generation_;
    thread_ = std::thread([this, Work = std::move(Work), Done = std::move(Done), Generation]() mutable {
        Work();
        // Queued to this object: dropped if it is gone by then.
        QMetaObject::invokeMethod(
            this,
            [this, Done = std::move(Done), Generation] {
                if (Generation == generation_)
                    Done();
            },
            Qt::QueuedConnection);
    });
}
