// Runs the README's snippet, taken from README.md at test time, in a plain QApplication on
// the offscreen platform: the form it builds does what the README says it does.
#include <kzDateEdit/picker/kzDateEditCalendar.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The README's snippet.
void AddDeliveryDate(QWidget *form);

namespace {

// A shown, active form built by the snippet, with a recorder in place of message boxes.
class ReadmeSnippetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousHandler = kz::TApplication::SetMessageBoxHandler([this](const QString &text, const QString &, int) {
            messages.push_back(text);
            return kz::IDOK;
        });
        form = std::make_unique<QWidget>();
        form->resize(400, 200);
        AddDeliveryDate(form.get());
        picker = form->findChild<kz::TkzDateEditPicker *>(QString(), Qt::FindDirectChildrenOnly);
        save = form->findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        saved = form->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(picker && save && saved);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override { kz::TApplication::SetMessageBoxHandler(m_previousHandler); }

    void type(QLineEdit *field, const char *text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, QString::fromUtf8(text));
    }

    void typeDate(const char *era, const char *year, const char *month, const char *day)
    {
        QComboBox *eras = picker->GengoCombo();
        eras->setCurrentIndex(eras->findText(QString::fromUtf8(era)));
        type(picker->YearEdit(), year);
        type(picker->MonthEdit(), month);
        type(picker->DayEdit(), day);
    }

    std::unique_ptr<QWidget> form;
    kz::TkzDateEditPicker *picker = nullptr;
    QPushButton *save = nullptr;
    QLabel *saved = nullptr;
    std::vector<QString> messages;

private:
    kz::TMessageBoxHandler m_previousHandler;
};

TEST_F(ReadmeSnippetTest, ThePickerStandsWhereItWasMovedWithItsButtonBesideIt)
{
    EXPECT_EQ(picker->EditStyle(), kz::desYearMonthDay);
    EXPECT_EQ(picker->pos(), QPoint(20, 40));
    auto *button = picker->findChild<QToolButton *>(QStringLiteral("calendarButton"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->geometry().right(), picker->width() - 1); // at the right end of the picker
    EXPECT_EQ(button->height(), picker->height());

    QPointer<kz::TkzDateEditPicker> freed = picker;
    form.reset();
    EXPECT_TRUE(freed.isNull());
}

TEST_F(ReadmeSnippetTest, AWrittenDateShowsInItsEraAndReadsBack)
{
    picker->SetDateTime(kz::EncodeDate(2024, 5, 3));
    EXPECT_EQ(picker->GengoCombo()->currentText(), QStringLiteral("令和"));
    EXPECT_EQ(picker->YearEdit()->text(), QStringLiteral("6"));
    EXPECT_EQ(picker->MonthEdit()->text(), QStringLiteral("5"));
    EXPECT_EQ(picker->DayEdit()->text(), QStringLiteral("3"));
    EXPECT_EQ(picker->DateTime(), kz::EncodeDate(2024, 5, 3));
}

// The read in the button's handler meets EAbort; the snippet's catch keeps it from reaching
// the plain QApplication, where it would end the program.
TEST_F(ReadmeSnippetTest, AnInvalidDateIsToldAndTheSavedDateStays)
{
    typeDate("令和", "8", "2", "30");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("日付に変換できない値です.　　　")});
    EXPECT_EQ(QApplication::focusWidget(), picker->YearEdit());
    EXPECT_EQ(saved->text(), QString());

    type(picker->DayEdit(), "28");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(saved->text(), QStringLiteral("令和8年2月28日"));
}

TEST_F(ReadmeSnippetTest, AChosenDayMovesTheFocusOnToTheButton)
{
    picker->SetDateTime(kz::EncodeDate(2024, 5, 3));
    auto *button = form->findChild<QToolButton *>(QStringLiteral("calendarButton"));
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    auto *grid = picker->findChild<kz::TkzDateEditCalendar *>();
    ASSERT_TRUE(grid && grid->isVisible());
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(form->focusWidget(), save);

    QTest::keyClick(save, Qt::Key_Space);
    EXPECT_EQ(saved->text(), QStringLiteral("令和6年5月4日"));
    EXPECT_TRUE(messages.empty());
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv); // a plain one: the snippet must not need kz::TApplication
    return RUN_ALL_TESTS();
}
