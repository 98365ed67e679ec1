// The company calendar editor beside QCalendarWidget, the Qt widget a program would show a
// calendar with instead: creating, showing and first painting the year against one month
// calendar; repainting after a toggled day against a month calendar's repaint after another
// day is selected; and the time to write the year as a PDF. The two widgets take turns in
// each repetition, and each ratio is the median of the ratios within the repetitions.
//
// Run in the Release build: cmake --preset release && cmake --build --preset release, then
// build-release/bench/kzcompanycalendar_bench [repetitions].
#include "Median.h"

#include <kzDateEdit/picker/kzCompanyCalendarEdit.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QElapsedTimer>
#include <QFont>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

kz::BusinessCalendar companyCalendar()
{
    kz::BusinessCalendar calendar;
    calendar.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始"));
    calendar.addClosedSpan(QDate(2025, 8, 13), QDate(2025, 8, 15), QStringLiteral("夏季休業"));
    calendar.addClosedDay(QDate(2025, 6, 3), QStringLiteral("創立記念日"));
    calendar.addWorkingDay(QDate(2025, 11, 3));
    return calendar;
}

// Microseconds to make a widget on a shown window, show it and paint it once.
template <class Make>
double firstPaintTime(QWidget &host, Make make)
{
    QElapsedTimer timer;
    timer.start();
    std::unique_ptr<QWidget> widget(make(&host));
    widget->show();
    widget->repaint();
    const double time = double(timer.nsecsElapsed()) / 1000;
    widget.reset();
    QApplication::processEvents();
    return time;
}

// Microseconds to change the widget and let it repaint what it updates, over some changes.
template <class Change>
double repaintTime(Change change)
{
    constexpr int changes = 20;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < changes; ++i) {
        change(i);
        QApplication::processEvents();
    }
    return double(timer.nsecsElapsed()) / 1000 / changes;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const kz::BusinessCalendar calendar = companyCalendar();
    QTemporaryDir dir;

    std::vector<double> ourFirst, qtFirst, firstRatios, ourRepaint, qtRepaint, repaintRatios, pdfTimes;
    kz::TkzCompanyCalendarEdit edit;
    edit.setCalendar(calendar);
    edit.setYear(2025);
    edit.show();
    edit.setFocus();
    QCalendarWidget month;
    month.show();
    QWidget host;
    host.resize(1200, 1000);
    host.show();
    QApplication::processEvents();
    for (int r = 0; r < repetitions; ++r) {
        const double our = firstPaintTime(host, [&](QWidget *parent) {
            auto *widget = new kz::TkzCompanyCalendarEdit(parent);
            widget->setCalendar(calendar);
            widget->setYear(2025);
            return widget;
        });
        const double qt = firstPaintTime(host, [](QWidget *parent) { return new QCalendarWidget(parent); });
        ourFirst.push_back(our);
        qtFirst.push_back(qt);
        firstRatios.push_back(our / qt);

        const double ourToggle = repaintTime([&](int i) {
            QKeyEvent space(QEvent::KeyPress, i % 2 ? Qt::Key_Space : Qt::Key_Right, Qt::NoModifier,
                            i % 2 ? QStringLiteral(" ") : QString());
            QApplication::sendEvent(&edit, &space);
        });
        const double qtSelect = repaintTime([&](int i) { month.setSelectedDate(QDate(2025, 4, 1 + i)); });
        ourRepaint.push_back(ourToggle);
        qtRepaint.push_back(qtSelect);
        repaintRatios.push_back(ourToggle / qtSelect);

        QElapsedTimer timer;
        timer.start();
        edit.exportPdf(dir.filePath(QStringLiteral("calendar.pdf")));
        pdfTimes.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("company calendar beside QCalendarWidget, %d repetitions (medians)\n", repetitions);
    std::printf("  create + show + first paint  %8.0f us   QCalendarWidget %8.0f us   ratio %.2f (target <= 1.0)\n",
                median(ourFirst), median(qtFirst), median(firstRatios));
    std::printf("  repaint after a toggle       %8.0f us   QCalendarWidget %8.0f us   ratio %.2f (target <= 2.0)\n",
                median(ourRepaint), median(qtRepaint), median(repaintRatios));
    std::printf("  exportPdf                    %8.1f ms   (target < 200 ms)\n", median(pdfTimes));
    return 0;
}
