#include "kzDateEdit.h"

#include "kzDateEdit_p.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace kz {

namespace {

bool isSeparator(QChar c)
{
    static constexpr char16_t separators[] = u"/-.年月:／－．：　 ";
    return std::find(std::begin(separators), std::end(separators) - 1, c.unicode()) != std::end(separators) - 1;
}

// No further digit makes a valid value of the field: it is at its maximum length, or its
// one digit is above the first digit of every two-digit value (12 months, 31 days, 23 or 11
// hours, 59 minutes and seconds). 元 is a whole year.
bool isFull(const TkzDateEditField &Field, const QString &Text, bool TwelveHours)
{
    if (Text.size() >= Field.MaxLength() || Text == QString(gannen))
        return true;
    if (Text.size() != 1)
        return false;
    const int first = Text.front().digitValue();
    switch (Field.Id()) {
    case fiMonth:
        return first >= 2;
    case fiDay:
        return first >= 4;
    case fiHour:
        return first >= (TwelveHours ? 2 : 3);
    case fiMinute:
    case fiSecond:
        return first >= 6;
    default:
        return false;
    }
}

} // namespace

bool TkzDateEdit::AutoAdvance() const { return d->FAutoAdvance; }
void TkzDateEdit::SetAutoAdvance(bool Value) { d->FAutoAdvance = Value; }

// The field takes the digit as it takes any typed key; when that fills it, the next input
// takes the focus, and a separator typed straight after is the one the filling made needless.
bool TkzDateEditPrivate::AdvanceOnDigit(QLineEdit *Field, QKeyEvent *Key, QChar Digit)
{
    AdvancedTo = nullptr;
    const QString before = Field->text();
    QKeyEvent digit(QEvent::KeyPress, Qt::Key_unknown, Key->modifiers(), QString(Digit));
    const QPointer<QLineEdit> alive(Field); // a slot of OnChange may delete the control
    Field->event(&digit);
    Key->setAccepted(digit.isAccepted());
    if (!alive || Field->text() == before)
        return true;
    const TkzDateEditField *field = FieldOf(Field);
    if (field && isFull(*field, Field->text(), Fields[fiAmpm].IsShown())) {
        FocusNeighbour(Field, 1);
        if (QWidget *now = QApplication::focusWidget(); now != Field)
            AdvancedTo = qobject_cast<QLineEdit *>(now);
    }
    return true;
}

bool TkzDateEditPrivate::AdvanceOnSeparator(QLineEdit *Field, QChar Typed)
{
    if (!isSeparator(Typed))
        return false;
    if (std::exchange(AdvancedTo, nullptr) != Field)
        FocusNeighbour(Field, 1);
    return true;
}

bool TkzDateEditPrivate::BackOnBackspace(QLineEdit *Field, QChar Typed)
{
    if (Typed != u'\b' || !Field->text().isEmpty())
        return false;
    AdvancedTo = nullptr;
    FocusNeighbour(Field, -1);
    return true;
}

// The nearest shown and enabled input after (Direction 1) or before (-1) the field, if any,
// takes the focus with its text selected.
void TkzDateEditPrivate::FocusNeighbour(QLineEdit *From, int Direction)
{
    int id = 0;
    while (id < fieldCount && Fields[id].ExistingWidget() != From)
        ++id;
    for (id += Direction; id >= 0 && id < fieldCount; id += Direction) {
        TkzDateEditField &next = Fields[id];
        if (!next.IsShown() || !next.IsEnabled())
            continue;
        next.SetFocus(Direction > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        if (!next.Kind().combo)
            next.Edit()->selectAll();
        return;
    }
}

} // namespace kz
