#pragma once

#include <QString>

// The messages of the input check, exactly as the user sees them, full stops and
// ideographic spaces included.
namespace kz::messages {

inline QString allEmpty() { return QStringLiteral("入力欄が全て空白です．　　"); }
inline QString someEmpty() { return QStringLiteral("空白の入力欄があります．　　"); }
inline QString hourLimit12() { return QStringLiteral("時刻の入力可能な値は11時59分59秒までです．　　"); }
inline QString hourLimit24() { return QStringLiteral("時刻の入力可能な値は23時59分59秒までです．　　"); }
inline QString invalidTime() { return QStringLiteral("時刻が正しくありません．　　"); }
inline QString invalidDate() { return QStringLiteral("日付に変換できない値です.　　　"); }
inline QString beforeBaseDate() { return QStringLiteral("1873年1月1日(明治6年1月1日)より前の日付は処理できません．　　"); }
inline QString eraLimit() { return QStringLiteral("2088年(平成100年)以降は元号に変換できません．　　"); }
inline QString invalidDateTime() { return QStringLiteral("日付または時刻が正しくありません．　　"); }
inline QString betweenDates(const QString &min, const QString &max)
{
    return QStringLiteral("%1から%2までの日付を入力してください．　　").arg(min, max);
}
inline QString notBefore(const QString &min) { return QStringLiteral("%1以降の日付を入力してください．　　").arg(min); }
inline QString notAfter(const QString &max) { return QStringLiteral("%1以前の日付を入力してください．　　").arg(max); }
// The date, then the calendar's name of the day in full-width parentheses when it has one.
inline QString closedDay(const QString &date, const QString &name)
{
    return QStringLiteral("%1は休業日です．　　").arg(name.isEmpty() ? date : date + u'（' + name + u'）');
}
inline QString invalidValueWritten() { return QStringLiteral("正しくない日付時刻型の値がセットされました．　　"); }

} // namespace kz::messages
