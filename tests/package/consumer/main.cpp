#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>

#include <cstdio>

int main()
{
    const kz::TDateTime day = kz::EncodeDate(2024, 5, 3);
    QString name;
    if (!kz::IsHoliday(day, name))
        return 1;
    const QString line = kz::FormatDateTime(QStringLiteral("ggge年m月d日 "), day) + name;
    std::puts(line.toUtf8().constData());
    return 0;
}
