#pragma once

// A period pop-up for a shown control, driven by clicks and keys on its panes.
#include "DayCells.h"
#include "kzDateEditCellGrid_p.h"
#include "kzDatePeriodPopup_p.h"

#include "kzQStringPrinter.h"

#include <kzDateEdit/picker/kzDateEditCalendar.h>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

class PeriodPopupTest : public ::testing::Test
{
protected:
    using Cells = kz::TkzDatePeriodPopup::Cells;

    void SetUp() override
    {
        control.resize(200, 30);
        control.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&control));
        make(Cells::Days);
    }

    // A pop-up of the cells, taking the days of 2024 and 2025, years written as 2024年.
    void make(Cells cells)
    {
        delete popup;
        popup = new kz::TkzDatePeriodPopup(&control, cells);
        popup->SetDateRange(QDate(2024, 1, 1), QDate(2025, 12, 31));
        popup->SetEraStyle(false, false);
        chosen.emplace(popup, &kz::TkzDatePeriodPopup::periodChosen);
        closed.emplace(popup, &kz::TkzDatePeriodPopup::closedUp);
    }

    // Opens the pop-up from the control's window, active again as after a closing.
    void open(QDate start, QDate end = {})
    {
        if (!popup->isVisible()) {
            control.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&control));
        }
        popup->Open(QRect(control.mapToGlobal(QPoint()), control.size()), start, end);
        // The keyboard is in the first pane.
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == pane(0); }, 2000));
    }

    QWidget *pane(int index) const
    {
        return popup->findChild<QWidget *>(index == 0 ? QStringLiteral("firstPane") : QStringLiteral("secondPane"));
    }
    kz::TkzDateEditCalendar *days(int index) const { return qobject_cast<kz::TkzDateEditCalendar *>(pane(index)); }
    kz::TkzDateEditCellGrid *cells(int index) const { return qobject_cast<kz::TkzDateEditCellGrid *>(pane(index)); }
    QString caption(int index) const
    {
        return popup->findChild<QLabel *>(index == 0 ? QStringLiteral("firstCaption") : QStringLiteral("secondCaption"))
            ->text();
    }
    QToolButton *button(const char *name) const { return popup->findChild<QToolButton *>(QLatin1String(name)); }
    QToolButton *preset(const QString &caption) const
    {
        for (QToolButton *b : popup->findChildren<QToolButton *>()) {
            if (b->objectName().startsWith(u"preset") && b->text() == caption)
                return b;
        }
        return nullptr;
    }

    // The day pane that shows the date's month; none when neither does.
    kz::TkzDateEditCalendar *paneOf(QDate date) const
    {
        for (int i = 0; i < 2; ++i) {
            if (days(i)->Year() == date.year() && days(i)->Month() == date.month())
                return days(i);
        }
        return nullptr;
    }

    void clickDay(QDate date)
    {
        kz::TkzDateEditCalendar *grid = paneOf(date);
        ASSERT_NE(grid, nullptr) << date.toString(Qt::ISODate).toStdString();
        QTest::mouseClick(grid, Qt::LeftButton, {}, cellOf(grid, date).center());
    }

    static void moveMouse(QWidget *widget, QPoint point)
    {
        QMouseEvent move(QEvent::MouseMove, point, widget->mapToGlobal(point), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    void hoverDay(QDate date)
    {
        kz::TkzDateEditCalendar *grid = paneOf(date);
        ASSERT_NE(grid, nullptr);
        moveMouse(grid, cellOf(grid, date).center());
    }

    // What a screen reader hears of a day besides its name.
    QString descriptionOf(QDate date) const
    {
        kz::TkzDateEditCalendar *grid = paneOf(date);
        return grid ? accessibleCellOf(grid, date)->text(QAccessible::Description) : QStringLiteral("(not shown)");
    }
    bool enabled(QDate date) const
    {
        kz::TkzDateEditCalendar *grid = paneOf(date);
        return grid && !accessibleCellOf(grid, date)->state().disabled;
    }

    // The one period chosen, or none.
    std::optional<std::pair<QDate, QDate>> chosenPeriod() const
    {
        if (chosen->count() != 1)
            return std::nullopt;
        return std::pair(chosen->at(0).at(0).toDate(), chosen->at(0).at(1).toDate());
    }

    QWidget control;
    kz::TkzDatePeriodPopup *popup = nullptr; // a child of the control
    std::optional<QSignalSpy> chosen, closed;
};

inline std::pair<QDate, QDate> period(QDate start, QDate end)
{
    return {start, end};
}
