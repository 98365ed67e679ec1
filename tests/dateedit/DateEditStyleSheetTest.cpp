#include "DateEditFixture.h"

#include "kzContrast.h"

#include <QFontMetrics>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionComboBox>

using namespace kz;

using DateEditStyleSheetTest = DateEditTest;

namespace {

// An application style sheet for as long as it lives.
struct ApplicationStyleSheet
{
    explicit ApplicationStyleSheet(const QString &sheet) { qApp->setStyleSheet(sheet); }
    ~ApplicationStyleSheet() { qApp->setStyleSheet(QString()); }
};

// Boxes with more padding and border than the plain style gives them.
const QString roomyBoxes = QStringLiteral("QComboBox { padding: 1px 18px 1px 3px; border: 2px solid gray; }");

// The columns of a box's edit field in which its text leaves ink: a pixel far from the
// background at the left end of its row.
int inkColumns(QComboBox *box)
{
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.subControls = QStyle::SC_All;
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box);
    const QImage image = box->grab().toImage();
    const auto far = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) > 96;
    };
    int columns = 0;
    for (int x = field.left() + 1; x <= field.right(); ++x) {
        for (int y = field.top(); y <= field.bottom(); ++y) {
            if (far(image.pixel(x, y), image.pixel(field.left(), y))) {
                ++columns;
                break;
            }
        }
    }
    return columns;
}

// The ink of the box's text when the box is far wider than it: all of the text.
int wholeInkColumns(QComboBox *box)
{
    const QRect placed = box->geometry();
    box->resize(placed.width() + 200, placed.height());
    const int columns = inkColumns(box);
    box->setGeometry(placed);
    return columns;
}

// An era box on 令和 and an AM/PM box on 午後.
void showLastAfternoon(TkzDateEdit *edit)
{
    edit->SetEditStyle(desYearMonthDayHM);
    edit->SetEditAmpm(true);
    edit->setDateTime(QDateTime(QDate(2025, 12, 31), QTime(14, 0)));
    ASSERT_EQ(edit->GengoCombo()->currentText(), u"令和");
    ASSERT_EQ(edit->AmpmCombo()->currentText(), u"午後");
}

} // namespace

// The boxes are as wide as the style asks for their widest item, so that a style sheet's
// padding and border clip no item; without one they keep their plain width. Under a light
// and a dark palette, for a control laid out before the sheet came and one made under it.
TEST_F(DateEditStyleSheetTest, AStyleSheetWidensTheBoxesToShowTheirItemsWhole)
{
    const int plainWidth = QFontMetrics(edit->font()).horizontalAdvance(QStringLiteral("0000")) + 27;
    const auto expectWhole = [](TkzDateEdit *control) {
        for (QComboBox *box : {control->GengoCombo(), control->AmpmCombo()}) {
            SCOPED_TRACE(box->currentText().toStdString());
            const int whole = wholeInkColumns(box);
            EXPECT_GT(whole, 10);
            EXPECT_EQ(inkColumns(box), whole);
        }
        EXPECT_EQ(control->YearEdit()->x(), control->GengoCombo()->geometry().right() + 1);
        EXPECT_EQ(control->HourEdit()->x(), control->AmpmCombo()->geometry().right() + 1);
    };
    const struct
    {
        const char *name;
        QPalette palette;
    } palettes[] = {{"light", QApplication::palette()}, {"dark", darkPalette()}};
    for (const auto &row : palettes) {
        SCOPED_TRACE(row.name);
        window->setPalette(row.palette);
        showLastAfternoon(edit);
        const int plainControlWidth = edit->width();
        EXPECT_EQ(edit->GengoCombo()->width(), plainWidth);
        EXPECT_EQ(edit->AmpmCombo()->width(), plainWidth);
        expectWhole(edit);
        {
            const ApplicationStyleSheet sheet(roomyBoxes);
            EXPECT_GT(edit->GengoCombo()->width(), plainWidth);
            EXPECT_EQ(edit->AmpmCombo()->width(), edit->GengoCombo()->width());
            expectWhole(edit);

            auto *madeUnderTheSheet = new TkzDateEdit(window.get());
            madeUnderTheSheet->show();
            showLastAfternoon(madeUnderTheSheet);
            expectWhole(madeUnderTheSheet);
            delete madeUnderTheSheet;
        }
        EXPECT_EQ(edit->GengoCombo()->width(), plainWidth);
        EXPECT_EQ(edit->width(), plainControlWidth);
    }
}
