#pragma once

#include <kzDateEdit/platform/kzplatform_export.h>

#include <QFlags>
#include <QtGlobal>
#include <qnamespace.h>

namespace kz {

// Virtual key codes, the numbers the key handlers of the library work with.
inline constexpr quint16 VK_BACK = 0x08;
inline constexpr quint16 VK_TAB = 0x09;
inline constexpr quint16 VK_RETURN = 0x0D;
inline constexpr quint16 VK_SHIFT = 0x10;
inline constexpr quint16 VK_CONTROL = 0x11;
inline constexpr quint16 VK_MENU = 0x12;
inline constexpr quint16 VK_ESCAPE = 0x1B;
inline constexpr quint16 VK_SPACE = 0x20;
inline constexpr quint16 VK_PRIOR = 0x21; // Page Up
inline constexpr quint16 VK_NEXT = 0x22;  // Page Down
inline constexpr quint16 VK_END = 0x23;
inline constexpr quint16 VK_HOME = 0x24;
inline constexpr quint16 VK_LEFT = 0x25;
inline constexpr quint16 VK_UP = 0x26;
inline constexpr quint16 VK_RIGHT = 0x27;
inline constexpr quint16 VK_DOWN = 0x28;
inline constexpr quint16 VK_INSERT = 0x2D;
inline constexpr quint16 VK_DELETE = 0x2E;
inline constexpr quint16 VK_F1 = 0x70; // VK_F1 ... VK_F24 follow one another
inline constexpr quint16 VK_F4 = VK_F1 + 3;

// The modifier keys held with a key.
enum TShiftStateFlag {
    ssShift = 0x1,
    ssAlt = 0x2,
    ssCtrl = 0x4,
};
Q_DECLARE_FLAGS(TShiftState, TShiftStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

// The virtual key code of a Qt key (Qt::Key), or 0 for a key without one. Digits and
// letters keep their codes ('0' ... '9', 'A' ... 'Z').
KZPLATFORM_EXPORT quint16 VirtualKeyOf(int QtKey);

// The Qt key of a virtual key code, or 0 (Qt::Key_unknown is not used).
KZPLATFORM_EXPORT int QtKeyOf(quint16 VirtualKey);

KZPLATFORM_EXPORT TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers);

} // namespace kz
