// A company's year calendar in a window of its own, for the test that edits it in a real X
// server with real clicks, drags and keys and saves it. It reads one command a line from its
// standard input and answers each with one line.
#include "CommandChannel.h"

#include <kzDateEdit/picker/kzCompanyCalendarEdit.h>

#include <QAccessible>
#include <QApplication>
#include <QDate>

namespace {

class Program
{
public:
    Program()
    {
        kz::BusinessCalendar company;
        company.addClosedSpan(QDate(2025, 8, 13), QDate(2025, 8, 15), QString());
        m_calendar.setCalendar(company);
        m_calendar.setYear(2025);
        m_calendar.setWindowTitle(QStringLiteral("CompanyCalendar"));
        m_calendar.show();
    }

    // "cell YYYY-MM-DD" (the day's place on the screen, as a screen reader gets it), "header N"
    // (the weekday header of column N, 0 = Sunday), "day YYYY-MM-DD" (closed or open, and its
    // name), "current" (the keyboard's day and whether the calendar has the focus), "save PATH".
    QString answer(const QString &line)
    {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QString command = words.value(0);
        const QDate date = QDate::fromString(words.value(1), Qt::ISODate);
        QAccessibleInterface *year = QAccessible::queryAccessibleInterface(&m_calendar);
        if (command == u"cell" || command == u"header") {
            const QDate first(2025, 3, 30); // the Sunday of the first row
            const int index = command == u"header" ? words.value(1).toInt() : 7 + int(first.daysTo(date));
            const QRect area = year->child(index)->rect();
            return QStringLiteral("%1 %2 %3 %4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
        }
        if (command == u"day") {
            const kz::BusinessCalendar calendar = m_calendar.calendar();
            return (calendar.isBusinessDay(date) ? QStringLiteral("open ") : QStringLiteral("closed "))
                + calendar.closedDayName(date);
        }
        if (command == u"current")
            return m_calendar.currentDate().toString(Qt::ISODate) + (m_calendar.hasFocus() ? QStringLiteral(" focus") : QStringLiteral(" nofocus"));
        if (command == u"save")
            return m_calendar.saveTo(words.value(1)) ? QStringLiteral("saved") : m_calendar.errorString();
        return QStringLiteral("unknown ") + line;
    }

private:
    kz::TkzCompanyCalendarEdit m_calendar;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the test ends the program
    Program program;
    const CommandChannel commands([&program](const QString &line) { return program.answer(line); });
    return application.exec();
}
