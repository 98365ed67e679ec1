/*
 * Exits with 0 only if 3 May 2024 is reported as 憲法記念日.
 */
#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>

int main()
{
    QString name;
    return kz::IsHoliday(kz::EncodeDate(2024, 5, 3), name) && name == QStringLiteral("憲法記念日") ? 0 : 1;
}
