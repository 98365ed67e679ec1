// The year as people see it: each day's ground and ink, under the light and the dark look, at
// the screen's device pixel ratio (run again at 2).
#include "CompanyCalendarFixture.h"
#include "kzLookTest.h"
#include "kzQStringPrinter.h"
#include "kzRenderedPixels.h"

#include <kzDateEdit/calendar/kzFiscalYear.h>

#include <QApplication>

using namespace kz;

namespace {

enum class Ink { Text, Red, Blue };

Ink inkKind(const QColor &ink)
{
    if (ink.red() > ink.green() + 60 && ink.red() > ink.blue() + 60)
        return Ink::Red;
    if (ink.blue() > ink.red() + 60)
        return Ink::Blue;
    return Ink::Text;
}

const char *inkName(Ink ink)
{
    return ink == Ink::Red ? "red" : ink == Ink::Blue ? "blue" : "text";
}

// The cell in the picture's pixels, inside its frame lines.
QRect inPicture(const QRect &cell, double ratio)
{
    const QRectF scaled(cell.x() * ratio, cell.y() * ratio, cell.width() * ratio, cell.height() * ratio);
    return scaled.toAlignedRect().adjusted(int(3 * ratio), int(3 * ratio), -int(3 * ratio), -int(3 * ratio));
}

} // namespace

using CompanyCalendarPaintedTest = UnderLook<CompanyCalendarTest>;

TEST_P(CompanyCalendarPaintedTest, DaysShowTheirStateAndWeekdayReadably)
{
    expectAskedRatio(window.get());
    const QImage picture = grabbed(edit);
    const double ratio = edit->devicePixelRatio();
    ASSERT_EQ(picture.width(), qRound(edit->width() * ratio));
    const QColor base = edit->palette().color(QPalette::Base);

    const struct
    {
        QDate date;
        bool closed;
        Ink ink;
    } days[] = {
        {QDate(2025, 4, 1), false, Ink::Text},  // a Tuesday
        {QDate(2025, 4, 5), true, Ink::Blue},   // a Saturday
        {QDate(2025, 4, 6), true, Ink::Red},    // a Sunday
        {QDate(2025, 4, 29), true, Ink::Red},   // 昭和の日
        {QDate(2025, 6, 3), true, Ink::Red},    // the founding day, in the closed-day colour
        {QDate(2025, 8, 14), true, Ink::Red},   // お盆
        {QDate(2025, 6, 28), false, Ink::Text}, // a Saturday worked
        {QDate(2025, 11, 3), false, Ink::Text}, // 文化の日 worked
        {QDate(2025, 12, 30), true, Ink::Red},  // 年末年始
        {QDate(2026, 1, 5), false, Ink::Text},
    };
    QColor closedGround;
    for (const auto &day : days) {
        SCOPED_TRACE(day.date.toString(Qt::ISODate).toStdString());
        const QRect cell = inPicture(cellOf(day.date), ratio);
        const QColor ground = backgroundIn(picture, cell);
        if (day.closed) {
            EXPECT_NE(ground, base);
            if (closedGround.isValid()) {
                EXPECT_EQ(ground, closedGround); // one ground for every closed day
            }
            closedGround = ground;
        } else {
            EXPECT_EQ(ground, base);
        }
        const QColor ink = inkIn(picture, cell);
        EXPECT_EQ(inkKind(ink), day.ink) << inkName(inkKind(ink)) << ' ' << ink.name().toStdString();
        EXPECT_GE(contrast(ink, ground), 3.0);
    }
    EXPECT_GE(contrast(closedGround, base), 1.1) << "a closed day stands out from an open one";
}

// Today is framed in the highlight colour; a closed-day colour set by the program is used.
TEST_P(CompanyCalendarPaintedTest, TodayFramedAndTheClosedDayColourFollowed)
{
    const QDate today = QDate::currentDate();
    edit->setYear(FiscalYear(4).yearOf(today));
    const double ratio = edit->devicePixelRatio();
    const QImage picture = grabbed(edit);
    const QRectF cell = cellOf(today);
    const QColor highlight = edit->palette().color(QPalette::Highlight);
    const QPoint onFrame((cell.left() + 1.5) * ratio, cell.center().y() * ratio);
    EXPECT_EQ(picture.pixelColor(onFrame), highlight);

    edit->setYear(2025);
    edit->setClosedDayColor(QColor(0, 160, 0));
    const QImage green = grabbed(edit);
    const QColor ink = inkIn(green, inPicture(cellOf(QDate(2025, 6, 3)), ratio));
    EXPECT_GT(ink.green(), ink.red() + 40) << ink.name().toStdString();
    EXPECT_GT(ink.green(), ink.blue() + 40) << ink.name().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Looks, CompanyCalendarPaintedTest, ::testing::Bool(), lookName);

// The layout follows the font: a larger font, a larger year, and the title in it.
TEST_F(CompanyCalendarTest, FollowsTheFont)
{
    const QSize before = edit->sizeHint();
    QFont larger = edit->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    edit->setFont(larger);
    EXPECT_GT(edit->sizeHint().width(), before.width() * 1.3);
    EXPECT_GT(edit->sizeHint().height(), before.height() * 1.3);
    edit->setColumns(6);
    EXPECT_GT(edit->sizeHint().width(), edit->sizeHint().height());
    edit->setColumns(5); // ignored
    EXPECT_EQ(edit->columns(), 6);
}

TEST_F(CompanyCalendarTest, TitleAndMonthsFromTheFiscalYear)
{
    EXPECT_EQ(edit->title(), QStringLiteral("令和7年度 会社カレンダー"));
    EXPECT_EQ(edit->currentDate(), QDate(2025, 4, 1));
    edit->setCurrentDate(QDate(2025, 3, 31)); // before the year shown
    EXPECT_EQ(edit->currentDate(), QDate(2025, 4, 1));
    edit->setCurrentDate(QDate(2027, 1, 1));
    EXPECT_EQ(edit->currentDate(), QDate(2026, 3, 31));
    edit->setFiscalYearStartMonth(1);
    EXPECT_EQ(edit->title(), QStringLiteral("2025年 会社カレンダー"));
    EXPECT_EQ(edit->currentDate(), QDate(2025, 12, 31));
    edit->setTitle(QStringLiteral("本社　年間休日表"));
    EXPECT_EQ(edit->title(), QStringLiteral("本社　年間休日表"));
    edit->resetTitle();
    edit->setYear(2019);
    EXPECT_EQ(edit->title(), QStringLiteral("2019年 会社カレンダー"));
    edit->setFiscalYearStartMonth(4);
    EXPECT_EQ(edit->title(), QStringLiteral("令和1年度 会社カレンダー"));
}
