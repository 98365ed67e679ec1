#include "DateEditFixture.h"

#include <kzDateEdit/calendar/kzEraList.h>

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>

using namespace kz;

using DateEditGannenTest = DateEditTest;

namespace {

// A key that types 元 (as a keyboard layout or a virtual keyboard sends it).
void typeGannen(QLineEdit *field)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("元"));
    QApplication::sendEvent(field, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("元"));
    QApplication::sendEvent(field, &release);
}

} // namespace

// 元 gets into the year field, by key, paste or an input method, only while an era is
// selected, and reads as year 1 of it, in the checked read and in the silent one.
TEST_F(DateEditGannenTest, GannenIsTypedIntoTheYearFieldOfAnEra)
{
    const struct
    {
        const char *name;
        const char16_t *era; // nullptr: nothing selected
        bool intoYear;
        const char16_t *held;
    } rows[] = {
        {"令和 selected", u"令和", true, u"元"},
        {"昭和 selected", u"昭和", true, u"元"},
        {"西暦 selected", u"西暦", true, u""},
        {"no era selected", nullptr, true, u""},
        {"the month field", u"令和", false, u""},
    };
    const struct
    {
        const char *name;
        std::function<void(QLineEdit *)> bring;
    } ways[] = {
        {"typed", typeGannen},
        {"pasted as 元年", [](QLineEdit *f) {
             QApplication::clipboard()->setText(QStringLiteral("元年"));
             QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
         }},
        {"an input method's commit", [](QLineEdit *f) {
             QInputMethodEvent input;
             input.setCommitString(QStringLiteral("元"));
             QApplication::sendEvent(f, &input);
         }},
    };
    for (const auto &way : ways) {
        for (const auto &row : rows) {
            SCOPED_TRACE(std::string(way.name) + ", " + row.name);
            edit->SetEditEmpty();
            if (row.era)
                chooseEra(QString::fromUtf16(row.era));
            QLineEdit *field = row.intoYear ? edit->YearEdit() : edit->MonthEdit();
            field->setFocus();
            way.bring(field);
            EXPECT_EQ(field->text(), QString::fromUtf16(row.held));
        }
    }

    edit->SetEditEmpty();
    chooseEra(QStringLiteral("令和"));
    typeGannen(edit->YearEdit());
    setFields({nullptr, u"5", u"1"});
    EXPECT_EQ(edit->dateTime(), QDateTime(QDate(2019, 5, 1), QTime(0, 0)));
    EXPECT_EQ(edit->validate(), TkzDateEditErrors());
    EXPECT_EQ(edit->DateTime(), at(2019, 5, 1));
    EXPECT_EQ(edit->GengoYear(), 1);
    EXPECT_EQ(edit->YearEdit()->text(), u"1"); // Gannen off: the display writes 1

    // 元 is the whole year or nothing: typed before digits it forms no year of the era.
    edit->SetEditEmpty();
    chooseEra(QStringLiteral("令和"));
    edit->YearEdit()->setFocus();
    typeGannen(edit->YearEdit());
    QTest::keyClicks(edit->YearEdit(), QStringLiteral("25"));
    setFields({nullptr, u"5", u"1"});
    ASSERT_EQ(edit->YearEdit()->text(), u"元25");
    EXPECT_EQ(edit->validate(), derDateError);
    EXPECT_FALSE(edit->dateTime().isValid());
    EXPECT_THROW(edit->DateTime(), EAbort);
    EXPECT_EQ(edit->ErrorKinds(), derDateError);
    EXPECT_EQ(QApplication::focusWidget(), edit->YearEdit());

    // 元 with 西暦 is no number, as any other text: year 0, no date.
    chooseEra(QStringLiteral("西暦"));
    edit->YearEdit()->setText(QStringLiteral("元"));
    EXPECT_EQ(edit->validate(), derDateError);
}

// Year 1 of every era shows as 元 with Gannen on and as 1 with it off, and reads as 1 either
// way, at each era's first day; the day before shows the last year of the era before.
TEST_F(DateEditGannenTest, GannenShowsTheFirstYearOfEachEra)
{
    const QList<TEra> &eras = EraList();
    ASSERT_EQ(eras.size(), 5);
    for (const bool gannen : {false, true}) {
        edit->SetGannen(gannen);
        for (qsizetype i = 0; i < eras.size(); ++i) {
            SCOPED_TRACE(eras[i].Name.toStdString() + (gannen ? " Gannen on" : " Gannen off"));
            // 明治 enters the list on 1 January 1873, in its sixth year.
            const QDate firstDay = QDate(1899, 12, 30).addDays(static_cast<qint64>(eras[i].FirstDay));
            const int eraYear = firstDay.year() - eras[i].FirstYear + 1;
            const QString shown = gannen && eraYear == 1 ? QStringLiteral("元") : QString::number(eraYear);
            edit->SetDateTime(eras[i].FirstDay);
            EXPECT_EQ(edit->GengoCombo()->currentText(), eras[i].Name);
            EXPECT_EQ(edit->YearEdit()->text(), shown);
            EXPECT_EQ(edit->DateTime(), eras[i].FirstDay);
            EXPECT_EQ(edit->YearEdit()->text(), shown);
            EXPECT_EQ(edit->GengoYear(), eraYear);
            EXPECT_EQ(edit->GengoYearStr(), QString::number(eraYear));
            EXPECT_EQ(edit->dateTime().date(), firstDay);
            if (i > 0) {
                edit->SetDateTime(eras[i].FirstDay - 1);
                EXPECT_EQ(edit->GengoCombo()->currentText(), eras[i - 1].Name);
                EXPECT_NE(edit->YearEdit()->text(), u"元");
            }
        }
    }
    // Gregorian years never show 元.
    edit->SetGengo(false);
    edit->SetDateTime(eras[4].FirstDay);
    EXPECT_EQ(edit->YearEdit()->text(), u"2019");
}

// Turning Gannen on or off rewrites a year 1 of the era selected, and nothing else the user typed.
TEST_F(DateEditGannenTest, SwitchingGannenRewritesOnlyTheYear)
{
    chooseEra(QStringLiteral("平成"));
    setFields({u"1", u"1", u"8"});
    edit->SetGannen(true);
    EXPECT_EQ(edit->YearEdit()->text(), u"元");
    edit->DayEdit()->setText(QStringLiteral("9"));
    edit->SetGannen(false);
    EXPECT_EQ(edit->YearEdit()->text(), u"1");
    EXPECT_EQ(edit->DayEdit()->text(), u"9");

    edit->YearEdit()->setText(QStringLiteral("2"));
    edit->SetGannen(true);
    EXPECT_EQ(edit->YearEdit()->text(), u"2");
    chooseEra(QStringLiteral("西暦"));
    edit->YearEdit()->setText(QStringLiteral("1"));
    edit->SetGannen(false);
    edit->SetGannen(true);
    EXPECT_EQ(edit->YearEdit()->text(), u"1"); // the Gregorian year 1 is no 元年
}
