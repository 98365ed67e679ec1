#include "PickerFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#define KZ_LEAK_CHECK 1
#endif

using namespace kz;

// A form that owns a date edit and a picker whose pop-up was opened frees them all; under
// LeakSanitizer nothing they allocated is left unreachable.
TEST(PickerLeaks, AFormFreesItsDateEditAndItsOpenedPicker)
{
    QPointer<QWidget> popup, button, field;
    {
        auto form = std::make_unique<QWidget>();
        auto *edit = new TkzDateEdit(form.get());
        edit->SetParent(form.get());
        field = edit->YearEdit();
        auto *picker = new TkzDateEditPicker(form.get());
        picker->SetParent(form.get());
        form->show();
        button = picker->CalendarButton(); // made now: nothing has touched the picker yet
        QTest::mouseClick(button, Qt::LeftButton);
        popup = picker->findChild<QWidget *>(QStringLiteral("calendarForm"));
        ASSERT_TRUE(popup && popup->isVisible());
    }
    QApplication::processEvents();
    EXPECT_TRUE(popup.isNull());
    EXPECT_TRUE(button.isNull());
    EXPECT_TRUE(field.isNull());
#ifdef KZ_LEAK_CHECK
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

TEST(PickerLeaks, DestroyingADateEditAloneFreesItsChildren)
{
    QWidget form;
    QPointer<QWidget> field;
    {
        auto edit = std::make_unique<TkzDateEdit>();
        edit->SetParent(&form);
        field = edit->GengoCombo();
    }
    EXPECT_TRUE(field.isNull());
#ifdef KZ_LEAK_CHECK
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

// The children of a control that goes while the list of its era box is open move the focus
// as they go; the control must not hear of it any more (the sanitizer run caught a call on
// the half-destroyed control).
TEST(PickerLeaks, DestroyingAControlWithAnOpenComboList)
{
    auto form = std::make_unique<QWidget>();
    auto *picker = new TkzDateEditPicker(form.get());
    picker->SetParent(form.get());
    auto *other = new TkzDateEdit(form.get());
    other->SetParent(form.get());
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    picker->GengoCombo()->setFocus();
    picker->GengoCombo()->showPopup();
    QApplication::processEvents();
    form.reset();
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
}
