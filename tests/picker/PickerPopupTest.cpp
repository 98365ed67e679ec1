#include "PickerFixture.h"

#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>

#include <functional>

using namespace kz;

using PickerPopupTest = PickerTest;

TEST_F(PickerPopupTest, TwoPressesOpenAndCloseWithOneCloseUpEvent)
{
    for (const Qt::MouseButton which : {Qt::LeftButton, Qt::RightButton}) {
        closeUps.clear();
        press(which);
        ASSERT_NE(popup(), nullptr);
        EXPECT_TRUE(popup()->isVisible());
        EXPECT_TRUE(closeUps.empty());
        press(which);
        EXPECT_FALSE(popup()->isVisible());
        EXPECT_EQ(closeUps, std::vector<QObject *>{grid()});
    }
}

TEST_F(PickerPopupTest, ThePopupIsBuiltOnceAndSizedByItsTable)
{
    press();
    QWidget *first = popup();
    EXPECT_EQ(first->size(), QSize(199, 232)); // a client area of 197 x 230 in a one-pixel frame
    EXPECT_EQ(grid()->geometry(), QRect(1, 28, 197, 160));
    const struct
    {
        const char *name, *caption;
        int left, width;
    } buttons[] = {{"prevYearButton", "前年", 3, 35},
                   {"prevMonthButton", "前月", 40, 35},
                   {"todayButton", "今日", 76, 45},
                   {"nextMonthButton", "翌月", 122, 35},
                   {"nextYearButton", "翌年", 159, 35}};
    for (const auto &b : buttons) {
        QToolButton *nav = navButton(b.name);
        ASSERT_NE(nav, nullptr) << b.name;
        EXPECT_EQ(nav->text(), QString::fromUtf8(b.caption));
        EXPECT_EQ(nav->geometry(), QRect(1 + b.left, 1 + 193, b.width, 22)) << b.name;
    }
    press();
    picker->SetStartOfWeek(1);
    press();
    EXPECT_EQ(popup(), first);
    EXPECT_EQ(picker->findChildren<TkzDateEditCalendar *>().size(), 1);
    EXPECT_EQ(grid()->StartOfWeek(), 1);
}

// Where the pop-up opens on the work area of the screen: below the edit, or above it when
// it does not fit below, and moved inside at the left and right edges.
TEST_F(PickerPopupTest, Placement)
{
    press();
    const QSize size = popup()->size();
    press();
    const QRect area = window->screen()->availableGeometry();
    const int bottom = area.y() + area.height(), right = area.x() + area.width();
    const struct
    {
        const char *name;
        QPoint corner; // wanted screen position of the edit's top-left corner
        QPoint expected;
    } rows[] = {
        {"below", {100, 100}, {100, 100 + picker->height()}},
        {"exactly at the bottom still below", {100, bottom - picker->height() - size.height()},
         {100, bottom - size.height()}},
        {"one pixel lower opens above", {100, bottom - picker->height() - size.height() + 1},
         {100, bottom - picker->height() - size.height() + 1 - size.height()}},
        {"clamped at the right edge", {right - size.width() + 10, 100}, {right - size.width(), 100 + picker->height()}},
        {"clamped at the left edge", {area.x() - 5, 100}, {area.x(), 100 + picker->height()}},
    };
    for (const auto &row : rows) {
        picker->move(picker->pos() + row.corner - picker->mapToGlobal(QPoint(0, 0)));
        ASSERT_EQ(picker->mapToGlobal(QPoint(0, 0)), row.corner) << row.name;
        press();
        EXPECT_EQ(popup()->pos(), row.expected) << row.name;
        press();
    }
}

TEST_F(PickerPopupTest, LosingTheActivationClosesWithoutTheEvent)
{
    press();
    ASSERT_TRUE(popup()->isActiveWindow());
    activate(window.get());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !popup()->isVisible(); }, 5000));
    EXPECT_TRUE(closeUps.empty());
    press(); // opens again
    EXPECT_TRUE(popup()->isVisible());
}

TEST_F(PickerPopupTest, AClickOnADayHidesThenWritesThenFires)
{
    openOn(EncodeDate(2024, 5, 3));
    std::vector<std::string> order;
    picker->OnChange = [&](QObject *) { order.push_back(popup()->isVisible() ? "written while open" : "written"); };
    picker->OnCloseUpCalendar = [&](QObject *sender) {
        order.push_back(sender == grid() ? "event" : "event from elsewhere");
    };
    // 2024-05-01 is a Wednesday: the 15th stands in row 3, column 3.
    const QRect cell = QRect(3 * ((grid()->width() - 6) / 7 + 1), 3 * ((grid()->height() - 6) / 7 + 1), 5, 5);
    QTest::mouseClick(grid(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(picker->DateTime(), EncodeDate(2024, 5, 15));
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), "written");
    EXPECT_EQ(order.back(), "event");
}

TEST_F(PickerPopupTest, ArrowKeysKeepThePopupOpenAndEscKeepsTheLastDate)
{
    openOn(EncodeDate(2024, 5, 3));
    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(picker->DateTime(), EncodeDate(2024, 5, 4));
    EXPECT_EQ(closeUps.size(), 1u); // a day was picked; the pop-up stays

    QTest::mouseClick(navButton("prevMonthButton"), Qt::LeftButton);
    EXPECT_EQ(picker->DateTime(), EncodeDate(2024, 4, 4));
    QTest::keyClick(grid(), Qt::Key_Escape);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(closeUps.size(), 2u);
    EXPECT_EQ(picker->DateTime(), EncodeDate(2024, 4, 4));

    openOn(EncodeDate(2024, 5, 3));
    QTest::keyClick(grid(), Qt::Key_Return);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(closeUps.size(), 3u);
}

TEST_F(PickerPopupTest, AnEmptyEditOpensOnDecember1872)
{
    picker->SetEditEmpty();
    press();
    EXPECT_EQ(grid()->Year(), 1872);
    EXPECT_EQ(grid()->Month(), 12);
    for (const char *name : {"prevYearButton", "prevMonthButton", "nextMonthButton", "nextYearButton"})
        EXPECT_FALSE(navButton(name)->isEnabled()) << name;
    EXPECT_TRUE(navButton("todayButton")->isEnabled());
    EXPECT_EQ(caption(), u"");

    // Its days lie before the default range: a click chooses none and leaves the pop-up open.
    const QRect cell = QRect(3 * ((grid()->width() - 6) / 7 + 1), 3 * ((grid()->height() - 6) / 7 + 1), 5, 5);
    QTest::mouseClick(grid(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_TRUE(closeUps.empty());
    EXPECT_TRUE(picker->IsEmpty());

    QTest::mouseClick(navButton("todayButton"), Qt::LeftButton);
    EXPECT_FALSE(picker->IsEmpty());
    EXPECT_TRUE(navButton("prevYearButton")->isEnabled());
}

// A date that the input check refuses opens no pop-up, whether or not one was built before,
// and the next press tries again instead of closing a stale one.
TEST_F(PickerPopupTest, AFailedOpeningLeavesNoPopupOpen)
{
    const auto popupOpen = [&] { return popup() && popup()->isVisible(); };
    picker->SetGengo(false);
    for (const bool builtBefore : {false, true}) {
        messages.clear();
        picker->SetDateTime(EncodeDate(2024, 2, 10));
        picker->DayEdit()->setText(QStringLiteral("30"));
        press();
        EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("日付に変換できない値です.　　　")}) << builtBefore;
        EXPECT_FALSE(popupOpen()) << builtBefore;
        press();
        EXPECT_EQ(messages.size(), 2u) << builtBefore;
        EXPECT_FALSE(popupOpen()) << builtBefore;
        EXPECT_TRUE(closeUps.empty()) << builtBefore;

        picker->DayEdit()->setText(QStringLiteral("28"));
        press();
        ASSERT_TRUE(popupOpen()) << builtBefore;
        EXPECT_EQ(grid()->CalendarDate(), EncodeDate(2024, 2, 28));
        press();
        closeUps.clear();
    }
}

// Whatever makes the picker unusable or unseen while its pop-up is open closes the pop-up,
// without the close-up event; afterwards the button opens it again.
TEST_F(PickerPopupTest, DisablingOrHidingThePickerClosesThePopup)
{
    const struct
    {
        const char *name;
        std::function<void()> act, undo;
    } rows[] = {
        {"disabling the picker", [&] { picker->setEnabled(false); }, [&] { picker->setEnabled(true); }},
        {"disabling its window", [&] { window->setEnabled(false); }, [&] { window->setEnabled(true); }},
        {"hiding the picker", [&] { picker->hide(); }, [&] { picker->show(); }},
        {"closing its window", [&] { window->close(); }, [&] { window->show(); }},
    };
    for (const auto &row : rows) {
        if (popup() && popup()->isVisible())
            press(); // left open by a failed row
        closeUps.clear();
        press();
        ASSERT_TRUE(popup()->isVisible()) << row.name;
        row.act();
        QApplication::processEvents();
        EXPECT_FALSE(popup()->isVisible()) << row.name;
        EXPECT_TRUE(closeUps.empty()) << row.name;

        row.undo();
        activate(window.get());
        press();
        EXPECT_TRUE(popup()->isVisible()) << row.name;
        EXPECT_TRUE(grid()->isEnabled()) << row.name;
        press();
    }
}

// The one-pixel frame runs unbroken along all four edges: nothing inside paints over it.
TEST_F(PickerPopupTest, ThePopupsBorderIsWhole)
{
    openOn(EncodeDate(2024, 5, 3));
    const QImage picture = popup()->grab().toImage();
    const QColor frame = popup()->palette().color(popup()->foregroundRole());
    const int right = picture.width() - 1, bottom = picture.height() - 1;
    int broken = 0;
    for (int x = 0; x <= right; ++x)
        broken += (picture.pixelColor(x, 0) != frame) + (picture.pixelColor(x, bottom) != frame);
    for (int y = 0; y <= bottom; ++y)
        broken += (picture.pixelColor(0, y) != frame) + (picture.pixelColor(right, y) != frame);
    EXPECT_EQ(broken, 0);
}

// The pop-up belongs to the window that holds the picker: a tool window, which window systems
// keep above its transient parent and out of the task bar, with that window as the parent.
TEST_F(PickerPopupTest, ThePopupIsAToolWindowOfTheHostsWindow)
{
    auto *panel = new QWidget(window.get());
    picker->SetParent(panel);
    panel->show();
    press();
    EXPECT_EQ(popup()->windowType(), Qt::Tool);
    ASSERT_NE(popup()->windowHandle(), nullptr);
    EXPECT_EQ(popup()->windowHandle()->transientParent(), window->windowHandle());
}

// A day clicked or taken with Enter is chosen; moving through the grid only writes the
// value, and Esc chooses nothing.
TEST_F(PickerPopupTest, ChoosingADayTellsDayChosenOnceAndTheValueOnce)
{
    openOn(EncodeDate(2024, 5, 3));
    QSignalSpy chosen(picker, &TkzDateEditPicker::dayChosen);
    QSignalSpy changed(picker, &TkzDateEdit::dateTimeChanged);

    QTest::keyClick(grid(), Qt::Key_Right);
    EXPECT_EQ(chosen.count(), 0);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toDateTime().date(), QDate(2024, 5, 4));
    QTest::keyClick(grid(), Qt::Key_Return);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toDate(), QDate(2024, 5, 4));
    EXPECT_EQ(changed.count(), 1);

    press();
    ASSERT_TRUE(popup()->isVisible());
    // 2024-05-01 is a Wednesday: the 15th stands in row 3, column 3.
    const QRect cell = QRect(3 * ((grid()->width() - 6) / 7 + 1), 3 * ((grid()->height() - 6) / 7 + 1), 5, 5);
    QTest::mouseClick(grid(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(chosen.count(), 2);
    EXPECT_EQ(chosen.at(1).at(0).toDate(), QDate(2024, 5, 15));
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(picker->date(), QDate(2024, 5, 15));

    press();
    QTest::keyClick(grid(), Qt::Key_Escape);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(chosen.count(), 2);
}
