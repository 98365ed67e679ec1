// Prints the national holidays of the years given, one "yyyy-MM-dd name" line each, as the
// C++ IsHoliday names them: the answers that the Python binding is compared with.
#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzQDateTime.h>

#include <QDate>
#include <QTextStream>

int main(int argc, char **argv)
{
    QTextStream out(stdout);
    for (int i = 1; i < argc; ++i) {
        const int year = QByteArray(argv[i]).toInt();
        for (QDate day(year, 1, 1); day.year() == year; day = day.addDays(1)) {
            QString name;
            if (kz::IsHoliday(kz::FromQDateTime(day.startOfDay()), name))
                out << day.toString(Qt::ISODate) << ' ' << name << '\n';
        }
    }
    return 0;
}
