/*
 * Translates between Qt key codes and virtual key codes in both directions, and from Qt modifiers
 * to the shift state. Contiguous runs (digits, letters, function keys) are computed, while
 * scattered keys are looked up in one table that both directions share. Going there and back can
 * lose detail: Backtab becomes VK_TAB, which returns as Tab, so the Shift has to travel in the
 * shift state.
 */
#include "kzKeys.h"

#include <array>
#include <utility>

namespace kz {

namespace {

// VirtualKeyOf searches the first column and QtKeyOf the second, so where a virtual key repeats,
// row order decides what QtKeyOf answers.
constexpr std::array<std::pair<int, quint16>, 18> namedKeys{{
    {Qt::Key_Backspace, VK_BACK},
    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},
    {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},
    {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_PageUp, VK_PRIOR},
    {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},
    {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},
    {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Delete, VK_DELETE},
}};

} // namespace

quint16 VirtualKeyOf(int QtKey)
{
    if ((QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9) || (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z))
        return static_cast<quint16>(QtKey);
    if (QtKey == Qt::Key_Space)
        return VK_SPACE;
    if (QtKey == Qt::Key_Insert)
        return VK_INSERT;
    if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F24)
        return static_cast<quint16>(VK_F1 + (QtKey - Qt::Key_F1));
    for (const auto &[qt, vk] : namedKeys) {
        if (qt == QtKey)
            return vk;
    }
    return 0;
}

int QtKeyOf(quint16 VirtualKey)
{
    if ((VirtualKey >= '0' && VirtualKey <= '9') || (VirtualKey >= 'A' && VirtualKey <= 'Z'))
        return VirtualKey;
    if (VirtualKey == VK_SPACE)
        return Qt::Key_Space;
    if (VirtualKey == VK_INSERT)
        return Qt::Key_Insert;
    // VK_F4 is 0x73, 3 past VK_F1, and so gives Qt::Key_F1 + 3.
    if (VirtualKey >= VK_F1 && VirtualKey < VK_F1 + 24)
        return Qt::Key_F1 + (VirtualKey - VK_F1);
    for (const auto &[qt, vk] : namedKeys) {
        if (vk == VirtualKey)
            return qt; // the first of a pair: Tab before Backtab, Return before Enter
    }
    return 0;
}

// Other modifiers, such as Meta or the keypad flag, are dropped.
TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers)
{
    TShiftState state;
    state.setFlag(ssShift, Modifiers.testFlag(Qt::ShiftModifier));
    state.setFlag(ssAlt, Modifiers.testFlag(Qt::AltModifier));
    state.setFlag(ssCtrl, Modifiers.testFlag(Qt::ControlModifier));
    return state;
}

} // namespace kz
