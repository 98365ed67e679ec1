// An untouched period picker paints its calendar button, and its ends their fields, pixel for
// pixel as the same control draws once they are widgets; "〜" and the button follow the
// control's palette and font.
#include "kzQStringPrinter.h"
#include "kzRenderedPixels.h"

#include <kzDateEdit/picker/kzDatePeriodPicker.h>

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace kz;

namespace {

struct PeriodState
{
    const char *name;
    std::function<void(TkzDatePeriodPicker &)> setUp;
};

const PeriodState periodStates[] = {
    {"Empty", [](TkzDatePeriodPicker &) {}},
    {"AcrossTheEraChange", [](TkzDatePeriodPicker &period) { period.setPeriod(QDate(2019, 4, 25), QDate(2019, 5, 10)); }},
    {"MonthsWithoutEra",
     [](TkzDatePeriodPicker &period) {
         period.setEditGengo(false);
         period.setEditStyle(desYearMonth);
         period.setPeriod(QDate(2025, 4, 1), QDate(2025, 6, 30));
     }},
    {"Disabled",
     [](TkzDatePeriodPicker &period) {
         period.setPeriod(QDate(2025, 4, 1), QDate(2025, 4, 30));
         period.setEnabled(false);
     }},
};

// Every part of the control a widget: the button, the ends' inputs and their captions.
void touchEverything(TkzDatePeriodPicker &period)
{
    ASSERT_NE(period.calendarButton(), nullptr);
    for (TkzDateEdit *end : {period.startEdit(), period.endEdit()}) {
        end->YearLabel();
        end->MonthLabel();
        end->DayLabel();
    }
}

} // namespace

using PeriodPickerPaintedTest = PaintedLookTest;

TEST_P(PeriodPickerPaintedTest, UntouchedPaintsAsItsWidgetsDo)
{
    (new QLineEdit(window.get()))->move(0, 250); // the window's first focus, which would touch a control
    for (const PeriodState &state : periodStates) {
        SCOPED_TRACE(state.name);
        auto *untouched = new TkzDatePeriodPicker(window.get());
        auto *real = new TkzDatePeriodPicker(window.get());
        real->move(0, 100);
        for (TkzDatePeriodPicker *period : {untouched, real}) {
            period->setGengo(true);
            state.setUp(*period);
            period->show();
        }
        touchEverything(*real);
        ASSERT_TRUE(untouched->findChildren<QWidget *>().size() == 2) << "two ends, no button";
        ASSERT_TRUE(untouched->startEdit()->findChildren<QWidget *>().isEmpty());
        const QImage realPicture = grabbed(real);
        EXPECT_EQ(pixelDifference(grabbed(untouched), realPicture), QString());
        EXPECT_TRUE(untouched->findChildren<QWidget *>().size() == 2) << "painting touches nothing";
        delete untouched;
        delete real;
    }
}

INSTANTIATE_TEST_SUITE_P(Looks, PeriodPickerPaintedTest, paintedLooks(), paintedLookName);

namespace {

// The pixels of "〜": the control's area between its ends.
QImage separatorOf(TkzDatePeriodPicker &period)
{
    const QImage picture = grabbed(&period);
    const qreal ratio = picture.devicePixelRatio();
    const int left = period.startEdit()->geometry().right() + 1, right = period.endEdit()->x();
    return picture.copy(QRectF(left * ratio, 0, (right - left) * ratio, period.height() * ratio).toRect());
}

// The ink of "〜" and the background it is written on.
std::pair<QColor, QColor> separatorColours(TkzDatePeriodPicker &period)
{
    const QImage separator = separatorOf(period);
    return {inkIn(separator, separator.rect()), backgroundIn(separator, separator.rect())};
}

} // namespace

// "〜" is written in the control's text colour, under a light and a dark palette, and in a
// font of the control grows with it.
TEST_P(PeriodPickerPaintedTest, TheSeparatorFollowsThePaletteAndTheFont)
{
    auto *period = new TkzDatePeriodPicker(window.get());
    period->show();
    const auto [ink, background] = separatorColours(*period);
    EXPECT_GT(contrast(ink, background), 4.5);
    EXPECT_EQ(luminance(ink) > luminance(background), std::get<1>(GetParam())) << "light ink on a dark window";

    QPalette own = period->palette();
    own.setColor(QPalette::WindowText, QColor(0xc0, 0x10, 0x20));
    period->setPalette(own);
    const QColor red = separatorColours(*period).first;
    EXPECT_GT(red.hsvSaturation(), 100);
    EXPECT_TRUE(red.hsvHue() < 20 || red.hsvHue() > 340) << red.name().toStdString();

    const int width = period->sizeHint().width(), separator = period->endEdit()->x() - period->startEdit()->width();
    QFont larger = period->font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    period->setFont(larger);
    QApplication::processEvents();
    EXPECT_GT(period->endEdit()->x() - period->startEdit()->width(), separator);
    EXPECT_GT(period->sizeHint().width(), width);
    EXPECT_EQ(period->size(), period->sizeHint());
    EXPECT_EQ(period->calendarButton()->height(), period->height());
}

// A press where the untouched control paints its button opens the pop-up, as a press on the
// button does.
TEST(PeriodPickerTouch, APressOnThePaintedButtonOpensThePopup)
{
    QCursor::setPos(3000, 3000);
    QWidget window;
    (new QLineEdit(&window))->move(0, 50);
    auto *period = new TkzDatePeriodPicker(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    ASSERT_EQ(period->findChild<QToolButton *>(), nullptr);
    QTest::mouseClick(period, Qt::LeftButton, Qt::NoModifier, QPoint(period->width() - 10, period->height() / 2));
    const auto *popup = period->findChild<QWidget *>(QStringLiteral("periodForm"));
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(period->calendarButton()->geometry().right(), period->width() - 1);
}
