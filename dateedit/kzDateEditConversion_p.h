#pragma once

#include "kzDateEditField_p.h"

#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzDateTime.h>

#include <QDate>
#include <QString>
#include <QTime>

#include <array>
#include <optional>

namespace kz {

struct TEra;

// The conversion between a value and what a date edit's fields show, in both directions,
// without widgets: the control's display, check, steps and paste go through it, and leave
// the message box and the focus to the check.

// The settings of a date edit that the conversion follows.
struct TkzConversionSettings
{
    TkzDateEditStyle layout = desYearMonthDay; // as the fields are laid out
    bool editGengo = true;
    bool editAmpm = false;
    bool gengo = true;
    bool gannen = false;
    TkzYeardigitSet yeardigit = yddigit4;
    bool canEmpty = true;
    DateRange range;
    QString shownYear; // the year of the value as last shown: two digits of it read back in its century
    // Two digits typed read in its century, one or two with Gengo in its era; the clock's
    // date when invalid, read only when a year needs it.
    QDate today;
};

// What a value shows in the fields: the era box's item (0 西暦, i the i-th era), the AM/PM
// box's (0 午前, 1 午後) and the numeric fields' texts; a part the value lacks is missing.
struct TkzFieldTexts
{
    std::array<std::optional<QString>, fieldCount> texts;
    std::optional<int> eraIndex, ampmIndex;
};

// What the fields hold, as the check reads them: the numeric fields' texts as typed and the
// boxes' items (-1 none). Hidden fields keep their texts and are read too.
struct TkzFieldInput
{
    std::array<QString, fieldCount> texts; // the boxes' entries are unused
    int eraItem = -1;
    int ampmItem = -1;
};

// Which problem the check found first; the check words it.
enum class TkzFieldProblem : quint8 {
    None,
    AllEmpty,
    SomeEmpty,
    HourLimit12,
    HourLimit24,
    InvalidTime,
    InvalidDate,
    BeforeBaseDate,
    EraLimit,
    OutOfRange,
    ClosedDay, // found by the control's check, which knows the closed days
};

// What the fields form.
struct TkzFieldReading
{
    enum Kind {
        Empty,   // every field empty, and allowed to be
        Error,   // the first problem found
        Value,   // the date-time the fields show
        Nothing, // the layout shows neither a date nor a time
    };
    Kind kind = Nothing;
    TkzDateEditErrors errors;
    TkzFieldProblem problem = TkzFieldProblem::None;
    std::optional<TkzFieldId> fault; // the field the check focuses, none for all empty
    TDateTime value = 0;
};

// The era box as Gengo shows it: the era the date lies in (else 西暦); the year as that era's
// year (元 for year 1 with Gannen) or in Yeardigit's digits; the hour 0-11 with the AM/PM box.
TkzFieldTexts fieldTextsOf(const QDate &date, const TEra *era, const QTime &time, const TkzConversionSettings &settings);

// Reads the fields as the input check does; the first problem found is the one reported.
TkzFieldReading readFields(const TkzFieldInput &input, const TkzConversionSettings &settings);

// While the year field still shows the two digits of the year last shown, that year's century,
// so that a value nobody touched reads back unchanged; typed digits are in today's century.
int twoDigitCentury(const QString &yearText, const QString &shownYear, const QDate &today = QDate());

// The Gregorian year that the number in the year field names: a year of the era of the era
// box's item eraIndex (0 西暦, i the i-th era); in 西暦 with Yeardigit 2, two digits in the
// century the year's text reads in.
int gregorianYearOf(int yearNumber, int eraIndex, const QString &yearText, const TkzConversionSettings &settings);

// The era box's item of today's era, the one the display would choose, for a year text of one
// or two digits with Gengo; -1 for any other text, without Gengo or without eras.
int shortYearsEraItem(const QString &yearText, const TkzConversionSettings &settings);

// The era box's item the year field is read in (0 西暦, i the i-th era): the box's own; 西暦
// without the box; a blank box reads a short year in today's era, any other year in 西暦.
int eraIndexOf(const TkzFieldInput &input, const TkzConversionSettings &settings);

// A numeric field's number as the check reads it, trimmed, in decimal or hexadecimal, cut to
// 16 bits (so -1 reads as 65535); nullopt for a text that is no number, the empty one included.
std::optional<quint16> fieldNumber(const QString &text);

// The number in the year field read in the era of the era box's item eraIndex: 元 alone is an
// era's first year.
std::optional<quint16> yearNumber(const QString &yearText, int eraIndex);

// The year field's text of a Gregorian year in the era of the era box's item eraIndex: the
// era's year (元 for year 1 with Gannen), or in 西暦 Yeardigit's digits.
QString yearTextOf(int year, int eraIndex, const TkzConversionSettings &settings);

} // namespace kz
