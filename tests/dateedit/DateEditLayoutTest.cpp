/*
 * Works out from font metrics where each input and caption should be, and compares that with the
 * geometry the control gives its children. The largest test does so for each combination of
 * layout, optional boxes and spacing; the others cover fixed size, font and caption changes, and
 * visibility. They all change one shared `edit` through its setters and read the result straight
 * away, so a setter has to finish the layout before it returns. The last test covers the
 * exception, a control in the reading state.
 */
#include "DateEditFixture.h"

#include <kzDateEdit/dateedit/kzDateEditLabel.h>

#include <QFontMetrics>
#include <QHBoxLayout>

using namespace kz;

using DateEditLayoutTest = DateEditTest;

namespace {

// One child as the layout should place it: x follows the previous child of its row, shifted
// by `gap`.
struct Expected
{
    QWidget *widget;
    int width;
    // Negative values move the child left, over the end of the previous one.
    int gap;
};

} // namespace

// Every layout with the era and AM/PM boxes on and off and the time part on the date row
// (SpaceWidth 7) or below it (SpaceWidth -4): shown children, their edges, the size.
TEST_F(DateEditLayoutTest, GeometryOfEveryLayout)
{
    // Taken from the control's own font, so the expected sizes hold with whatever font the
    // platform supplies.
    const QFontMetrics metrics(edit->font());
    const int sh = metrics.height() + 8;
    // Four digits wide like the year field, with 27 pixels added where a plain field gets 12.
    const int comboWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + 27;
    const int yearWidth = metrics.horizontalAdvance(QStringLiteral("0000")) + 12;
    const int fieldWidth = metrics.horizontalAdvance(QStringLiteral("00")) + 12;
    const auto captionWidth = [&](TkzDateEditLabel *label) { return metrics.horizontalAdvance(label->Text()) + 8; };

    // Relies on the order of the enumerators: layouts with date and time first, then date alone,
    // then time alone. The <= comparisons below rest on it too.
    for (int s = desYearMonthDayHMS; s <= desHour; ++s) {
        const auto style = static_cast<TkzDateEditStyle>(s);
        for (const bool gengo : {true, false}) {
            for (const bool ampm : {true, false}) {
                for (const int space : {7, -4}) {
                    SCOPED_TRACE(testing::Message() << "style " << s << " gengo " << gengo << " ampm " << ampm
                                                    << " space " << space);
                    // The same control is used throughout, so each round also has to undo what the
                    // previous one left behind.
                    edit->SetEditStyle(style);
                    edit->SetEditGengo(gengo);
                    edit->SetEditAmpm(ampm);
                    edit->SetSpaceWidth(space);

                    // For desYearMonthDay this gives date without time, for desHour time without
                    // date, and for desYearMonthDayH both.
                    const bool date = style <= desYear, time = !date || style <= desYearMonthDayH;
                    // In the two shortest date layouts the year and month captions sit 2 pixels
                    // further left.
                    const int shortShift = style == desYearMonth || style == desYear ? -2 : 0;
                    std::vector<Expected> dateRow, timeRow;
                    if (date) {
                        if (gengo)
                            dateRow.push_back({edit->GengoCombo(), comboWidth, 0});
                        dateRow.push_back({edit->YearEdit(), yearWidth, 0});
                        dateRow.push_back({edit->YearLabel(), captionWidth(edit->YearLabel()), shortShift});
                        if (style != desYear) {
                            dateRow.push_back({edit->MonthEdit(), fieldWidth, 0});
                            dateRow.push_back({edit->MonthLabel(), captionWidth(edit->MonthLabel()), shortShift});
                        }
                        // True for the layouts with a time part as well, since they come earlier
                        // in the enumeration.
                        if (style <= desYearMonthDay) {
                            dateRow.push_back({edit->DayEdit(), fieldWidth, 0});
                            dateRow.push_back({edit->DayLabel(), captionWidth(edit->DayLabel()), 0});
                        }
                    }
                    if (time) {
                        if (ampm)
                            timeRow.push_back({edit->AmpmCombo(), comboWidth, 0});
                        timeRow.push_back({edit->HourEdit(), fieldWidth, 0});
                        timeRow.push_back({edit->HourLabel(), captionWidth(edit->HourLabel()), 0});
                        // Excludes the two layouts that stop at the hour.
                        if (style != desYearMonthDayH && style != desHour) {
                            timeRow.push_back({edit->MinuteEdit(), fieldWidth, 0});
                            timeRow.push_back({edit->MinuteLabel(), captionWidth(edit->MinuteLabel()), 0});
                        }
                        if (style == desYearMonthDayHMS || style == desHourMinuteSecond) {
                            timeRow.push_back({edit->SecondEdit(), fieldWidth, 0});
                            timeRow.push_back({edit->SecondLabel(), captionWidth(edit->SecondLabel()), 0});
                        }
                    }
                    // A negative space breaks the row only where there are two parts to separate;
                    // a layout with time alone stays at the top.
                    const bool twoRows = date && time && space < 0;
                    int timeTop = 0, dateEnd = 0, timeStart = 0;
                    // Subtracting the negative space adds a gap: with sh = 20 and space = -4 the
                    // time row starts at 24.
                    if (twoRows)
                        timeTop = sh - space;

                    // Walks along the row and returns its right edge. An empty row returns the x
                    // it was given, so a missing part adds no width.
                    const auto checkRow = [&](const std::vector<Expected> &row, int x, int top) {
                        for (const Expected &child : row) {
                            x += child.gap;
                            // isHidden() tells whether the child itself was hidden, whatever the
                            // state of the window around it.
                            EXPECT_FALSE(child.widget->isHidden()) << child.widget->objectName().toStdString();
                            EXPECT_EQ(child.widget->geometry(), QRect(x, top, child.width, sh))
                                << child.widget->objectName().toStdString();
                            x += child.width;
                        }
                        return x;
                    };
                    dateEnd = checkRow(dateRow, 0, 0);
                    // On a shared row the time part starts 7 pixels after the date. Otherwise it
                    // starts at 0, either on its own row or as the whole control.
                    if (date && time && !twoRows)
                        timeStart = dateEnd + space;
                    const int timeEnd = checkRow(timeRow, timeStart, timeTop);

                    // Direct children only: the widgets inside a combo box are not placed by this
                    // layout.
                    for (QWidget *child : edit->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                        const auto listed = [&](const std::vector<Expected> &row) {
                            return std::any_of(row.begin(), row.end(), [&](const Expected &e) { return e.widget == child; });
                        };
                        if (!listed(dateRow) && !listed(timeRow)) {
                            EXPECT_TRUE(child->isHidden()) << child->objectName().toStdString();
                            // Hidden children must be 0 wide as well, not just invisible.
                            EXPECT_EQ(child->width(), 0) << child->objectName().toStdString();
                        }
                    }
                    // The width is that of the longer row. With sh = 20 and space = -4, two rows
                    // are 2 * 20 + 4 = 44 high.
                    EXPECT_EQ(edit->size(), QSize(std::max(dateEnd, timeEnd), twoRows ? 2 * sh - space : sh));
                }
            }
        }
    }
}

TEST_F(DateEditLayoutTest, OnlyTheLayoutSetsTheSize)
{
    const QSize size = edit->size();
    // Tries one larger and one smaller size; both must have no effect.
    edit->resize(size.width() + 50, size.height() + 20);
    edit->setGeometry(0, 0, 10, 10);
    EXPECT_EQ(edit->size(), size);

    QWidget host;
    auto *layout = new QHBoxLayout(&host);
    // Created without a parent; addWidget gives it to `host`, which then owns it.
    auto *adopted = new TkzDateEdit;
    layout->addWidget(adopted);
    // Far more room than the control needs, so a layout free to stretch it would do so.
    host.resize(800, 300);
    host.show();
    // Equal minimum and maximum sizes are what keep an outer layout from resizing it.
    EXPECT_EQ(adopted->size(), adopted->minimumSize());
    EXPECT_EQ(adopted->size(), adopted->maximumSize());
}

TEST_F(DateEditLayoutTest, FontAndCaptionChangesLayTheControlOutAgain)
{
    const QSize before = edit->size();
    QFont larger = edit->font();
    // A size in pixels does not depend on the screen's resolution.
    larger.setPixelSize(24);
    edit->setFont(larger);
    EXPECT_EQ(edit->height(), QFontMetrics(larger).height() + 8);
    EXPECT_GT(edit->width(), before.width());
    EXPECT_EQ(edit->YearEdit()->height(), edit->height());

    // Measured after the font change, so that the difference below is due to the caption alone.
    const int wide = edit->width();
    edit->SetLabelYear(QStringLiteral("年度"));
    EXPECT_EQ(edit->YearLabel()->Text(), u"年度");
    EXPECT_EQ(edit->LabelYear(), u"年度");
    // The caption gains one character, and the control must widen by exactly its advance in the
    // larger font.
    EXPECT_EQ(edit->width(), wide + QFontMetrics(larger).horizontalAdvance(QStringLiteral("度")));
}

TEST_F(DateEditLayoutTest, TheFirstLayoutShowsTheDateFromTheLeft)
{
    // The order of the shown children from left to right. This layout has no shifts, so each
    // starts where the one before it ends.
    const QWidget *order[] = {edit->GengoCombo(), edit->YearEdit(), edit->YearLabel(), edit->MonthEdit(),
                              edit->MonthLabel(), edit->DayEdit(),  edit->DayLabel()};
    int x = 0;
    for (const QWidget *child : order) {
        EXPECT_EQ(child->x(), x) << child->objectName().toStdString();
        x += child->width();
    }
    EXPECT_EQ(edit->width(), x);
}

// Which inputs each layout shows, with the era and AM/PM boxes on and off.
TEST_F(DateEditLayoutTest, VisibilityByLayout)
{
    const struct
    {
        TkzDateEditStyle style;
        // Position i stands for inputs[i] below, so the two orders must stay the same.
        const char *shown; // era, year, month, day, AM/PM, hour, minute, second; 'x' shown, '-' hidden
    } rows[] = {
        {desYearMonthDayHMS, "xxxxxxxx"}, {desYearMonthDayHM, "xxxxxxx-"}, {desYearMonthDayH, "xxxxxx--"},
        {desYearMonthDay, "xxxx----"},    {desYearMonth, "xxx-----"},      {desYear, "xx------"},
        {desHourMinuteSecond, "----xxxx"}, {desHourMinute, "----xxx-"},    {desHour, "----xx--"},
    };
    QWidget *inputs[] = {edit->GengoCombo(), edit->YearEdit(), edit->MonthEdit(), edit->DayEdit(),
                         edit->AmpmCombo(),  edit->HourEdit(), edit->MinuteEdit(), edit->SecondEdit()};
    TkzDateEditLabel *labels[] = {edit->YearLabel(), edit->MonthLabel(),  edit->DayLabel(),
                                  edit->HourLabel(), edit->MinuteLabel(), edit->SecondLabel()};
    for (const bool combos : {true, false}) {
        edit->SetEditGengo(combos);
        edit->SetEditAmpm(combos);
        for (const auto &row : rows) {
            edit->SetEditStyle(row.style);
            for (int i = 0; i < 8; ++i) {
                // Indexes 0 and 4 are the era and AM/PM boxes, which need both the layout and
                // their own switch. With the boxes off, "xx------" leaves just the year field.
                const bool expected = row.shown[i] == 'x' && (combos || (i != 0 && i != 4));
                EXPECT_EQ(!inputs[i]->isHidden(), expected) << row.style << " input " << i << " combos " << combos;
            }
            // Gives the input that each caption belongs to. The two boxes have no caption, so 0
            // and 4 are skipped: label 3, the hour, goes with input 5.
            const int fieldOf[] = {1, 2, 3, 5, 6, 7};
            for (int i = 0; i < 6; ++i)
                EXPECT_EQ(labels[i]->isHidden(), inputs[fieldOf[i]]->isHidden()) << row.style << " label " << i;
        }
    }
}

TEST_F(DateEditLayoutTest, WritingTheLayoutEmptiesTheControlUnlessReading)
{
    edit->SetDateTime(EncodeDate(2024, 3, 15));
    EXPECT_EQ(edit->DayEdit()->text(), u"15");

    // While reading, a new layout is stored but neither empties the fields nor places them.
    edit->SetComponentState(csReading);
    edit->SetEditStyle(desYearMonthDayHMS);
    EXPECT_EQ(edit->EditStyle(), desYearMonthDayHMS);
    EXPECT_EQ(edit->DayEdit()->text(), u"15");
    EXPECT_TRUE(edit->HourEdit()->isHidden()); // no layout while reading

    edit->SetComponentState({});
    // Out of the reading state the same kind of write does clear the 15.
    edit->SetEditStyle(desYearMonthDay);
    EXPECT_TRUE(edit->IsEmpty());
    // An empty control reports the day before BaseDate as its value.
    EXPECT_EQ(edit->DateTime(), BaseDate - 1);
}
