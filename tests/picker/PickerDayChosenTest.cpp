#include "PickerFixture.h"

#include <kzDateEdit/calendar/kzDateTime.h>

#include <QLoggingCategory>
#include <QSignalSpy>

using namespace kz;

namespace {

// What the date edit runs, as its "kz.dateedit.value" debug lines tell it: displays of the
// value and input checks.
struct ValueRuns
{
    int displays = 0;
    int checks = 0;
};

ValueRuns *counted = nullptr;

void countValueRuns(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg || !counted || qstrcmp(context.category, "kz.dateedit.value") != 0)
        return;
    if (message == u"display")
        ++counted->displays;
    else if (message == u"check")
        ++counted->checks;
}

class PickerDayChosenTest : public PickerTest
{
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        m_previousHandler = qInstallMessageHandler(countValueRuns);
        QLoggingCategory::setFilterRules(QStringLiteral("kz.dateedit.value.debug=true"));
    }

    void TearDown() override
    {
        QLoggingCategory::setFilterRules(QStringLiteral("kz.dateedit.value.debug=false"));
        qInstallMessageHandler(m_previousHandler);
        counted = nullptr;
        PickerTest::TearDown();
    }

    // A click on a day of May 2024, whose 1st is a Wednesday: the 15th stands in row 3, column 3.
    void clickMay15()
    {
        const QPoint cell(3 * ((grid()->width() - 6) / 7 + 1) + 2, 3 * ((grid()->height() - 6) / 7 + 1) + 2);
        QTest::mouseClick(grid(), Qt::LeftButton, {}, cell);
    }

private:
    QtMessageHandler m_previousHandler = nullptr;
};

} // namespace

// A day chosen in the pop-up, or a step of its navigation, goes into the edit with one
// display and one dateTimeChanged, and runs no input check: the grid's date is one the edit
// shows as it is.
TEST_F(PickerDayChosenTest, ADayFromThePopupIsShownOnceAndNotChecked)
{
    const struct
    {
        const char *name;
        bool gengo;
        bool byClick; // else the next-month button
        TDateTime expected;
    } rows[] = {
        {"a click on a day, with Gengo", true, true, EncodeDate(2024, 5, 15)},
        {"a click on a day, without Gengo", false, true, EncodeDate(2024, 5, 15)},
        {"the next month, with Gengo", true, false, EncodeDate(2024, 6, 3)},
    };
    for (const auto &row : rows) {
        picker->SetGengo(row.gengo);
        openOn(EncodeDate(2024, 5, 3));
        QSignalSpy changes(picker, &TkzDateEdit::dateTimeChanged);
        ValueRuns runs;
        counted = &runs;
        if (row.byClick)
            clickMay15();
        else
            QTest::mouseClick(navButton("nextMonthButton"), Qt::LeftButton);
        counted = nullptr;

        EXPECT_EQ(runs.displays, 1) << row.name;
        EXPECT_EQ(runs.checks, 0) << row.name;
        EXPECT_EQ(changes.count(), 1) << row.name;
        EXPECT_TRUE(messages.empty()) << row.name;
        EXPECT_EQ(picker->DateTime(), row.expected) << row.name;
        if (popup()->isVisible())
            press();
    }
}
