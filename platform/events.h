// The handlers that components call when something happens to them.
#pragma once

#include <QObject>
#include <QPoint>

#include <cstdint>
#include <functional>

using TNotifyEvent = std::function<void(QObject* Sender)>;
using TMouseMoveEvent = std::function<void(QObject* Sender, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)>;
using TKeyEvent = std::function<void(QObject* Sender, int Key, Qt::KeyboardModifiers Shift)>;
// Global: where the pointer is, in screen coordinates.
using TContextPopupEvent = std::function<void(QObject* Sender, const QPoint& Global)>;
