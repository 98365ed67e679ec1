// A read-only picker: no path opens its pop-up, its calendar button is disabled and drawn
// grey, an open pop-up closes, and editable again it opens as before.
#include "PickerFixture.h"

#include <QAccessible>
#include <QLineEdit>

using namespace kz;

using PickerReadOnlyTest = PickerTest;

namespace {

// Every way a user reaches the pop-up.
const struct
{
    const char *name;
    void (*open)(TkzDateEditPicker *, QToolButton *);
} openingPaths[] = {
    {"left press on the button", [](TkzDateEditPicker *, QToolButton *b) { QTest::mouseClick(b, Qt::LeftButton); }},
    {"right press on the button", [](TkzDateEditPicker *, QToolButton *b) { QTest::mouseClick(b, Qt::RightButton); }},
    {"accessibility press",
     [](TkzDateEditPicker *, QToolButton *b) {
         QAccessible::queryAccessibleInterface(b)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
     }},
    {"F4 in the year field",
     [](TkzDateEditPicker *p, QToolButton *) {
         p->YearEdit()->setFocus();
         QTest::keyClick(p->YearEdit(), Qt::Key_F4);
     }},
    {"Alt+Down in the day field",
     [](TkzDateEditPicker *p, QToolButton *) {
         p->DayEdit()->setFocus();
         QTest::keyClick(p->DayEdit(), Qt::Key_Down, Qt::AltModifier);
     }},
};

} // namespace

TEST_F(PickerReadOnlyTest, NoPathOpensThePopupOfAReadOnlyPicker)
{
    for (const bool readOnly : {true, false}) {
        picker->setReadOnly(readOnly);
        EXPECT_EQ(button->isEnabled(), !readOnly);
        for (const auto &path : openingPaths) {
            SCOPED_TRACE(std::string(path.name) + (readOnly ? ", read-only" : ", editable"));
            picker->SetDateTime(EncodeDate(2024, 5, 3));
            path.open(picker, button);
            QApplication::processEvents();
            EXPECT_EQ(popup() && popup()->isVisible(), !readOnly);
            if (popup())
                popup()->hide();
            EXPECT_EQ(picker->date(), QDate(2024, 5, 3));
            EXPECT_TRUE(messages.empty());
        }
    }
}

// The pop-up open when the picker becomes read-only closes, without the close-up event.
TEST_F(PickerReadOnlyTest, AnOpenPopupClosesWhenThePickerBecomesReadOnly)
{
    openOn(EncodeDate(2024, 5, 3));
    picker->setReadOnly(true);
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_TRUE(closeUps.empty());
}

// The button of a read-only picker, made with an owner (beside it) or as a Qt widget (inside
// it), is disabled with the grey glyph of a disabled one, and a screen reader hears it so;
// disabled and enabled again while read-only, it stays disabled. Read-only set before the
// first parent is kept.
TEST(PickerReadOnly, TheButtonIsDisabledAndDrawnGrey)
{
    for (const bool ownerMade : {true, false}) {
        SCOPED_TRACE(ownerMade ? "owner-made" : "Qt-made");
        QWidget window;
        window.resize(400, 100);
        TkzDateEditPicker *picker = ownerMade ? new TkzDateEditPicker(static_cast<QObject *>(&window))
                                              : new TkzDateEditPicker(&window);
        picker->setReadOnly(true); // before the first parent of the owner-made one: kept
        picker->SetParent(&window);
        auto *button = picker->CalendarButton(); // made now: nothing has touched the picker yet
        ASSERT_NE(button, nullptr);
        window.show();
        EXPECT_TRUE(picker->YearEdit()->isReadOnly());
        EXPECT_FALSE(button->isEnabled());
        picker->setEnabled(false);
        picker->setEnabled(true);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_TRUE(QAccessible::queryAccessibleInterface(button)->state().disabled);
        const QImage drawn = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage grey = button->icon().pixmap(16, QIcon::Disabled).toImage().convertToFormat(QImage::Format_ARGB32);
        const QPoint glyph((button->width() - 16) / 2, (button->height() - 16) / 2);
        int differing = 0;
        for (int y = 1; y < 15; ++y) { // the top and bottom rows are transparent
            for (int x = 0; x < 16; ++x)
                differing += drawn.pixel(glyph.x() + x, glyph.y() + y) != grey.pixel(x, y);
        }
        EXPECT_EQ(differing, 0);

        picker->setReadOnly(false);
        EXPECT_TRUE(button->isEnabled());
    }
}
