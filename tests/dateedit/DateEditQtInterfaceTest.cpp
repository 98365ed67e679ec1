#include "DateEditFixture.h"

#include <kzDateEdit/calendar/kzQDateTime.h>

#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

using namespace kz;

using DateEditQtInterfaceTest = DateEditTest;

namespace {

// The texts of every input, to see that a silent read changes none.
QStringList inputTexts(TkzDateEdit *edit)
{
    return {edit->GengoCombo()->currentText(), edit->YearEdit()->text(), edit->MonthEdit()->text(),
            edit->DayEdit()->text()};
}

// The first arguments of the signals a spy caught, which it then forgets.
template <typename T>
QList<T> takeTold(QSignalSpy &spy)
{
    QList<T> values;
    for (const QList<QVariant> &call : spy)
        values.append(call.at(0).value<T>());
    spy.clear();
    return values;
}

} // namespace

// The silent reads run the input check itself: what they find is what a read then reports,
// and they show nothing, move no focus, throw nothing and change no field.
TEST_F(DateEditQtInterfaceTest, SilentReadsFindWhatTheCheckFinds)
{
    const struct
    {
        const char *name;
        const char16_t *era, *year, *month, *day;
        QDate date;
        TkzDateEditErrors kinds;
    } rows[] = {
        {"an era date", u"令和", u"6", u"5", u"3", QDate(2024, 5, 3), {}},
        {"a Gregorian date", u"西暦", u"1976", u"10", u"21", QDate(1976, 10, 21), {}},
        {"30 February", u"令和", u"8", u"2", u"30", QDate(), derDateError},
        {"month 13", u"西暦", u"2024", u"13", u"1", QDate(), derDateError},
        {"an era year from 2088 on", u"令和", u"70", u"1", u"1", QDate(), derChangeGengo},
        {"before 1873", u"西暦", u"1872", u"12", u"31", QDate(), derBeforeBaseDate},
        {"a day missing", u"平成", u"31", u"4", u"", QDate(), derDayEmpty},
        {"all empty", u"", u"", u"", u"", QDate(), {}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        edit->SetEditEmpty();
        if (*row.era)
            chooseEra(QString::fromUtf16(row.era));
        setFields({row.year, row.month, row.day});
        button->setFocus();
        messages.clear();
        const QStringList before = inputTexts(edit);
        const TkzDateEditErrors kindsBefore = edit->ErrorKinds();

        EXPECT_EQ(edit->date(), row.date);
        EXPECT_EQ(edit->dateTime(), row.date.isValid() ? QDateTime(row.date, QTime(0, 0)) : QDateTime());
        EXPECT_EQ(edit->validate(), row.kinds);
        EXPECT_EQ(edit->hasAcceptableInput(), !row.kinds);
        EXPECT_TRUE(messages.empty());
        EXPECT_EQ(QApplication::focusWidget(), button);
        EXPECT_EQ(inputTexts(edit), before);
        EXPECT_EQ(edit->ErrorKinds(), kindsBefore);

        if (row.kinds) {
            EXPECT_THROW(edit->DateTime(), EAbort);
            EXPECT_EQ(edit->ErrorKinds(), row.kinds);
        } else {
            const TDateTime read = edit->DateTime();
            EXPECT_EQ(row.date.isValid() ? ToQDateTime(read).date() : QDate(), row.date);
        }
    }
}

// What a read takes besides a valid date: a date within the range, and an empty control only
// with CanEmpty. Asking shows nothing and moves no focus.
TEST_F(DateEditQtInterfaceTest, AcceptableInputIsWhatAReadTakes)
{
    edit->setDateRange(QDate(2025, 4, 1), QDate(2026, 3, 31));
    edit->setDate(QDate(2025, 6, 1));
    button->setFocus();
    EXPECT_TRUE(edit->hasAcceptableInput());
    edit->YearEdit()->setText(QStringLiteral("2024")); // 2024-06-01, before the range
    EXPECT_FALSE(edit->hasAcceptableInput());
    edit->SetEditEmpty();
    EXPECT_TRUE(edit->hasAcceptableInput());
    edit->SetCanEmpty(false);
    EXPECT_FALSE(edit->hasAcceptableInput());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(QApplication::focusWidget(), button);
}

TEST_F(DateEditQtInterfaceTest, SilentReadsOfTimeLayouts)
{
    edit->SetEditStyle(desYearMonthDayHMS);
    edit->SetEditAmpm(true);
    edit->SetDateTime(at(2024, 5, 3, 18, 30, 15));
    EXPECT_EQ(edit->dateTime(), QDateTime(QDate(2024, 5, 3), QTime(18, 30, 15)));
    EXPECT_EQ(edit->time(), QTime(18, 30, 15));
    edit->HourEdit()->setText(QStringLiteral("12")); // past 11 with 午前/午後
    EXPECT_EQ(edit->validate(), derTimeError);
    EXPECT_FALSE(edit->time().isValid());

    edit->SetEditStyle(desHourMinute);
    edit->SetEditAmpm(false);
    edit->setTime(QTime(7, 5));
    EXPECT_EQ(edit->time(), QTime(7, 5));
    EXPECT_FALSE(edit->date().isValid()); // no date in this layout
    EXPECT_EQ(edit->HourEdit()->text(), u"7");
}

TEST_F(DateEditQtInterfaceTest, QtWritesShowTheValueOrEmptyTheControl)
{
    edit->SetEditStyle(desYearMonthDayHM);
    edit->setDateTime(QDateTime(QDate(2019, 5, 1), QTime(9, 45)));
    EXPECT_EQ(edit->GengoCombo()->currentText(), u"令和");
    EXPECT_EQ(edit->YearEdit()->text(), u"1");
    EXPECT_EQ(edit->MinuteEdit()->text(), u"45");
    EXPECT_DOUBLE_EQ(edit->DateTime(), at(2019, 5, 1, 9, 45));

    edit->setDate(QDate(2020, 2, 29)); // keeps the time of day
    EXPECT_EQ(edit->dateTime(), QDateTime(QDate(2020, 2, 29), QTime(9, 45)));
    edit->setTime(QTime(23, 59)); // keeps the date
    EXPECT_EQ(edit->dateTime(), QDateTime(QDate(2020, 2, 29), QTime(23, 59)));
    edit->setDateTime(QDateTime(QDate(2020, 3, 1), QTime(0, 0))); // midnight reads back as written
    EXPECT_EQ(edit->HourEdit()->text(), u"0");
    EXPECT_EQ(edit->dateTime(), QDateTime(QDate(2020, 3, 1), QTime(0, 0)));
    edit->setTime(QTime(23, 59));

    messages.clear();
    edit->setDateTime(QDateTime(QDate(1872, 12, 31), QTime(0, 0))); // refused, silently
    EXPECT_EQ(edit->ErrorKinds(), derSetDateTimeError);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(edit->dateTime(), QDateTime(QDate(2020, 3, 1), QTime(23, 59)));

    edit->setDateTime(QDateTime());
    EXPECT_TRUE(edit->IsEmpty());
    EXPECT_FALSE(edit->dateTime().isValid());
    EXPECT_EQ(edit->DateTime(), BaseDate - 1);
}

TEST_F(DateEditQtInterfaceTest, DateTimeChangedTellsEachNewCommittedValueOnce)
{
    QSignalSpy changed(edit, &TkzDateEdit::dateTimeChanged);
    const auto told = [&] { return takeTold<QDateTime>(changed); };
    const QDateTime may3(QDate(2024, 5, 3), QTime(0, 0));

    edit->SetDateTime(EncodeDate(2024, 5, 3));
    EXPECT_EQ(told(), QList<QDateTime>{may3});
    edit->SetDateTime(EncodeDate(2024, 5, 3)); // the same value
    edit->setDate(QDate(2024, 5, 3));
    EXPECT_TRUE(told().isEmpty());

    setFields({u"7", u"1", u"1"}); // typing commits nothing
    EXPECT_TRUE(told().isEmpty());
    edit->DateTime(); // the check commits 令和7年1月1日
    EXPECT_EQ(told(), QList<QDateTime>{QDateTime(QDate(2025, 1, 1), QTime(0, 0))});
    edit->DateTime();
    EXPECT_TRUE(told().isEmpty());

    edit->DayEdit()->setText(QStringLiteral("32"));
    EXPECT_THROW(edit->DateTime(), EAbort); // a failed check commits nothing
    EXPECT_TRUE(told().isEmpty());

    edit->SetEditEmpty();
    const QList<QDateTime> emptied = told();
    ASSERT_EQ(emptied.size(), 1);
    EXPECT_FALSE(emptied[0].isValid());
    edit->SetEditEmpty();
    edit->SetEditStyle(desYearMonth); // empties an empty control
    EXPECT_TRUE(told().isEmpty());

    edit->setDateTime(may3);
    edit->SetEditStyle(desYearMonthDay); // a new layout empties the control
    ASSERT_EQ(told().size(), 2);
}

// clear() is a slot, as QDateTimeEdit's is: a button's clicked() empties the control, which
// tells it once.
TEST_F(DateEditQtInterfaceTest, ClearEmptiesTheControlAndTellsItOnce)
{
    edit->setDateTime(QDateTime(QDate(2024, 5, 3), QTime(14, 25)));
    QSignalSpy changed(edit, &TkzDateEdit::dateTimeChanged);
    QObject::connect(button, &QPushButton::clicked, edit, &TkzDateEdit::clear);
    button->click();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_FALSE(changed[0][0].toDateTime().isValid());
    EXPECT_TRUE(edit->IsEmpty());
    EXPECT_FALSE(edit->dateTime().isValid());
    EXPECT_EQ(edit->validate(), TkzDateEditErrors());
    QMetaObject::invokeMethod(edit, "clear");
    EXPECT_EQ(changed.size(), 1);
}

// dateChanged and timeChanged tell the date() and time() of each new committed value, an
// invalid one when the control is emptied; a layout without the part tells none of it.
TEST_F(DateEditQtInterfaceTest, DateAndTimeChangedTellTheirPartOfEachCommittedValue)
{
    QSignalSpy dates(edit, &TkzDateEdit::dateChanged);
    QSignalSpy times(edit, &TkzDateEdit::timeChanged);
    const QDate may3(2024, 5, 3);

    edit->setDateTime(QDateTime(may3, QTime(10, 0))); // a date layout
    EXPECT_EQ(takeTold<QDate>(dates), QList<QDate>{may3});
    EXPECT_TRUE(takeTold<QTime>(times).isEmpty());

    edit->SetEditStyle(desYearMonthDayHM); // empties the control
    EXPECT_EQ(takeTold<QDate>(dates), QList<QDate>{QDate()});
    edit->setDateTime(QDateTime(may3, QTime(10, 0)));
    EXPECT_EQ(takeTold<QDate>(dates), QList<QDate>{may3});
    EXPECT_EQ(takeTold<QTime>(times), QList<QTime>{QTime(10, 0)});
    edit->setTime(QTime(11, 30));
    EXPECT_TRUE(takeTold<QDate>(dates).isEmpty());
    EXPECT_EQ(takeTold<QTime>(times), QList<QTime>{QTime(11, 30)});
    edit->DayEdit()->setText(QStringLiteral("4"));
    edit->DateTime(); // the check commits the day typed
    EXPECT_EQ(takeTold<QDate>(dates), QList<QDate>{QDate(2024, 5, 4)});
    EXPECT_TRUE(takeTold<QTime>(times).isEmpty());

    edit->SetEditStyle(desHourMinute);
    EXPECT_EQ(takeTold<QDate>(dates), QList<QDate>{QDate()});
    EXPECT_EQ(takeTold<QTime>(times), QList<QTime>{QTime()});
    edit->setTime(QTime(8, 0));
    EXPECT_TRUE(takeTold<QDate>(dates).isEmpty());
    EXPECT_EQ(takeTold<QTime>(times), QList<QTime>{QTime(8, 0)});
}

// The USER property, which QDataWidgetMapper and item delegates read and write when no
// property is named, holds the value as the layout holds it, and takes what models hold:
// QDate, QTime, QDateTime, and the ISO texts an SQLite model gives back.
TEST_F(DateEditQtInterfaceTest, TheUserValueHasTheTypeOfTheLayout)
{
    const QDate lastDay(2025, 12, 31);
    const QDateTime lastDayAt10(lastDay, QTime(10, 0, 5));
    const struct
    {
        const char *name;
        TkzDateEditStyle style;
        QVariant written, read;
    } rows[] = {
        {"a date-time in a date layout", desYearMonthDay, lastDayAt10, lastDay},
        {"a DATE text in a date layout", desYearMonthDay, QStringLiteral("2025-12-31"), lastDay},
        {"a DATETIME text in a date layout", desYearMonthDay, QStringLiteral("2025-12-31T10:00:05.000"), lastDay},
        {"a date in a date-time layout", desYearMonthDayHMS, lastDay, QDateTime(lastDay, QTime(0, 0))},
        {"a DATETIME text in a date-time layout", desYearMonthDayHMS, QStringLiteral("2025-12-31T10:00:05.000"),
         lastDayAt10},
        {"a time in a time layout", desHourMinuteSecond, QTime(10, 0, 5), QTime(10, 0, 5)},
        {"a TIME text in a time layout", desHourMinuteSecond, QStringLiteral("10:00:05.000"), QTime(10, 0, 5)},
        {"a date-time in a time layout", desHourMinute, QDateTime(lastDay, QTime(10, 30)), QTime(10, 30)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        edit->SetEditStyle(row.style);
        EXPECT_TRUE(edit->setProperty("value", row.written));
        const QVariant read = edit->property("value");
        EXPECT_EQ(read.metaType(), row.read.metaType()) << read.typeName();
        EXPECT_EQ(read, row.read);
        EXPECT_EQ(edit->value(), row.read);
    }

    // What names no value empties the control, which then holds none.
    const struct
    {
        const char *name;
        QVariant written;
    } emptying[] = {
        {"no value", QVariant()},
        {"a null date", QVariant(QDate())},
        {"an empty text", QString()},
        {"a text that is no date", QStringLiteral("未定")},
    };
    edit->SetEditStyle(desYearMonthDay);
    for (const auto &row : emptying) {
        SCOPED_TRACE(row.name);
        edit->setDate(lastDay);
        edit->setValue(row.written);
        EXPECT_TRUE(edit->IsEmpty());
        EXPECT_FALSE(edit->value().isValid());
    }
}

// QStyledItemDelegate, a QTableView's editor delegate, moves the value between a model and
// the control through the USER property, as it does for QDateEdit.
TEST_F(DateEditQtInterfaceTest, AnItemDelegateShowsAndTakesTheValue)
{
    QStandardItemModel orders(2, 1);
    const QModelIndex first = orders.index(0, 0);
    orders.setData(first, QStringLiteral("2025-12-30")); // as SQLite gives back a DATE
    QStyledItemDelegate delegate;

    delegate.setEditorData(edit, first);
    EXPECT_EQ(edit->date(), QDate(2025, 12, 30));
    edit->DayEdit()->setText(QStringLiteral("31"));
    delegate.setModelData(edit, &orders, first);
    EXPECT_EQ(orders.data(first).metaType(), QMetaType::fromType<QDate>());
    EXPECT_EQ(orders.data(first).toDate(), QDate(2025, 12, 31));

    delegate.setEditorData(edit, orders.index(1, 0)); // an empty cell
    EXPECT_TRUE(edit->IsEmpty());
    delegate.setModelData(edit, &orders, first);
    EXPECT_FALSE(orders.data(first).isValid());
}

TEST_F(DateEditQtInterfaceTest, EditedTellsEachChangeTheUserMakes)
{
    QSignalSpy edited(edit, &TkzDateEdit::edited);
    edit->SetDateTime(EncodeDate(2024, 5, 3)); // the display is no edit
    edit->DateTime();
    EXPECT_EQ(edited.count(), 0);

    edit->YearEdit()->setFocus();
    QTest::keyClicks(edit->YearEdit(), QStringLiteral("12")); // the first replaces the selection
    EXPECT_EQ(edited.count(), 2);
    QTest::keyClicks(edit->YearEdit(), QStringLiteral("x")); // swallowed: no change
    EXPECT_EQ(edited.count(), 2);

    edit->GengoCombo()->setFocus();
    QTest::keyClick(edit->GengoCombo(), Qt::Key_Delete); // clears the era box
    EXPECT_EQ(edited.count(), 3);
    QTest::keyClick(edit->GengoCombo(), Qt::Key_Delete); // nothing left to clear
    EXPECT_EQ(edited.count(), 3);
}

TEST_F(DateEditQtInterfaceTest, EditingFinishedWhenTheFocusLeavesTheControl)
{
    QSignalSpy finished(edit, &TkzDateEdit::editingFinished);
    edit->YearEdit()->setFocus();
    edit->MonthEdit()->setFocus(); // inside the control
    EXPECT_EQ(finished.count(), 0);
    button->setFocus();
    EXPECT_EQ(finished.count(), 1);

    edit->SetExitCheck(true);
    edit->SetDateTime(EncodeDate(2024, 5, 3));
    edit->YearEdit()->setFocus();
    edit->MonthEdit()->setText(QStringLiteral("13"));
    button->setFocus(); // the exit check fails and takes the focus back
    EXPECT_EQ(edit->ErrorKinds(), derDateError);
    EXPECT_TRUE(edit->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(finished.count(), 1);
}

// A literal nullptr is the null parent, as for Qt's widgets; no argument is the null owner.
TEST(DateEditQtInterface, WithoutAParentTheControlIsAWindowWithItsDefaults)
{
    const std::unique_ptr<TkzDateEdit> edit(new TkzDateEdit(nullptr));
    EXPECT_TRUE(edit->isWindow());
    ASSERT_NE(edit->YearEdit(), nullptr);
    EXPECT_EQ(edit->EditStyle(), desYearMonthDay);
    EXPECT_EQ(edit->DialogCaption(), u"日付時刻入力");
    EXPECT_FALSE(edit->dateTime().isValid());

    const TkzDateEdit owned;
    EXPECT_EQ(owned.YearEdit(), nullptr);
    EXPECT_TRUE(owned.findChildren<QWidget *>().isEmpty());
}
