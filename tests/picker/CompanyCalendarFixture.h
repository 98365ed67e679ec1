#pragma once

// A company calendar editor on a shown window, over the calendar of a company, with the places
// of its days.
#include "kzCompanyCalendarYear_p.h"

#include <kzDateEdit/picker/kzCompanyCalendarEdit.h>

#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

// Closed on Saturdays, Sundays and national holidays, from 12/29 to 1/3 and on its founding day
// 6/3; in 2025 closed for お盆 8/13 ... 8/15, working on 文化の日 11/3 and on Saturday 2025-06-28.
inline kz::BusinessCalendar companyCalendar()
{
    kz::BusinessCalendar calendar;
    calendar.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始"));
    calendar.addClosedDay(QDate(2025, 6, 3), QStringLiteral("創立記念日"));
    calendar.addClosedSpan(QDate(2025, 8, 13), QDate(2025, 8, 15), QStringLiteral("お盆"));
    calendar.addWorkingDay(QDate(2025, 11, 3));
    calendar.addWorkingDay(QDate(2025, 6, 28));
    return calendar;
}

class CompanyCalendarTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        QCursor::setPos(3000, 3000);
        window = std::make_unique<QWidget>();
        edit = new kz::TkzCompanyCalendarEdit(window.get());
        edit->setCalendar(companyCalendar());
        edit->setYear(2025);
        edit->setCurrentDate(QDate(2025, 4, 1));
        window->resize(edit->sizeHint());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override
    {
        window.reset();
        edit = nullptr;
    }

    // The cell of a day of the year shown, in the widget's coordinates.
    QRect cellOf(QDate date) const
    {
        const kz::YearLayout layout(edit->font(), edit->columns());
        const QDate first(edit->year(), edit->fiscalYearStartMonth(), 1);
        const int month = int((date.year() - first.year()) * 12 + date.month() - first.month());
        return layout.dayRect(month, QDate(date.year(), date.month(), 1), date);
    }

    QPoint cellCentre(QDate date) const { return cellOf(date).center(); }

    QRect weekdayHeaderOf(int column) const
    {
        return kz::YearLayout(edit->font(), edit->columns()).weekdayRect(0, column);
    }

    std::unique_ptr<QWidget> window;
    kz::TkzCompanyCalendarEdit *edit = nullptr;
};
