#include "PickerFixture.h"

#include <QFontDatabase>
#include <QLineEdit>

#include <functional>

using namespace kz;

namespace {

// The sizes that a font makes: the text heights of a plain date edit's and a picker's year
// fields, and the sizes of the pop-up's caption, grid and buttons, with the point sizes of
// their fonts.
struct Measures
{
    int dateEditText, pickerText;
    QSize pickerYear, popup, caption, grid, todayButton;
    qreal pickerPoints, captionPoints, gridPoints, buttonPoints;
};

// A window with a date edit and a picker, the picker's pop-up built and open.
struct FontForm
{
    FontForm()
    {
        window.resize(500, 300);
        dateEdit = new TkzDateEdit(&window);
        picker = new TkzDateEditPicker(&window);
        picker->move(0, 60);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        QTest::mouseClick(picker->CalendarButton(), Qt::LeftButton);
    }

    QWidget *part(const char *name) const { return picker->findChild<QWidget *>(QLatin1String(name)); }

    Measures measures() const
    {
        return {QFontMetrics(dateEdit->YearEdit()->font()).height(),
                QFontMetrics(picker->YearEdit()->font()).height(),
                picker->YearEdit()->size(),
                part("calendarForm")->size(),
                part("monthCaption")->size(),
                part("calendarGrid")->size(),
                part("todayButton")->size(),
                picker->font().pointSizeF(),
                part("monthCaption")->font().pointSizeF(),
                part("calendarGrid")->font().pointSizeF(),
                part("todayButton")->font().pointSizeF()};
    }

    QWidget window;
    TkzDateEdit *dateEdit = nullptr;
    TkzDateEditPicker *picker = nullptr;
};

// Gives the application its font back at the end of a test.
struct ApplicationFontRestorer
{
    ~ApplicationFontRestorer() { QApplication::setFont(original); }
    const QFont original = QApplication::font();
};

QFont withPointSize(QFont font, qreal size)
{
    font.setPointSizeF(size);
    return font;
}

void expectScaled(QSize large, QSize normal, qreal factor, const char *what)
{
    // Rounded to whole pixels, the frame's one pixel on each side kept.
    EXPECT_NEAR(large.width(), normal.width() * factor, 3) << what;
    EXPECT_NEAR(large.height(), normal.height() * factor, 3) << what;
}

// Where the program sets its font, and when; before the form there is no window.
struct HostFont
{
    const char *name;
    bool beforeBuilding;
    std::function<void(QWidget *window, qreal points)> set;
};

const HostFont hostFonts[] = {
    {"application, before the form", true,
     [](QWidget *, qreal points) { QApplication::setFont(withPointSize(QApplication::font(), points)); }},
    {"application, with the pop-up built", false,
     [](QWidget *, qreal points) { QApplication::setFont(withPointSize(QApplication::font(), points)); }},
    {"window, with the pop-up built", false,
     [](QWidget *window, qreal points) {
         QFont size;
         size.setPointSizeF(points);
         window->setFont(size);
     }},
};

} // namespace

TEST(PickerFont, WithoutAFontOfTheProgramThePickerIsTenPointAndItsPopupAsEver)
{
    FontForm form;
    const Measures normal = form.measures();
    EXPECT_EQ(normal.pickerPoints, 10);
    EXPECT_EQ(form.part("monthCaption")->font(), QFont(QStringLiteral("ＭＳ Ｐゴシック"), 10));
    EXPECT_EQ(form.part("calendarGrid")->font(), QFont(QStringLiteral("ＭＳ Ｐゴシック"), 10));
    EXPECT_EQ(form.part("todayButton")->font(), QFont(QStringLiteral("ＭＳ Ｐゴシック"), 9));
    EXPECT_EQ(normal.popup, QSize(199, 232));
    EXPECT_EQ(form.part("todayButton")->geometry(), QRect(1 + 76, 1 + 193, 45, 22));
    EXPECT_EQ(form.part("nextYearButton")->geometry(), QRect(1 + 159, 1 + 193, 35, 22));
}

// A 14-point font of the program makes the date edits, the pickers and their pop-ups larger
// by one factor, its size to the platform's; taking it back gives the sizes of before.
TEST(PickerFont, AFontOfTheProgramScalesThePickerAndItsPopupAsTheDateEdits)
{
    const qreal platformPoints = QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF();
    const qreal factor = 14 / platformPoints;
    Measures normal;
    {
        FontForm form;
        normal = form.measures();
    }
    for (const HostFont &host : hostFonts) {
        SCOPED_TRACE(host.name);
        const ApplicationFontRestorer restorer;
        std::unique_ptr<FontForm> form;
        if (host.beforeBuilding)
            host.set(nullptr, 14);
        form = std::make_unique<FontForm>();
        if (!host.beforeBuilding)
            host.set(&form->window, 14);
        QApplication::processEvents();
        const Measures large = form->measures();
        EXPECT_DOUBLE_EQ(large.pickerPoints, 10 * factor);
        EXPECT_DOUBLE_EQ(large.captionPoints, 10 * factor);
        EXPECT_DOUBLE_EQ(large.gridPoints, 10 * factor);
        EXPECT_DOUBLE_EQ(large.buttonPoints, 9 * factor);
        EXPECT_NEAR(large.dateEditText, normal.dateEditText * factor, 2); // ascent and descent round up
        EXPECT_NEAR(large.pickerText, normal.pickerText * factor, 2);
        EXPECT_GT(large.pickerYear.height(), normal.pickerYear.height());
        expectScaled(large.popup, normal.popup, factor, "the pop-up");
        expectScaled(large.caption, normal.caption, factor, "the month caption");
        expectScaled(large.grid, normal.grid, factor, "the grid");
        expectScaled(large.todayButton, normal.todayButton, factor, "the today button");

        if (!host.beforeBuilding) {
            host.set(&form->window, platformPoints);
            QApplication::processEvents();
            const Measures back = form->measures();
            EXPECT_EQ(back.pickerPoints, 10);
            EXPECT_EQ(back.pickerYear, normal.pickerYear);
            EXPECT_EQ(back.popup, normal.popup);
            EXPECT_EQ(back.buttonPoints, 9);
        }
    }
}

// A font set on the picker itself is the program's choice, which a later font of the
// application leaves alone; the pop-up takes its size from it.
TEST(PickerFont, AFontSetOnThePickerItselfStays)
{
    const ApplicationFontRestorer restorer;
    FontForm form;
    form.picker->setFont(QFont(QStringLiteral("IPAPGothic"), 12));
    QApplication::setFont(withPointSize(QApplication::font(), 14));
    QApplication::processEvents();
    EXPECT_EQ(form.picker->font().pointSizeF(), 12);
    EXPECT_EQ(form.picker->font().family(), QStringLiteral("IPAPGothic"));
    EXPECT_DOUBLE_EQ(form.measures().captionPoints, 12);
}
