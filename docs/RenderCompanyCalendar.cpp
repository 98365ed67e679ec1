// Renders a company's year calendar with Qt's own rendering: docs/company-calendar.png. Run
// with LC_TIME=ja_JP.UTF-8.
#include <kzDateEdit/picker/kzCompanyCalendarEdit.h>

#include <QApplication>
#include <QPixmap>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("company-calendar.png");
    // Set before the widget exists, and in pixels, so that the text size does not follow the
    // screen's DPI.
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    kz::BusinessCalendar company;
    // The span runs over the year's end, from 29 December to 3 January.
    company.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始休業"));
    company.addClosedSpan(QDate(2025, 8, 13), QDate(2025, 8, 15), QStringLiteral("夏季休業"));
    company.addClosedDay(QDate(2025, 6, 2), QStringLiteral("創立記念日"));
    // 24 November 2025 is the Monday after a holiday on Sunday, 27 September a Saturday.
    company.addWorkingDay(QDate(2025, 11, 24));
    company.addWorkingDay(QDate(2025, 9, 27));

    kz::TkzCompanyCalendarEdit year;
    year.setCalendar(company);
    year.setYear(2025);
    year.setColumns(4);
    year.resize(year.sizeHint());
    year.show();
    QApplication::processEvents();
    // A failed save, such as to an unwritable path, gives exit code 1.
    return year.grab().save(output) ? 0 : 1;
}
