#pragma once

#include "kzFiscalYear.h"
#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QDate>

namespace kz {

// The periods a period picker offers in one click, counted from a given today.
enum class PeriodPreset {
    Today,          // 今日: today alone
    ThisWeek,       // 今週: the seven days of today's week
    ThisMonth,      // 今月
    LastMonth,      // 先月
    ThisFiscalYear, // 今年度
    LastFiscalYear, // 前年度
    ThisYear,       // 今年: the calendar year, for a choice of whole years
    LastYear,       // 昨年
};

// Two days, both counted.
struct DatePeriod
{
    QDate start, end;
};

// The preset's period for today. A week starts on firstWeekday, 0 = Sunday ... 6 = Saturday
// (a value outside them is taken as Sunday); the fiscal years are fiscalYear's. An invalid
// today gives an invalid period. May be called from any thread.
KZCALENDAR_EXPORT DatePeriod PresetPeriod(PeriodPreset preset, QDate today, int firstWeekday, FiscalYear fiscalYear);

} // namespace kz
