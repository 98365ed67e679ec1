// What the period pop-up paints, read from grabs of its panes under a light and a dark look:
// the band, both ends, the day colours on them, and today's frame.
#include "PeriodPopupFixture.h"
#include "kzLookTest.h"

#include <kzDateEdit/platform/kzColor.h>

#include <QImage>

using namespace kz;

namespace {

using PeriodPopupLookTest = UnderLook<PeriodPopupTest>;

// The inside of a day's cell in a grab, clear of the frames drawn along its edges.
QRect insideOf(const QWidget *grid, const QImage &picture, QDate day)
{
    return inPicture(picture, cellOf(grid, day).adjusted(4, 4, -4, -4));
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Looks, PeriodPopupLookTest, ::testing::Bool(), lookName);

// A period from Tuesday 7 May to Monday 3 June 2024: its ends in the highlight colour, the days
// between on a band of the highlight colour at reduced strength, every number readable on
// them, Sundays staying red, Saturdays blue and closed days in their colour; the days
// outside on the base.
TEST_P(PeriodPopupLookTest, TheBandAndBothEndsAreVisibleAndReadable)
{
    make(Cells::Days);
    BusinessCalendar company;
    company.addClosedDay(QDate(2024, 5, 14), QStringLiteral("創立記念日"));
    popup->SetBusinessCalendar(company);
    popup->SetClosedDayColor(QColor(0, 128, 0));
    open(QDate(2024, 5, 7), QDate(2024, 6, 3));
    const QPalette colours = pane(0)->palette();
    const QColor base = colours.color(QPalette::Base), highlight = colours.color(QPalette::Highlight);
    const QImage may = pane(0)->grab().toImage(), june = pane(1)->grab().toImage();

    EXPECT_EQ(backgroundIn(may, insideOf(pane(0), may, QDate(2024, 5, 7))), highlight);
    EXPECT_EQ(backgroundIn(june, insideOf(pane(1), june, QDate(2024, 6, 3))), highlight);
    EXPECT_GE(textContrast(may, insideOf(pane(0), may, QDate(2024, 5, 7))), 4.5);
    EXPECT_GE(textContrast(june, insideOf(pane(1), june, QDate(2024, 6, 3))), 4.5);

    const QColor band = backgroundIn(may, insideOf(pane(0), may, QDate(2024, 5, 8)));
    EXPECT_NE(band, highlight);
    EXPECT_GE(contrast(band, base), 1.2); // visible against the days outside
    EXPECT_LT(std::abs(band.hsvHue() - highlight.hsvHue()), 15); // of the highlight's hue
    for (const QDate day : {QDate(2024, 5, 8), QDate(2024, 5, 31)})
        EXPECT_GE(textContrast(may, insideOf(pane(0), may, day)), 4.5) << day.day();
    EXPECT_EQ(backgroundIn(june, insideOf(pane(1), june, QDate(2024, 6, 1))), band); // the band goes on

    const struct
    {
        QDate day;
        Ink ink;
    } coloured[] = {
        {QDate(2024, 5, 12), Ink::Red},  // a Sunday in the band
        {QDate(2024, 5, 11), Ink::Blue}, // a Saturday
        {QDate(2024, 5, 3), Ink::Red},   // a holiday outside
        {QDate(2024, 5, 14), Ink::Green}, // the company's closed day in its colour
    };
    for (const auto &row : coloured) {
        const QRect inside = insideOf(pane(0), may, row.day);
        EXPECT_EQ(inkOf(may, inside), row.ink) << row.day.day();
        EXPECT_GE(textContrast(may, inside), 3.0) << row.day.day();
    }
    EXPECT_EQ(backgroundIn(june, insideOf(pane(1), june, QDate(2024, 6, 4))), base);
    EXPECT_EQ(backgroundIn(may, insideOf(pane(0), may, QDate(2024, 5, 3))), base);
}

// The hovered day previews the band as it will be chosen, in the same colours.
TEST_P(PeriodPopupLookTest, TheHoverPreviewPaintsTheBand)
{
    make(Cells::Days);
    open(QDate(2024, 5, 15));
    const QColor base = pane(0)->palette().color(QPalette::Base);
    const QColor highlight = pane(0)->palette().color(QPalette::Highlight);
    clickDay(QDate(2024, 5, 7));
    hoverDay(QDate(2024, 5, 10));
    const QImage picture = pane(0)->grab().toImage();
    EXPECT_EQ(backgroundIn(picture, insideOf(pane(0), picture, QDate(2024, 5, 10))), highlight);
    const QColor band = backgroundIn(picture, insideOf(pane(0), picture, QDate(2024, 5, 8)));
    EXPECT_NE(band, base);
    EXPECT_NE(band, highlight);
    EXPECT_EQ(backgroundIn(picture, insideOf(pane(0), picture, QDate(2024, 5, 13))), base);
}

// Today is framed, inside the keyboard's frame, in a colour that stands out from its cell;
// no other day is.
TEST_P(PeriodPopupLookTest, TodayIsFramed)
{
    const QDate today = QDate::currentDate();
    make(Cells::Days);
    popup->SetDateRange(today.addYears(-1), today.addYears(1));
    open(QDate());
    kz::TkzDateEditCalendar *grid = paneOf(today);
    ASSERT_NE(grid, nullptr);
    const QImage picture = grid->grab().toImage();
    const QColor base = grid->palette().color(QPalette::Base);
    // A point on the frame two pixels inside the cell's left edge, halfway down.
    const auto onFrame = [&](QDate day) {
        const QRect cell = cellOf(grid, day);
        return picture.pixelColor(inPicture(picture, QRect(cell.left() + 2, cell.center().y(), 1, 1)).topLeft());
    };
    EXPECT_GE(contrast(onFrame(today), base), 4.5);
    const QDate other = today.day() > 15 ? today.addDays(-7) : today.addDays(7);
    EXPECT_EQ(onFrame(other), base);
}

// Month panes paint whole months the same way.
TEST_P(PeriodPopupLookTest, MonthPanesPaintTheBand)
{
    make(Cells::Months);
    popup->SetFiscalYearStartMonth(1);
    open(QDate(2024, 3, 1), QDate(2024, 6, 30));
    auto *grid = cells(0);
    const QImage picture = grid->grab().toImage();
    const auto inside = [&](int index) { return inPicture(picture, grid->CellRect(index).adjusted(4, 4, -4, -4)); };
    const QColor base = grid->palette().color(QPalette::Base);
    const QColor highlight = grid->palette().color(QPalette::Highlight);
    EXPECT_EQ(backgroundIn(picture, inside(2)), highlight);
    EXPECT_EQ(backgroundIn(picture, inside(5)), highlight);
    const QColor band = backgroundIn(picture, inside(3));
    EXPECT_NE(band, base);
    EXPECT_NE(band, highlight);
    EXPECT_EQ(backgroundIn(picture, inside(4)), band);
    EXPECT_EQ(backgroundIn(picture, inside(6)), base);
    for (const int index : {2, 3, 5, 6})
        EXPECT_GE(textContrast(picture, inside(index)), 4.5) << index;
}
