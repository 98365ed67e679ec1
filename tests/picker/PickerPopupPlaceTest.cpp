#include "PickerFixture.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>

using namespace kz;

namespace {

// A window with a scrolling list of pickers, the third one's pop-up open.
struct ScrolledPickers
{
    ScrolledPickers()
    {
        window.resize(400, 300);
        auto *list = new QWidget;
        rows = new QVBoxLayout(list);
        for (int i = 0; i < 20; ++i)
            rows->addWidget(new TkzDateEditPicker(list));
        picker = static_cast<TkzDateEditPicker *>(rows->itemAt(2)->widget());
        picker->OnCloseUpCalendar = [this](QObject *) { ++closeUps; };
        scroll = new QScrollArea(&window);
        scroll->setWidget(list);
        scroll->setGeometry(0, 0, 400, 300);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(picker->CalendarButton(), Qt::LeftButton);
        popup = picker->findChild<QWidget *>(QStringLiteral("calendarForm"));
        EXPECT_TRUE(popup && popup->isVisible());
    }

    QWidget window;
    QScrollArea *scroll = nullptr;
    QVBoxLayout *rows = nullptr;
    TkzDateEditPicker *picker = nullptr;
    QWidget *popup = nullptr;
    int closeUps = 0;
};

struct PickerMove
{
    const char *name;
    std::function<void(ScrolledPickers &)> move;
};

const PickerMove pickerMoves[] = {
    {"the list scrolls", [](ScrolledPickers &p) { p.scroll->verticalScrollBar()->setValue(40); }},
    {"a row is put above it", [](ScrolledPickers &p) { p.rows->insertWidget(0, new QWidget); }},
    {"the picker itself moves", [](ScrolledPickers &p) { p.picker->move(p.picker->pos() + QPoint(0, 5)); }},
    {"the list moves in the window", [](ScrolledPickers &p) { p.scroll->move(0, 10); }},
};

} // namespace

// The pop-up would stand over other rows: it closes, without the close-up event.
TEST(PickerPopupPlace, ThePopupClosesWhenItsPickerMovesInItsWindow)
{
    for (const PickerMove &c : pickerMoves) {
        SCOPED_TRACE(c.name);
        ScrolledPickers p;
        ASSERT_TRUE(p.popup && p.popup->isVisible());
        c.move(p);
        QApplication::processEvents();
        EXPECT_FALSE(p.popup->isVisible());
        EXPECT_EQ(p.closeUps, 0);
    }
}

// Moving the window takes the open pop-up along; once closed, it stays where it was.
TEST(PickerPopupPlace, ThePopupMovesAlongWithItsWindow)
{
    ScrolledPickers p;
    ASSERT_TRUE(p.popup && p.popup->isVisible());
    const QPoint opened = p.popup->pos();
    p.window.move(p.window.pos() + QPoint(30, 20));
    ASSERT_TRUE(QTest::qWaitFor([&] { return p.popup->pos() != opened; }));
    EXPECT_TRUE(p.popup->isVisible());
    EXPECT_EQ(p.popup->pos(), opened + QPoint(30, 20));
    EXPECT_EQ(p.popup->pos(), p.picker->mapToGlobal(QPoint(0, p.picker->height())));

    p.popup->hide();
    p.window.move(p.window.pos() + QPoint(10, 10));
    QApplication::processEvents();
    p.scroll->verticalScrollBar()->setValue(40);
    EXPECT_EQ(p.popup->pos(), opened + QPoint(30, 20));
}

// Resizing the window around a list that stays put, or scrolling it to where it is, does not
// move the picker: the pop-up stays open.
TEST(PickerPopupPlace, ThePopupStaysOpenWhileItsPickerStaysInPlace)
{
    ScrolledPickers p;
    ASSERT_TRUE(p.popup && p.popup->isVisible());
    p.window.resize(420, 320);
    p.scroll->verticalScrollBar()->setValue(p.scroll->verticalScrollBar()->value());
    QApplication::processEvents();
    EXPECT_TRUE(p.popup->isVisible());
}
