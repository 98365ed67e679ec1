// The weekday caption that ShowWeekday puts after the day's caption: what it shows as the
// fields change, in which layouts, and how it is drawn, read from rendered pixels under a
// light and a dark palette (CTest runs the pixels at device pixel ratio 1 and 2).
#include "DateEditFixture.h"

#include "kzDateEdit_p.h"
#include "kzLookTest.h"
#include "kzRenderedPixels.h"

#include <kzDateEdit/dateedit/kzDateEditLabel.h>

#include <QClipboard>

using namespace kz;

namespace {

enum class Ink { Plain, Red, Blue };

const char *inkName(Ink ink)
{
    return ink == Ink::Red ? "red" : ink == Ink::Blue ? "blue" : "plain";
}

// Red or blue by its hue, kept however far it was lightened or darkened to read; a grey is plain.
Ink hueOf(const QColor &color)
{
    if (color.hsvSaturation() < 80)
        return Ink::Plain;
    const int hue = color.hsvHue();
    if (hue <= 15 || hue >= 345)
        return Ink::Red;
    if (hue >= 195 && hue <= 235)
        return Ink::Blue;
    ADD_FAILURE() << "an ink of hue " << hue;
    return Ink::Plain;
}

// What the caption shows: its text and the hue it is drawn in.
struct Weekday
{
    QString text;
    Ink ink = Ink::Plain;
    bool operator==(const Weekday &other) const { return text == other.text && ink == other.ink; }
};

void PrintTo(const Weekday &weekday, std::ostream *out)
{
    *out << '"' << weekday.text.toStdString() << "\" in " << inkName(weekday.ink);
}

Weekday shownWeekday(const TkzDateEdit *edit)
{
    const TkzDateEditPrivate &d = *TkzDateEditPrivate::get(edit);
    return {d.WeekdayText, d.WeekdayInk ? hueOf(*d.WeekdayInk) : Ink::Plain};
}

Weekday weekday(const char16_t *text, Ink ink = Ink::Plain)
{
    return {QString::fromUtf16(text), ink};
}

// Replaces a field's text by typing it, key by key (元 as a keyboard layout sends it); an
// empty text deletes it.
void typeInto(QLineEdit *field, const char16_t *text)
{
    field->setFocus();
    field->selectAll();
    if (!*text)
        QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar key : QString::fromUtf16(text)) {
        if (key.unicode() < 0x80)
            QTest::keyClick(field, key.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(key), Qt::NoModifier);
    }
}

const TkzDateEditStyle everyLayout[] = {desYearMonthDayHMS, desYearMonthDayHM, desYearMonthDayH,
                                        desYearMonthDay,    desYearMonth,      desYear,
                                        desHourMinuteSecond, desHourMinute,    desHour};

} // namespace

class DateEditWeekdayTest : public DateEditTest
{
protected:
    void SetUp() override
    {
        DateEditTest::SetUp();
        edit->setShowWeekday(true);
    }

    void typeDate(const char16_t *era, const char16_t *year, const char16_t *month, const char16_t *day)
    {
        chooseEra(QString::fromUtf16(era));
        typeInto(edit->YearEdit(), year);
        typeInto(edit->MonthEdit(), month);
        typeInto(edit->DayEdit(), day);
    }
};

// Typed into the fields: the days on which an era ends and the next begins, and the
// holidays of the spring holidays, on every weekday they fall on; nothing while the fields
// form no day. A holiday on a Saturday is a holiday first.
TEST_F(DateEditWeekdayTest, ShowsTheWeekdayOfTheTypedDayInItsColour)
{
    const struct
    {
        const char *name;
        const char16_t *era, *year, *month, *day;
        Weekday shown;
    } rows[] = {
        {"the last day of 昭和, a Saturday", u"昭和", u"64", u"1", u"7", weekday(u"(土)", Ink::Blue)},
        {"the first day of 平成, a Sunday", u"平成", u"1", u"1", u"8", weekday(u"(日)", Ink::Red)},
        {"the last day of 平成, a citizens' holiday", u"平成", u"31", u"4", u"30", weekday(u"(火)", Ink::Red)},
        {"the first day of 令和, the enthronement", u"令和", u"1", u"5", u"1", weekday(u"(水)", Ink::Red)},
        {"元 for the first year", u"令和", u"元", u"5", u"2", weekday(u"(木)", Ink::Red)},
        {"憲法記念日 on a Saturday", u"令和", u"7", u"5", u"3", weekday(u"(土)", Ink::Red)},
        {"みどりの日 on a Sunday", u"令和", u"7", u"5", u"4", weekday(u"(日)", Ink::Red)},
        {"こどもの日 on a Monday", u"令和", u"7", u"5", u"5", weekday(u"(月)", Ink::Red)},
        {"the substitute holiday", u"令和", u"7", u"5", u"6", weekday(u"(火)", Ink::Red)},
        {"a plain weekday", u"令和", u"7", u"5", u"7", weekday(u"(水)")},
        {"a plain Saturday, Gregorian", u"西暦", u"2025", u"5", u"10", weekday(u"(土)", Ink::Blue)},
        {"a plain Sunday, Gregorian", u"西暦", u"2025", u"5", u"11", weekday(u"(日)", Ink::Red)},
        {"the first day of the window", u"西暦", u"1873", u"1", u"1", weekday(u"(水)")},
        {"the day missing", u"令和", u"7", u"5", u"", weekday(u"")},
        {"the month missing", u"令和", u"7", u"", u"3", weekday(u"")},
        {"30 February", u"令和", u"7", u"2", u"30", weekday(u"")},
        {"month 13", u"西暦", u"2025", u"13", u"1", weekday(u"")},
        {"元 with digits", u"令和", u"元1", u"5", u"1", weekday(u"")},
        {"before the window", u"西暦", u"1872", u"12", u"31", weekday(u"")},
    };
    for (const auto &row : rows) {
        typeDate(row.era, row.year, row.month, row.day);
        EXPECT_EQ(shownWeekday(edit), row.shown) << row.name;
    }
}

// Each keystroke, step, paste and Ctrl+; changes it at once, before anything is read; the
// time need not be typed yet, and a day outside the date range has its weekday too.
TEST_F(DateEditWeekdayTest, FollowsTheFieldsAsTheyChange)
{
    edit->setEditStyle(desYearMonthDayHM);
    edit->setGengo(false);
    edit->setUpDownKeys(udkStep);
    QLineEdit *day = edit->DayEdit();
    typeDate(u"西暦", u"2025", u"5", u"");
    EXPECT_EQ(shownWeekday(edit), weekday(u""));

    QTest::keyClick(day, Qt::Key_1);
    EXPECT_EQ(shownWeekday(edit), weekday(u"(木)")) << "5/1";
    QTest::keyClick(day, Qt::Key_0);
    EXPECT_EQ(shownWeekday(edit), weekday(u"(土)", Ink::Blue)) << "5/10";
    QTest::keyClick(day, Qt::Key_Up);
    EXPECT_EQ(shownWeekday(edit), weekday(u"(日)", Ink::Red)) << "stepped to 5/11";
    QTest::keyClick(day, Qt::Key_Backspace);
    QTest::keyClick(day, Qt::Key_Backspace);
    EXPECT_EQ(shownWeekday(edit), weekday(u"")) << "the day deleted";

    QApplication::clipboard()->setText(QStringLiteral("2025/05/05 9:30"));
    edit->YearEdit()->setFocus();
    QTest::keyClick(edit->YearEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(shownWeekday(edit), weekday(u"(月)", Ink::Red)) << "pasted";
    edit->setMaximumDate(QDate(2025, 4, 30));
    typeInto(day, u"6");
    EXPECT_EQ(shownWeekday(edit), weekday(u"(火)", Ink::Red)) << "past the maximum";

    QTest::keyClick(edit->MinuteEdit(), Qt::Key_Semicolon, Qt::ControlModifier);
    const QDate today = QDate::currentDate();
    ASSERT_EQ(edit->DayEdit()->text().toInt(), today.day()) << "Ctrl+; wrote today";
    const QString todaysName(u"月火水木金土日"[today.dayOfWeek() - 1]);
    EXPECT_EQ(shownWeekday(edit).text, u'(' + todaysName + u')') << "Ctrl+;";

    edit->setDate(QDate(2019, 4, 30));
    EXPECT_EQ(shownWeekday(edit), weekday(u"(火)", Ink::Red)) << "written by the program";
    edit->clear();
    EXPECT_EQ(shownWeekday(edit), weekday(u"")) << "cleared";
}

// An untouched control, which paints its fields, follows its records as the real one does.
TEST_F(DateEditWeekdayTest, AnUntouchedControlFollowsWhatIsWritten)
{
    auto *untouched = new TkzDateEdit(window.get());
    untouched->setShowWeekday(true);
    untouched->setDate(QDate(2025, 5, 3));
    EXPECT_EQ(shownWeekday(untouched), weekday(u"(土)", Ink::Red));
    untouched->setDate(QDate(2025, 5, 7));
    EXPECT_EQ(shownWeekday(untouched), weekday(u"(水)"));
    EXPECT_TRUE(untouched->findChildren<QWidget *>().isEmpty());
}

// The caption stands right after the day's caption and takes the room of its widest weekday,
// so the control does not change its size as the user types; the time moves over by as
// much. Layouts without a day show none and keep their size.
TEST_F(DateEditWeekdayTest, StandsAfterTheDayInTheLayoutsThatShowOne)
{
    for (const TkzDateEditStyle style : everyLayout) {
        const bool day = style <= desYearMonthDay;
        auto *without = new TkzDateEdit(window.get());
        auto *with = new TkzDateEdit(window.get());
        for (TkzDateEdit *control : {without, with})
            control->setEditStyle(style);
        with->setShowWeekday(true);
        const int width = with->width() - without->width();
        if (!day) {
            EXPECT_EQ(with->size(), without->size()) << style;
            EXPECT_EQ(shownWeekday(with), weekday(u"")) << style;
        } else {
            EXPECT_GT(width, with->DayLabel()->width()) << style;
            EXPECT_EQ(with->DayLabel()->geometry(), without->DayLabel()->geometry()) << style;
            EXPECT_EQ(with->height(), without->height()) << style;
            if (style != desYearMonthDay) {
                EXPECT_EQ(with->HourEdit()->x() - without->HourEdit()->x(), width) << style;
            }
            const QSize size = with->size();
            for (const QDate date : {QDate(2025, 5, 7), QDate(2025, 5, 4), QDate(2025, 5, 10)}) {
                with->setDate(date);
                EXPECT_EQ(with->size(), size) << style;
            }
        }
        with->setShowWeekday(false);
        EXPECT_EQ(with->size(), without->size()) << style;
        delete without;
        delete with;
    }
}

// Off by default; like AutoAdvance it may be set before the first parent, and is kept.
TEST_F(DateEditWeekdayTest, IsOffByDefaultAndKeptFromBeforeTheFirstParent)
{
    auto *plain = new TkzDateEdit(window.get());
    auto *before = new TkzDateEdit(window.get());
    EXPECT_FALSE(plain->ShowWeekday());
    plain->setDate(QDate(2025, 5, 3));
    EXPECT_EQ(shownWeekday(plain), weekday(u""));
    EXPECT_EQ(plain->width(), before->width());

    TkzDateEdit owned(static_cast<QObject *>(nullptr));
    owned.SetShowWeekday(true);
    owned.SetParent(window.get());
    EXPECT_TRUE(owned.ShowWeekday());
    EXPECT_GT(owned.width(), plain->width());
    owned.setDate(QDate(2025, 5, 3));
    EXPECT_EQ(shownWeekday(&owned), weekday(u"(土)", Ink::Red));
    owned.setParent(nullptr);
}

namespace {

// Inside a caption, clear of its flat frame.
QRect insideCaption(const QRect &caption, qreal ratio)
{
    const QRect inside = caption.adjusted(2, 2, -2, -2);
    return QRect((inside.topLeft() * ratio), inside.size() * ratio);
}

} // namespace

// A window under the light or the dark look with a date edit showing the weekday.
class DateEditWeekdayLookTest : public UnderLook<DateEditTest>
{
protected:
    void SetUp() override
    {
        UnderLook::SetUp();
        QCursor::setPos(3000, 3000);
        expectAskedRatio(window.get());
        edit->setShowWeekday(true);
    }

    QRect weekdayCaption() const
    {
        const QRect day = edit->DayLabel()->geometry();
        return QRect(day.right() + 1, day.top(), edit->width() - day.right() - 1, day.height());
    }
};

INSTANTIATE_TEST_SUITE_P(Looks, DateEditWeekdayLookTest, ::testing::Bool(), lookName);

// Drawn as the day's caption is, on its background; Sundays and holidays in red, Saturdays in
// blue, readable on the captions' background, the other days in the captions' own ink (the
// palette's window text, which reads on them under both looks), and
// nothing but the background while the fields form no day.
TEST_P(DateEditWeekdayLookTest, IsDrawnInTheColourOfTheDay)
{
    const struct
    {
        const char *name;
        QDate date;
        std::optional<Ink> ink; // none: no text
    } rows[] = {
        {"a plain weekday", QDate(2025, 5, 7), Ink::Plain},   {"a plain Saturday", QDate(2025, 5, 10), Ink::Blue},
        {"a Sunday", QDate(2025, 5, 11), Ink::Red},           {"a holiday on a Monday", QDate(2025, 5, 5), Ink::Red},
        {"a holiday on a Saturday", QDate(2025, 5, 3), Ink::Red}, {"no day", QDate(), std::nullopt},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        edit->setDate(row.date);
        const QImage picture = grabbed(edit);
        const qreal ratio = picture.devicePixelRatio();
        const QRect weekday = insideCaption(weekdayCaption(), ratio), day = insideCaption(edit->DayLabel()->geometry(), ratio);
        EXPECT_EQ(backgroundIn(picture, weekday), backgroundIn(picture, day));
        if (!row.ink) {
            EXPECT_EQ(textContrast(picture, weekday), 1.0);
            continue;
        }
        const QColor ink = inkIn(picture, weekday);
        EXPECT_EQ(hueOf(ink), *row.ink) << ink.name().toStdString();
        if (*row.ink == Ink::Plain) {
            EXPECT_EQ(ink, QApplication::palette().color(QPalette::WindowText)) << "the captions' ink";
        } else {
            EXPECT_GE(textContrast(picture, weekday), 3.0);
        }
    }
}
