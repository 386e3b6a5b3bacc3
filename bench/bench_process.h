// What the benchmark programs ask of their own process: its memory, and
// time passed as the program's event loop passes it.
#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

// This process's peak resident memory (VmHWM), or its present one
// (Field "VmRSS:"), in KiB.
inline long ResidentKib(const char* Field = "VmHWM:")
{
    QFile Status(QStringLiteral("/proc/self/status"));
    if (!Status.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray Name(Field);
    for (const QByteArray& Line : Status.readAll().split('\n'))
        if (Line.startsWith(Name))
            return Line.mid(Name.size()).trimmed().split(' ').first().toLong();
    return 0;
}

// Waits Ms milliseconds, handling events meanwhile.
inline void Idle(int Ms)
{
    QElapsedTimer Clock;
    Clock.start();
    while (Clock.elapsed() < Ms) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}
