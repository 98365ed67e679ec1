/*
 * Checks the translation between Qt keys and virtual keys in both directions, and the conversion
 * of Qt modifiers to a TShiftState.
 */
#include <kzDateEdit/platform/kzKeys.h>

#include <gtest/gtest.h>

using namespace kz;

TEST(Keys, QtKeysMapToVirtualKeysAndBack)
{
    const struct
    {
        int qt;
        quint16 vk;
    } rows[] = {
        {Qt::Key_Return, VK_RETURN}, {Qt::Key_Tab, VK_TAB},     {Qt::Key_Down, VK_DOWN},
        {Qt::Key_Delete, VK_DELETE}, {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Backspace, VK_BACK},
        {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_Home, VK_HOME},   {Qt::Key_0, '0'},
        {Qt::Key_9, '9'},            {Qt::Key_A, 'A'},          {Qt::Key_F5, VK_F1 + 4},
    };
    for (const auto &row : rows) {
        EXPECT_EQ(VirtualKeyOf(row.qt), row.vk) << row.qt;
        EXPECT_EQ(QtKeyOf(row.vk), row.qt) << row.vk;
    }
    // Enter and Backtab share their virtual keys with Return and Tab, which are what QtKeyOf gives
    // back, so they can't join the round-trip rows above.
    EXPECT_EQ(VirtualKeyOf(Qt::Key_Enter), VK_RETURN);
    EXPECT_EQ(VirtualKeyOf(Qt::Key_Backtab), VK_TAB);
    // A key without a counterpart gives 0, in either direction.
    EXPECT_EQ(VirtualKeyOf(Qt::Key_yen), 0);
    EXPECT_EQ(QtKeyOf(0xFF), 0);
}

TEST(Keys, ShiftState)
{
    EXPECT_EQ(ShiftStateOf(Qt::NoModifier), TShiftState());
    EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier), ssShift | ssCtrl);
    EXPECT_EQ(ShiftStateOf(Qt::AltModifier), TShiftState(ssAlt));
}
