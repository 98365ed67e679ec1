#pragma once

#include "kzKeys.h"

#include <QChar>
#include <QObject>

#include <functional>

namespace kz {

// Event handlers a host assigns; Sender is the object in which the event happened.
using TNotifyEvent = std::function<void(QObject *Sender)>;
// Key is a virtual key code; the handler may change it (0 swallows the key).
using TKeyEvent = std::function<void(QObject *Sender, quint16 &Key, TShiftState Shift)>;
// Key is the typed character; the handler may change it (QChar() swallows it).
using TKeyPressEvent = std::function<void(QObject *Sender, QChar &Key)>;

} // namespace kz
