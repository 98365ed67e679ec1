// The conversion between a value and the field texts, driven without widgets and without a
// QApplication: what a value shows, what texts read as, and that the two agree.
#include "kzDateEditConversion_p.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzQDateTime.h>

#include <gtest/gtest.h>
#include <kzQStringPrinter.h>

#include <optional>

namespace kz {
namespace {

// The cases are written in the Japanese eras, which a build without the locale's era data
// has only when asked for.
class JapaneseEras : public ::testing::Environment
{
public:
    // This runs after the parameter tables are built but before the first test body. The tables
    // therefore name eras by text, and only the test bodies look the names up in the era list.
    void SetUp() override { UseJapaneseEras(); }
};
// The initializer is there for its call, which registers the environment before main starts.
// GoogleTest takes ownership of the object and deletes it, so nothing here may.
const auto *const japaneseEras = ::testing::AddGlobalTestEnvironment(new JapaneseEras);

// The era box's item of the era with that name.
int eraItem(const QString &name)
{
    const QList<TEra> &eras = EraList();
    // Item 0 of the box is 西暦, so the era at list index i is item i + 1: the first era in the list
    // is item 1.
    for (qsizetype i = 0; i < eras.size(); ++i) {
        if (eras[i].Name == name)
            return static_cast<int>(i) + 1;
    }
    // Records a failure without stopping the test. The -1 then returned is also the value for a
    // box with no item chosen.
    ADD_FAILURE() << "no era " << name.toStdString();
    return -1;
}

// What the fields hold once a value's texts are in them.
TkzFieldInput inputOf(const TkzFieldTexts &texts)
{
    TkzFieldInput input;
    // A field without a text becomes an empty string, and a box without an index becomes -1, which
    // is how readFields is given a blank field and a box with nothing chosen.
    for (int i = 0; i < fieldCount; ++i)
        input.texts[i] = texts.texts[i].value_or(QString());
    input.eraItem = texts.eraIndex.value_or(-1);
    input.ampmItem = texts.ampmIndex.value_or(-1);
    return input;
}

TkzConversionSettings settings(TkzDateEditStyle layout = desYearMonthDay)
{
    TkzConversionSettings s;
    s.layout = layout;
    // A fixed day keeps the cases independent of the clock. A typed 99 is expected as 2099, and a
    // year 6 without an era as 令和6, only because today lies in 2027.
    s.today = QDate(2027, 1, 4);
    return s;
}

// --- From a value to the texts.

struct TextsCase
{
    // Becomes the last part of the test's name, so it must be unique within the table and hold
    // only ASCII letters, digits and underscores.
    const char *name;
    // Left invalid in the time-only cases, where neither year, month and day texts nor an era
    // index are expected.
    QDate date;
    QTime time;
    TkzConversionSettings settings;
    const char16_t *era; // the era box's item by name, null for 西暦 (item 0)
    // Indexed by field: era box, year, month, day, am/pm box, hour, minute, second. The two box
    // slots stay null because the test skips them, and slots left off the end of an initializer
    // are null too.
    std::array<const char16_t *, fieldCount> texts; // null: none
    std::optional<int> ampm;
};

// Takes the settings by value, so deriving a variant leaves the shared constant it starts from
// untouched.
TkzConversionSettings with(TkzConversionSettings s, auto change)
{
    change(s);
    return s;
}

class ConversionTexts : public testing::TestWithParam<TextsCase>
{
};

TEST_P(ConversionTexts, AValueShowsAsTheSettingsSay)
{
    const TextsCase &c = GetParam();
    // An invalid date has no day number to look up, so the conversion gets a null era for it.
    const TEra *era = c.date.isValid() ? EraOfDate(static_cast<TDateTime>(DayNumberOf(c.date))) : nullptr;
    const TkzFieldTexts shown = fieldTextsOf(c.date, era, c.time, c.settings);
    for (int i = 0; i < fieldCount; ++i) {
        // The boxes are checked by their index after the loop, not by a text.
        if (fieldKinds[i].combo)
            continue;
        SCOPED_TRACE(fieldKinds[i].name);
        // Comparing optionals keeps "no text given" apart from "an empty text given"; a null in
        // the table expects the former.
        EXPECT_EQ(shown.texts[i], c.texts[i] ? std::optional(QString::fromUtf16(c.texts[i])) : std::nullopt);
    }
    // A valid date must always choose an item, 0 when the case names no era, while an invalid date
    // must leave the index unset.
    if (c.date.isValid())
        EXPECT_EQ(shown.eraIndex, c.era ? eraItem(QString::fromUtf16(c.era)) : 0);
    else
        EXPECT_EQ(shown.eraIndex, std::nullopt);
    EXPECT_EQ(shown.ampmIndex, c.ampm);
}

// The constants from here on are initialized in order of declaration, so one that is derived from
// another has to stand after it.
const TkzConversionSettings gregorian = with(settings(), [](auto &s) { s.gengo = false; });
const TkzConversionSettings twoDigits = with(gregorian, [](auto &s) { s.yeardigit = yddigit2; });
const TkzConversionSettings gannenShown = with(settings(), [](auto &s) { s.gannen = true; });
const TkzConversionSettings twelveHours = with(settings(desHourMinuteSecond), [](auto &s) { s.editAmpm = true; });

// 令和 starts on 2019-05-01, so 2024 shows as 2024 - 2019 + 1 = 6, and the day before that start is
// still 平成31. With the am/pm box, hours run from 0 to 11: 13 shows as 1 in the afternoon, and noon
// as 0 with item 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionTexts,
    testing::Values(
        TextsCase{"EraYear", QDate(2024, 3, 5), QTime(), settings(), u"令和", {nullptr, u"6", u"3", u"5"}, {}},
        TextsCase{"FirstYearAsNumber", QDate(2019, 5, 1), QTime(), settings(), u"令和", {nullptr, u"1", u"5", u"1"}, {}},
        TextsCase{"FirstYearAsGannen", QDate(2019, 5, 1), QTime(), gannenShown, u"令和", {nullptr, u"元", u"5", u"1"}, {}},
        TextsCase{"LastDayOfAnEra", QDate(2019, 4, 30), QTime(), settings(), u"平成", {nullptr, u"31", u"4", u"30"}, {}},
        TextsCase{"FourDigits", QDate(1873, 1, 1), QTime(), gregorian, nullptr, {nullptr, u"1873", u"1", u"1"}, {}},
        TextsCase{"TwoDigits", QDate(1999, 12, 31), QTime(), twoDigits, nullptr, {nullptr, u"99", u"12", u"31"}, {}},
        TextsCase{"TwentyFourHours", QDate(), QTime(13, 5, 9), settings(desHourMinuteSecond), nullptr,
                  {nullptr, nullptr, nullptr, nullptr, nullptr, u"13", u"5", u"9"}, {}},
        TextsCase{"Afternoon", QDate(), QTime(13, 5, 9), twelveHours, nullptr,
                  {nullptr, nullptr, nullptr, nullptr, nullptr, u"1", u"5", u"9"}, 1},
        TextsCase{"Noon", QDate(), QTime(12, 0, 0), twelveHours, nullptr,
                  {nullptr, nullptr, nullptr, nullptr, nullptr, u"0", u"0", u"0"}, 1},
        TextsCase{"Midnight", QDate(), QTime(0, 0, 0), twelveHours, nullptr,
                  {nullptr, nullptr, nullptr, nullptr, nullptr, u"0", u"0", u"0"}, 0}),
    [](const testing::TestParamInfo<TextsCase> &info) { return std::string(info.param.name); });

// --- From the texts to a result.

struct ReadingCase
{
    const char *name;
    TkzConversionSettings settings;
    std::array<const char16_t *, fieldCount> texts; // the numeric fields'
    // Used only when eraName is null; a case that gives a name ignores the number here.
    int eraItem;                                      // -1 none, 0 西暦, else the era of eraName
    const char16_t *eraName;
    int ampmItem;
    TkzFieldReading::Kind kind;
    TkzFieldProblem problem;
    TkzDateEditErrors errors;
    // The field the error is pinned on, unset when the reading is a value or empty.
    std::optional<TkzFieldId> fault;
    // Compared only when kind is Value, so the other cases leave it empty.
    QDateTime value; // for a value
};

class ConversionReading : public testing::TestWithParam<ReadingCase>
{
};

TEST_P(ConversionReading, TheFieldsReadAsTheCheckReadsThem)
{
    const ReadingCase &c = GetParam();
    TkzFieldInput input;
    for (int i = 0; i < fieldCount; ++i)
        input.texts[i] = c.texts[i] ? QString::fromUtf16(c.texts[i]) : QString();
    // The name is resolved here and not in the table, because the eras are not yet set up when the
    // table is built.
    input.eraItem = c.eraName ? eraItem(QString::fromUtf16(c.eraName)) : c.eraItem;
    input.ampmItem = c.ampmItem;
    const TkzFieldReading reading = readFields(input, c.settings);
    EXPECT_EQ(reading.kind, c.kind);
    EXPECT_EQ(reading.problem, c.problem);
    EXPECT_EQ(reading.errors, c.errors);
    EXPECT_EQ(reading.fault, c.fault);
    if (c.kind == TkzFieldReading::Value) {
        EXPECT_EQ(ToQDate(reading.value), c.value.date());
        EXPECT_EQ(ToQTime(reading.value), c.value.time());
    }
}

using K = TkzFieldReading::Kind;
using P = TkzFieldProblem;
const TkzDateEditErrors none;
const TkzConversionSettings mustNotBeEmpty = with(settings(), [](auto &s) { s.canEmpty = false; });
const TkzConversionSettings withTime = with(gregorian, [](auto &s) { s.layout = desYearMonthDayHMS; });
// The year on display supplies the century: 99 reads as 1999 with these settings, but as 2099 with
// plain twoDigits.
const TkzConversionSettings shownIn1999 = with(twoDigits, [](auto &s) { s.shownYear = QStringLiteral("1999"); });
// Both ends are given, so 2021-01-01 in the cases is the first day past the range.
const TkzConversionSettings ranged = with(gregorian, [](auto &s) { s.range.setRange(QDate(2020, 1, 1), QDate(2020, 12, 31)); });
const QDate y2024(2024, 3, 5);

// Several cases sit right at a limit: 1872-12-31 is one day before the window, and 12 is refused
// beside the am/pm box, where 0:30 in the afternoon means 12:30. Hour 24 and minute 60 report the
// same problem and differ only in the fault field. A time without a date is expected on
// 1899-12-30, day zero of TDateTime. A lone space stops the fields counting as all empty, yet its
// year is still reported as missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionReading,
    testing::Values(
        ReadingCase{"EraDate", settings(), {nullptr, u"6", u"3", u"5"}, 0, u"令和", -1, K::Value, P::None, none, {},
                    QDateTime(y2024, QTime(0, 0))},
        ReadingCase{"GannenReadsAsOne", settings(), {nullptr, u" 元 ", u"5", u"1"}, 0, u"令和", -1, K::Value, P::None, none,
                    {}, QDateTime(QDate(2019, 5, 1), QTime(0, 0))},
        ReadingCase{"GannenWithDigitsNamesNoYear", settings(), {nullptr, u"元1", u"5", u"1"}, 0, u"令和", -1, K::Error,
                    P::InvalidDate, derDateError, fiYear, {}},
        ReadingCase{"BlankEraBoxTakesAShortYearInTodaysEra", settings(), {nullptr, u"6", u"3", u"5"}, -1, nullptr, -1,
                    K::Value, P::None, none, {}, QDateTime(y2024, QTime(0, 0))},
        ReadingCase{"TwoDigitsTypedInTodaysCentury", twoDigits, {nullptr, u"99", u"12", u"31"}, 0, nullptr, -1, K::Value,
                    P::None, none, {}, QDateTime(QDate(2099, 12, 31), QTime(0, 0))},
        ReadingCase{"TwoDigitsShownReadInTheirCentury", shownIn1999, {nullptr, u"99", u"12", u"31"}, 0, nullptr, -1,
                    K::Value, P::None, none, {}, QDateTime(QDate(1999, 12, 31), QTime(0, 0))},
        ReadingCase{"AllEmptyAllowed", settings(), {}, -1, nullptr, -1, K::Empty, P::None, none, {}, {}},
        ReadingCase{"AllEmptyRefused", mustNotBeEmpty, {}, -1, nullptr, -1, K::Error, P::AllEmpty, derAllEmpty, {}, {}},
        ReadingCase{"SpacesAreNotEmpty", settings(), {nullptr, u" ", nullptr, nullptr}, -1, nullptr, -1, K::Error,
                    P::SomeEmpty, derYearEmpty | derMonthEmpty | derDayEmpty, fiGengo, {}},
        ReadingCase{"EmptyEraBoxAloneIsComplete", gregorian, {nullptr, u"2024", u"3", u"5"}, -1, nullptr, -1, K::Value,
                    P::None, none, {}, QDateTime(y2024, QTime(0, 0))},
        ReadingCase{"FirstMissingTakesTheFocus", gregorian, {nullptr, u"2024", nullptr, nullptr}, 0, nullptr, -1,
                    K::Error, P::SomeEmpty, derMonthEmpty | derDayEmpty, fiMonth, {}},
        ReadingCase{"DateAndTime", withTime, {nullptr, u"2024", u"3", u"5", nullptr, u"23", u"59", u"58"}, 0, nullptr, -1,
                    K::Value, P::None, none, {}, QDateTime(y2024, QTime(23, 59, 58))},
        ReadingCase{"HourBeyondTheDay", withTime, {nullptr, u"2024", u"3", u"5", nullptr, u"24", u"0", u"0"}, 0, nullptr,
                    -1, K::Error, P::HourLimit24, derTimeError, fiHour, {}},
        ReadingCase{"MinuteBeyondTheHour", withTime, {nullptr, u"2024", u"3", u"5", nullptr, u"1", u"60", u"0"}, 0,
                    nullptr, -1, K::Error, P::HourLimit24, derTimeError, fiMinute, {}},
        ReadingCase{"TwelveInTheAfternoon", twelveHours, {nullptr, nullptr, nullptr, nullptr, nullptr, u"12", u"0", u"0"},
                    -1, nullptr, 1, K::Error, P::HourLimit12, derTimeError, fiHour, {}},
        ReadingCase{"AfternoonHour", twelveHours, {nullptr, nullptr, nullptr, nullptr, nullptr, u"0", u"30", u"0"}, -1,
                    nullptr, 1, K::Value, P::None, none, {}, QDateTime(QDate(1899, 12, 30), QTime(12, 30))},
        ReadingCase{"NoDayOfTheMonth", gregorian, {nullptr, u"2023", u"2", u"29"}, 0, nullptr, -1, K::Error,
                    P::InvalidDate, derDateError, fiYear, {}},
        ReadingCase{"BeforeTheWindow", gregorian, {nullptr, u"1872", u"12", u"31"}, 0, nullptr, -1, K::Error,
                    P::BeforeBaseDate, derBeforeBaseDate, fiYear, {}},
        ReadingCase{"BeyondTheEras", settings(), {nullptr, u"2088", u"1", u"1"}, 0, nullptr, -1, K::Error, P::EraLimit,
                    derChangeGengo, fiYear, {}},
        ReadingCase{"OutsideTheRange", ranged, {nullptr, u"2021", u"1", u"1"}, 0, nullptr, -1, K::Error, P::OutOfRange,
                    derOutOfRange, fiYear, {}},
        ReadingCase{"HiddenFieldsAreRead", with(gregorian, [](auto &s) { s.layout = desYear; }),
                    {nullptr, u"2024", u"3", u"5"}, 0, nullptr, -1, K::Value, P::None, none, {},
                    QDateTime(y2024, QTime(0, 0))}),
    [](const testing::TestParamInfo<ReadingCase> &info) { return std::string(info.param.name); });

// --- Both ways: the texts of a value read back as that value, in every layout and way of
// showing the year, on days across the window.

TEST(ConversionBothWays, TheTextsOfAValueReadBackAsIt)
{
    const TkzDateEditStyle layouts[] = {desYearMonthDayHMS, desYearMonthDay, desYearMonth, desYear, desHourMinuteSecond};
    for (const TkzDateEditStyle layout : layouts) {
        // The three bits of way give every mix of era years, 元 and two-digit years; way 5, for
        // example, is era years with two digits and no 元.
        for (int way = 0; way < 8; ++way) {
            TkzConversionSettings s = settings(layout);
            s.gengo = way & 1;
            s.gannen = way & 2;
            s.yeardigit = way & 4 ? yddigit2 : yddigit4;
            // Shares bit 1 with gannen, so in layouts with hours the am/pm box and 元 are switched
            // on together, never separately.
            s.editAmpm = layout == desYearMonthDayHMS || layout == desHourMinuteSecond ? way & 2 : false;
            // The step also varies the hour chosen below: 997 leaves 13 when divided by 24, and 13
            // shares no factor with 24, so any 24 steps in a row go through every hour.
            for (qint64 day = FirstDayNumber; day <= LastDayNumber; day += 997) {
                const QDate date = DateOfDayNumber(day);
                // Days only increase, so once the era years have run out, no later day of this way
                // can be read and the loop can end.
                if (s.gengo && date.year() >= FirstYearWithoutGengo)
                    break;
                // Day numbers before 1899-12-30 are negative and % keeps their sign, hence the
                // added 24: day -30 gives -6, then 18.
                const QTime time(static_cast<int>(day % 24 + 24) % 24, 59, 1);
                // Without it, a two-digit year would be read in the century of today, and 1999
                // shown as 99 would come back as 2099.
                s.shownYear = QString::number(date.year());
                const TEra *era = EraOfDate(static_cast<TDateTime>(day));
                const TkzFieldReading reading = readFields(inputOf(fieldTextsOf(date, era, time, s)), s);
                SCOPED_TRACE(testing::Message() << "layout " << layout << ", way " << way << ", "
                                                << date.toString(Qt::ISODate).toStdString());
                // Ends the whole test at the first text that does not read as a value, since
                // reading.value would then mean nothing to the checks below.
                ASSERT_EQ(reading.kind, TkzFieldReading::Value);
                // The full date is expected even from desYear and desYearMonth, so the texts of
                // the fields these layouts hide must be filled in and read as well.
                if (layoutHasDate(layout)) {
                    EXPECT_EQ(ToQDate(reading.value), date);
                }
                if (layoutHasTime(layout)) {
                    EXPECT_EQ(ToQTime(reading.value), time);
                }
            }
        }
    }
}

} // namespace
} // namespace kz
