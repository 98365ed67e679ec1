// Properties written with values no form means: the extremes of each type, texts of a
// million characters, numbers outside an enumeration. Run under the sanitizers, an overflow
// anywhere in the layout, the painting or the pop-up fails these tests.
#include "PickerFixture.h"
#include "kzWarningRecorder.h"

#include <QLineEdit>
#include <QMetaProperty>

#include <cfloat>
#include <climits>

using namespace kz;

using PickerHostileValueTest = PickerTest;

namespace {

// The length is 1 << 20 = 1,048,576 UTF-16 units. 年 takes one unit, so hugeText.left(n) is exactly
// n characters.
const QString hugeText(1 << 20, u'年');

// The extremes of a property's type, as a form loader or a property browser writes them.
QList<QVariant> extremesOf(const QMetaProperty &property)
{
    // Enumerations are handled before the switch, since an enum property has a type id of its own
    // and would end in the default branch. For an enum numbered from 0 without gaps, keyCount() is
    // the first number past its last value.
    if (property.isEnumType())
        return {-1, property.enumerator().keyCount(), 42, 255, INT_MAX};
    switch (property.metaType().id()) {
    case QMetaType::Int:
        return {INT_MIN, -1, 0, 7, INT_MAX};
    case QMetaType::Bool:
        return {false, true};
    case QMetaType::Double: // a TDateTime
        // NaN compares false with every number, so a range check written to reject "too small" or
        // "too large" lets it through. The infinities and DBL_MAX do not fit an integer day count
        // either.
        return {qQNaN(), -qInf(), qInf(), -DBL_MAX, DBL_MAX, -9860.0, 0.0, 2958466.0};
    case QMetaType::QString:
        // 0xD800 alone is half a surrogate pair, which is not valid UTF-16. 𠀋 is one character in
        // two units, so counting units and counting characters differ on it.
        return {QString(), hugeText, QString(QChar(0xD800)), QStringLiteral("𠀋")};
    case QMetaType::QColor:
        return {QColor(), QColor(Qt::transparent), QColor(Qt::black), QColor(Qt::white)};
    case QMetaType::QDateTime:
        return {QDateTime(), QDateTime(QDate(1, 1, 1), QTime(0, 0)), QDateTime(QDate(1872, 12, 31), QTime(23, 59)),
                QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999))};
    case QMetaType::QDate:
        return {QDate(), QDate(1, 1, 1), QDate(1872, 12, 31), QDate(9999, 12, 31)};
    case QMetaType::QTime:
        return {QTime(), QTime(0, 0), QTime(23, 59, 59, 999)};
    case QMetaType::QVariant: // what a model gives: any type, text that names no date
        return {QVariant(), QDate(9999, 12, 31), QTime(23, 59, 59, 999), hugeText, QStringLiteral("2025-13-45"), INT_MIN};
    default:
        // A property of a new type fails here instead of passing untested: the empty list returned
        // below would make the caller's loop do nothing.
        ADD_FAILURE() << property.name() << " has a type this test does not know: " << property.typeName();
        return {};
    }
}

} // namespace

// Writes each extreme through the property system, then drives layout, painting, validation and
// the pop-up with it. The expectations are loose on purpose of range: the control stays within a
// sane size, its fields stay on it, and it can still be drawn.
TEST_F(PickerHostileValueTest, EveryPublishedPropertyTakesTheExtremesOfItsType)
{
    const QMetaObject &meta = *picker->metaObject();
    // Starting at TkzDateEdit's offset leaves out what QWidget and QObject publish. The count
    // comes from the picker's own meta-object, so properties added by the derived class are
    // covered too.
    for (int i = TkzDateEdit::staticMetaObject.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (!property.isWritable())
            continue;
        // Read before the first write and put back after each value, so that a failure points to
        // one property and one value, not to a mix of earlier ones.
        const QVariant original = property.read(picker);
        for (const QVariant &value : extremesOf(property)) {
            // Twenty characters are enough to tell the row; hugeText in full would put a million
            // characters in the failure message.
            const std::string row = std::string(property.name()) + " = " + value.toString().left(20).toStdString();
            {
                // The recorder lives for the write alone, where a refused value may warn. Its
                // scope ends before the checks below run.
                const WarningRecorder quiet;
                picker->setProperty(property.name(), value);
            }
            EXPECT_TRUE(picker->width() > 0 && picker->width() <= 16384 && picker->height() > 0 && picker->height() <= 16384)
                << row << ": " << picker->width() << " x " << picker->height();
            for (const QWidget *child : picker->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                // The pop-up is a window with a geometry in screen coordinates, so it cannot be
                // compared with the picker's rect. Fields hidden by the current layout may keep
                // any old geometry.
                if (!child->isWindow() && child->isVisibleTo(picker)) {
                    EXPECT_TRUE(picker->rect().contains(child->geometry())) << row << ": " << child->objectName().toStdString();
                }
            }
            // grab() renders the control at once, so the painting code runs with the extreme value
            // in place without waiting for a paint event.
            EXPECT_FALSE(picker->grab().isNull()) << row;
            picker->validate();
            press();
            // A press may end in a message or in an open pop-up, but not in both.
            EXPECT_TRUE(messages.empty() || !popup() || !popup()->isVisible()) << row;
            if (popup() && popup()->isVisible()) {
                EXPECT_FALSE(popup()->grab().isNull()) << row;
                press();
            }
            // Messages pile up in the fixture; one left here would make the check above fail for
            // the next value that opens the pop-up.
            messages.clear();
            picker->setProperty(property.name(), original);
        }
    }
}

TEST_F(PickerHostileValueTest, NumbersOutsideTheirRangeAreRefusedOrClamped)
{
    // Values to fall back on, set first. With StartOfWeek at 1, a refused write that reset it to 0
    // would show as a failure.
    picker->setEditStyle(desYearMonthDayHM);
    picker->SetStartOfWeek(1);
    const struct
    {
        const char *property;
        QVariant written;
        QVariant reads; // the value kept, or the one clamped to
        bool warns;
    } rows[] = {
        {"EditStyle", 42, QVariant::fromValue(desYearMonthDayHM), true},
        {"EditStyle", 9, QVariant::fromValue(desYearMonthDayHM), true},
        {"EditStyle", -1, QVariant::fromValue(desYearMonthDayHM), true},
        {"EditStyle", 5, QVariant::fromValue(desYear), false},
        {"Yeardigit", 2, QVariant::fromValue(yddigit4), true},
        {"Yeardigit", 255, QVariant::fromValue(yddigit4), true},
        {"UpDownKeys", 2, QVariant::fromValue(udkMove), false},
        {"UpDownKeys", 3, QVariant::fromValue(udkMove), true},
        {"UpDownKeys", -1, QVariant::fromValue(udkMove), true},
        {"StartOfWeek", 7, 1, true},
        {"StartOfWeek", -1, 1, true},
        {"StartOfWeek", INT_MIN, 1, true},
        {"StartOfWeek", 6, 6, false},
        {"SpaceWidth", INT_MAX, 4096, false},
        {"SpaceWidth", INT_MIN, -4096, false},
        {"SpaceWidth", -4097, -4096, false},
        {"SpaceWidth", 4096, 4096, false},
    };
    // The rows share one picker and their order counts: a refused row reads what an earlier one
    // left. UpDownKeys = 2 is taken as udkMove, which 3 and -1 must then keep. EditStyle = 5
    // likewise leaves desYear for the checks after the loop. Refusals warn, while SpaceWidth is
    // clamped silently: -4097 becomes -4096.
    for (const auto &row : rows) {
        const WarningRecorder recorder;
        picker->setProperty(row.property, row.written);
        const QVariant reads = picker->property(row.property);
        // Both sides go through toInt() because one may hold an enum and the other a plain int.
        EXPECT_EQ(reads.toInt(), row.reads.toInt()) << row.property << " = " << row.written.toInt();
        EXPECT_EQ(!recorder.warnings().isEmpty(), row.warns) << row.property << " = " << row.written.toInt();
    }
    // The writers of both interfaces refuse alike.
    picker->SetEditStyle(static_cast<TkzDateEditStyle>(42));
    picker->SetYeardigit(static_cast<TkzYeardigitSet>(3));
    picker->SetUpDownKeys(static_cast<TkzUpDownKeys>(7));
    EXPECT_EQ(picker->EditStyle(), desYear);
    EXPECT_EQ(picker->Yeardigit(), yddigit4);
    EXPECT_EQ(picker->UpDownKeys(), udkMove);
}

TEST_F(PickerHostileValueTest, RefusedNumbersChangeNothingTheUserSees)
{
    // A refused layout keeps the date part of every value written.
    picker->setProperty("EditStyle", 42);
    picker->setDate(QDate(2024, 5, 3));
    EXPECT_EQ(picker->date(), QDate(2024, 5, 3));
    // A refused year length keeps four-digit years.
    picker->setProperty("Yeardigit", 2);
    // Without Gengo the year field holds the western year, so its length and text can be checked
    // against the 2024 written above.
    picker->SetGengo(false);
    EXPECT_EQ(picker->YearEdit()->maxLength(), 4);
    EXPECT_EQ(picker->YearEdit()->text(), u"2024");
    // A refused first weekday keeps Sunday in the first column, drawn red.
    picker->setProperty("StartOfWeek", INT_MIN);
    openOn(EncodeDate(2024, 5, 3));
    EXPECT_EQ(grid()->StartOfWeek(), 0);
}

// INT_MAX and INT_MIN come down to 4096 and -4096, so the same two widths are laid out once
// through the clamp and once directly. A negative space pulls fields to the left, where the hour
// field could fall below x = 0.
TEST_F(PickerHostileValueTest, SpaceWidthKeepsTheFieldsOnTheControl)
{
    picker->setEditStyle(desYearMonthDayHMS);
    for (const int space : {INT_MAX, INT_MIN, 4096, -4096}) {
        picker->SetSpaceWidth(space);
        const QRect hour = picker->HourEdit()->geometry();
        EXPECT_GE(hour.x(), 0) << space;
        EXPECT_TRUE(picker->rect().contains(hour)) << space;
        EXPECT_GE(picker->height(), hour.bottom()) << space;
    }
}

TEST_F(PickerHostileValueTest, HugeTextsAreCutToWhatAFormCanShow)
{
    // The a is unit 0 and the pairs follow at units 1-2, 3-4 and so on up to 31-32. A plain cut to
    // 32 units would keep unit 31, the first half of a pair, so 31 units remain: the a and 15
    // whole pairs.
    const QString pairs = u'a' + QString(QStringLiteral("𠀋")).repeated(20); // 41 UTF-16 units
    const struct
    {
        const char *name;
        QString written;
        QString kept;
    } rows[] = {
        {"a million characters", hugeText, hugeText.left(32)},
        {"a surrogate pair across the cut", pairs, pairs.left(31)},
        {"32 characters", hugeText.left(32), hugeText.left(32)},
        {"a caption of its own", QStringLiteral("年度"), QStringLiteral("年度")},
    };
    // A text of exactly 32 units is kept whole, which fixes the limit as inclusive.
    for (const auto &row : rows) {
        picker->SetLabelYear(row.written);
        EXPECT_EQ(picker->LabelYear(), row.kept) << row.name;
        EXPECT_LT(picker->width(), 2000) << row.name;
    }

    picker->SetDialogCaption(hugeText);
    EXPECT_EQ(picker->DialogCaption(), hugeText.left(128));
    picker->SetDialogCaption(QStringLiteral("受注入力"));
    EXPECT_EQ(picker->DialogCaption(), u"受注入力");
}

// A refused date is reported through ErrorKinds() and leaves the old date in place. validate()
// then finds nothing wrong, because what the fields hold is still a valid day.
TEST_F(PickerHostileValueTest, QtWritersRefuseWhatGengoCannotShow)
{
    picker->setDate(QDate(2024, 5, 3));
    const struct
    {
        const char *name;
        bool gengo;
        QDate written;
        bool refused;
    } rows[] = {
        {"the last day before 2088", true, QDate(2087, 12, 31), false},
        {"2088 with Gengo", true, QDate(2088, 1, 1), true},
        {"9999 with Gengo", true, QDate(9999, 12, 31), true},
        {"2088 without Gengo", false, QDate(2088, 1, 1), false},
    };
    for (const auto &row : rows) {
        // Each row starts from a date that fits with Gengo on or off, so the setting left by the
        // previous row does not matter, and a refusal has a known value to keep.
        picker->setDate(QDate(2024, 5, 3));
        picker->setGengo(row.gengo);
        picker->setDate(row.written);
        EXPECT_EQ(picker->ErrorKinds(), row.refused ? TkzDateEditErrors(derSetDateTimeError) : TkzDateEditErrors()) << row.name;
        EXPECT_EQ(picker->date(), row.refused ? QDate(2024, 5, 3) : row.written) << row.name;
        EXPECT_EQ(picker->validate(), TkzDateEditErrors()) << row.name;
    }
    // The last row leaves 2088 with Gengo off. The date goes back to 2024 before Gengo is turned
    // on, so that only the write of 2100 can be refused.
    picker->setDate(QDate(2024, 5, 3));
    picker->setGengo(true);
    picker->setDateTime(QDateTime(QDate(2100, 1, 1), QTime(12, 0)));
    // Neither half of the refused value gets in: the old day reads back at 00:00, not at noon.
    EXPECT_EQ(picker->dateTime(), QDateTime(QDate(2024, 5, 3), QTime(0, 0)));
}
