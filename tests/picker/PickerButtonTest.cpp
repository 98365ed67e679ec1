/*
 * These tests cover the calendar button that accompanies a picker: its geometry, mirrored state,
 * glyphs and lifetime. The fixture tests work on a ready-made picker, button and window, while the
 * plain ones build their own pickers to control when a parent arrives or goes. The button can be a
 * child of the picker's first parent instead of the picker itself, so moves, hiding, disabling and
 * deletion have to be carried over to it.
 */
#include "PickerFixture.h"

#include <kzDateEdit/calendar/kzFormatDateTime.h>

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QResource>

using namespace kz;

using PickerButtonTest = PickerTest;

TEST_F(PickerButtonTest, TheButtonStandsRightOfTheEditAndFollowsIt)
{
    // Evaluated anew on each call, so it tracks the picker's current geometry. After the move to
    // (50, 80) the button's top must be 79, one pixel above the picker, and its bottom one pixel
    // below.
    const auto expected = [&] { return QRect(picker->x() + picker->width(), picker->y() - 1, 28, picker->height() + 2); };
    EXPECT_EQ(button->parentWidget(), window.get());
    EXPECT_EQ(button->geometry(), expected());
    picker->move(50, 80);
    EXPECT_EQ(button->geometry(), expected());
    picker->SetEditStyle(desYearMonthDayHMS);
    picker->SetSpaceWidth(-4);
    EXPECT_EQ(button->geometry(), expected());
    // Together with the check before it, this fixes the picker's height at two fields plus 4; the
    // last 2 is the button's overhang. Fields 20 high give 46.
    EXPECT_EQ(button->height(), 2 * picker->YearEdit()->height() + 4 + 2);
}

TEST_F(PickerButtonTest, TheFirstParentShowsTodayInALargerFont)
{
    const QDate today = QDate::currentDate();
    EXPECT_EQ(picker->DayEdit()->text(), QString::number(today.day()));
    EXPECT_EQ(picker->MonthEdit()->text(), QString::number(today.month()));
    EXPECT_EQ(picker->GengoCombo()->currentText(), FormatDateTime(QStringLiteral("ggg"), Now()));
    EXPECT_EQ(picker->font().pointSize(), 10);
    EXPECT_EQ(picker->FormatMonthStr(), u"YYYY 年 M月");
    EXPECT_EQ(picker->StartOfWeek(), 0);
}

TEST_F(PickerButtonTest, VisibilityAndEnabledStateAreMirrored)
{
    picker->hide();
    // isHidden() reads the widget's own hidden state, so the result does not depend on the window
    // being shown.
    EXPECT_TRUE(button->isHidden());
    picker->show();
    EXPECT_FALSE(button->isHidden());
    picker->setEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    picker->setEnabled(true);
    EXPECT_TRUE(button->isEnabled());
}

// The glyphs ship as the Japanese resource KZDATEEDITPICKERBMP: 32 x 16, 8 bits a pixel with
// a palette, black at the bottom left.
TEST(PickerGlyph, TheResource)
{
    // The locale is given explicitly so that the lookup does not depend on the system's language.
    const QResource resource(QStringLiteral(":/KZDATEEDITPICKERBMP"), QLocale(QLocale::Japanese, QLocale::Japan));
    ASSERT_TRUE(resource.isValid());
    QImage bitmap;
    ASSERT_TRUE(bitmap.loadFromData(resource.uncompressedData(), "BMP"));
    EXPECT_EQ(bitmap.size(), QSize(32, 16));
    EXPECT_EQ(bitmap.format(), QImage::Format_Indexed8);
    // QImage counts rows from the top, so y = 15 is the bottom row.
    EXPECT_EQ(bitmap.pixel(0, 15), qRgb(0, 0, 0));
    EXPECT_FALSE(QResource(QStringLiteral(":/KZDATEEDITPICKERBMP"), QLocale(QLocale::English)).isValid());
}

// Transparent top and bottom rows, a coloured picture, and a grey one while disabled.
TEST_F(PickerButtonTest, TheGlyphs)
{
    const QImage normal = button->icon().pixmap(16, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage grey = button->icon().pixmap(16, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(normal.size(), QSize(16, 16));
    ASSERT_EQ(grey.size(), QSize(16, 16));
    int transparent = 0, coloured = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const QColor n = normal.pixelColor(x, y), g = grey.pixelColor(x, y);
            transparent += n.alpha() == 0;
            EXPECT_EQ(n.alpha() == 0, y == 0 || y == 15) << x << ',' << y;
            coloured += n.saturation() > 100;
            // Unlike the normal glyph, the grey one must be opaque in rows 0 and 15 too.
            EXPECT_EQ(g.alpha(), 255);
            EXPECT_TRUE(g.red() == g.green() && g.green() == g.blue()) << x << ',' << y;
        }
    }
    // Two rows of 16 pixels.
    EXPECT_EQ(transparent, 32);
    EXPECT_GT(coloured, 20);
}

TEST_F(PickerButtonTest, ALaterParentLeavesTheButtonOnTheFirst)
{
    QWidget other;
    picker->SetParent(&other);
    EXPECT_EQ(button->parentWidget(), window.get());
    EXPECT_EQ(other.findChild<QToolButton *>(QStringLiteral("calendarButton")), nullptr);
}

TEST(PickerButton, BeforeTheFirstParentThereIsNoButton)
{
    TkzDateEditPicker picker;
    picker.setEnabled(false);
    picker.setVisible(false);
    EXPECT_TRUE(picker.findChildren<QToolButton *>().isEmpty());
}

// A literal nullptr is the null parent: a window of its own with its fields and its button.
TEST(PickerButton, ANullptrParentMakesAWindow)
{
    const std::unique_ptr<TkzDateEditPicker> picker(new TkzDateEditPicker(nullptr));
    EXPECT_TRUE(picker->isWindow());
    EXPECT_NE(picker->YearEdit(), nullptr);
    const auto *button = picker->CalendarButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->parentWidget(), picker.get());
}

TEST(PickerButton, DestroyingFreesTheButtonAndThePopup)
{
    QWidget window;
    // The cast picks the QObject overload; the button then appears with SetParent. It is the
    // window's child, so Qt's parent-child cleanup alone would not free it with the picker.
    auto *picker = new TkzDateEditPicker(static_cast<QObject *>(&window));
    picker->SetParent(&window);
    QPointer<QToolButton> button = window.findChild<QToolButton *>(QStringLiteral("calendarButton"));
    ASSERT_FALSE(button.isNull());
    delete picker; // never opened
    EXPECT_TRUE(button.isNull());
}

// The button stays on the first parent; when that parent goes first, the button goes with
// it and the picker must not free it again.
TEST(PickerButton, TheFirstParentMayGoBeforeThePicker)
{
    auto first = std::make_unique<QWidget>();
    QWidget second;
    auto *picker = new TkzDateEditPicker;
    picker->SetParent(first.get());
    QPointer<QToolButton> button = first->findChild<QToolButton *>(QStringLiteral("calendarButton"));
    picker->SetParent(&second);
    // The picker has already moved to the second parent, so only the button is destroyed here.
    first.reset();
    EXPECT_TRUE(button.isNull());
    // Moving and disabling normally reach the button, so both must cope with its being gone.
    picker->move(5, 5);
    picker->setEnabled(false);
    delete picker;
}
