#pragma once

#include <QStringView>

class QLineEdit;

namespace kz {

// What a numeric field takes beyond digits: a whole date and time pasted or dropped into it,
// and 元 in the year field.
class TkzDateEditTextInput
{
public:
    // The field is the year field of a date edit whose era box shows an era: 元 (year 1)
    // gets in, whichever way it comes.
    static bool TakesGannen(const QLineEdit *field);

    // When text names one date (and time) that the layout can hold, it goes into every input
    // the layout shows: the era box as Gengo shows it (else 西暦 and the Gregorian year), the
    // date, and the time where the layout has one (午前/午後 with the AM/PM box). Inputs the
    // layout hides keep their texts; a date layout keeps its time fields when the text has no
    // time. Nothing is checked until the value is read. False, with nothing changed, for any
    // other text: a time-only layout takes a time alone, a date layout a date; a year that the
    // year field cannot hold (two digits of another century) is refused too.
    static bool SpreadDateTime(QLineEdit *field, QStringView text);
};

} // namespace kz
