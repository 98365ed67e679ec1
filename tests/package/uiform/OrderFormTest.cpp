// The form of OrderForm.ui in a plain QApplication on the offscreen platform: uic's code
// gives both controls their properties, and the form's slots read the controls while a
// user types valid, invalid and empty input, without a message box and without an exception
// ending the program.
#include "OrderForm.h"

#include <kzDateEdit/dateedit/kzDateEditLabel.h>
#include <kzDateEdit/picker/kzDateEditCalendar.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << text.toStdString();
}
inline void PrintTo(const QDateTime &value, std::ostream *os)
{
    *os << (value.isValid() ? value.toString(Qt::ISODateWithMs).toStdString() : "invalid");
}
inline void PrintTo(const QDate &value, std::ostream *os)
{
    *os << (value.isValid() ? value.toString(Qt::ISODate).toStdString() : "invalid");
}
QT_END_NAMESPACE

namespace {

using namespace kz;

// A shown, active order form, with a recorder in place of message boxes: a form that asks
// the controls only the Qt way must never see one.
class OrderFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousHandler = TApplication::SetMessageBoxHandler([this](const QString &text, const QString &, int) {
            messages.push_back(text);
            return IDOK;
        });
        form = std::make_unique<OrderForm>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override
    {
        EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
        TApplication::SetMessageBoxHandler(m_previousHandler);
    }

    // Enters a text as a user does, with keys only: in a numeric field the text replaces
    // the selected one; a box opens its list with Down, steps to the item and takes it with
    // Enter. An empty text deletes what is there (Delete clears a box).
    static void type(QWidget *field, const QString &text)
    {
        field->setFocus();
        auto *box = qobject_cast<QComboBox *>(field);
        if (!box)
            qobject_cast<QLineEdit *>(field)->selectAll();
        if (text.isEmpty()) {
            QTest::keyClick(field, box ? Qt::Key_Delete : Qt::Key_Backspace);
        } else if (box) {
            QTest::keyClick(box, Qt::Key_Down);
            QAbstractItemView *list = box->view();
            ASSERT_TRUE(list->isVisible());
            const int target = box->findText(text);
            ASSERT_NE(target, -1) << text.toStdString();
            while (list->currentIndex().row() != target)
                QTest::keyClick(list, list->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
            QTest::keyClick(list, Qt::Key_Return);
        } else {
            QTest::keyClicks(field, text);
        }
    }

    std::vector<QString> signalsTold() const
    {
        std::vector<QString> names;
        for (const OrderForm::Reading &reading : form->readings)
            names.push_back(reading.signal);
        return names;
    }

    std::unique_ptr<OrderForm> form;
    std::vector<QString> messages;

private:
    TMessageBoxHandler m_previousHandler;
};

// A point inside the grid's cell of the given day of its month.
QPoint pointOnDay(const TkzDateEditCalendar *grid, int day)
{
    for (int y = 0; y < grid->height(); y += 2) {
        for (int x = 0; x < grid->width(); x += 2) {
            int col, row;
            if (grid->MouseToCell(QPoint(x, y), col, row) && row > 0
                && grid->CellText(col, row) == QString::number(day))
                return QPoint(x + 2, y + 2);
        }
    }
    ADD_FAILURE() << "no cell shows day " << day;
    return {};
}

const QString edited = QStringLiteral("edited");
const QString changed = QStringLiteral("dateTimeChanged");
const QString finished = QStringLiteral("editingFinished");
const QString chosen = QStringLiteral("dayChosen");

TEST_F(OrderFormTest, TheFormGivesBothControlsTheirPropertiesAndFields)
{
    TkzDateEdit *orderedAt = form->ui.orderedAt;
    EXPECT_EQ(orderedAt->parentWidget(), form.get());
    EXPECT_EQ(orderedAt->EditStyle(), desYearMonthDayHM);
    EXPECT_TRUE(orderedAt->EditGengo());
    EXPECT_TRUE(orderedAt->EditAmpm());
    EXPECT_TRUE(orderedAt->ExitCheck());
    EXPECT_FALSE(orderedAt->DisplayError());
    EXPECT_EQ(orderedAt->DialogCaption(), QStringLiteral("受注日時"));
    for (QWidget *shown : std::initializer_list<QWidget *>{orderedAt->GengoCombo(), orderedAt->YearEdit(),
                                                          orderedAt->DayEdit(), orderedAt->AmpmCombo(),
                                                          orderedAt->HourEdit(), orderedAt->MinuteEdit()}) {
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible()) << shown->objectName().toStdString();
    }
    EXPECT_FALSE(orderedAt->SecondEdit() && orderedAt->SecondEdit()->isVisible());
    EXPECT_EQ(orderedAt->HourLabel()->Text(), QStringLiteral("："));
    EXPECT_EQ(orderedAt->MinuteLabel()->Text(), QStringLiteral("分"));
    EXPECT_EQ(orderedAt->SpaceWidth(), 16);
    const QRect dayCaption = orderedAt->DayLabel()->geometry();
    EXPECT_EQ(orderedAt->AmpmCombo()->x(), dayCaption.x() + dayCaption.width() + 16); // the time 16 pixels on

    EXPECT_EQ(orderedAt->color(), QColor(240, 248, 255));
    EXPECT_EQ(orderedAt->focusedColor(), QColor(255, 255, 192));
    EXPECT_EQ(orderedAt->YearEdit()->palette().color(QPalette::Base), QColor(240, 248, 255));
    orderedAt->MonthEdit()->setFocus();
    EXPECT_EQ(orderedAt->MonthEdit()->palette().color(QPalette::Base), QColor(255, 255, 192));

    TkzDateEditPicker *deliveryDate = form->ui.deliveryDate;
    EXPECT_EQ(deliveryDate->parentWidget(), form.get());
    EXPECT_EQ(deliveryDate->EditStyle(), desYearMonthDay);
    EXPECT_FALSE(deliveryDate->EditGengo());
    EXPECT_FALSE(deliveryDate->Gengo());
    EXPECT_FALSE(deliveryDate->CanEmpty());
    EXPECT_FALSE(deliveryDate->GengoCombo() && deliveryDate->GengoCombo()->isVisible());
    EXPECT_TRUE(deliveryDate->YearEdit()->isVisible());
    EXPECT_EQ(deliveryDate->YearEdit()->maxLength(), 4);
    EXPECT_EQ(deliveryDate->YearLabel()->Text(), QStringLiteral("／"));
    EXPECT_EQ(deliveryDate->MonthLabel()->Text(), QStringLiteral("／"));
    EXPECT_EQ(deliveryDate->DayLabel()->Text(), QString());
    EXPECT_EQ(deliveryDate->StartOfWeek(), 1);
    EXPECT_EQ(deliveryDate->FormatMonthStr(), QStringLiteral("ggge年 M月"));
    EXPECT_EQ(deliveryDate->minimumDate(), QDate(2000, 4, 1));
    EXPECT_EQ(deliveryDate->maximumDate(), QDate(2099, 3, 31));
    auto *calendarButton = form->findChild<QToolButton *>(QStringLiteral("calendarButton"));
    ASSERT_NE(calendarButton, nullptr);
    EXPECT_TRUE(calendarButton->isVisible());

    EXPECT_EQ(deliveryDate->disableColor(), QColor(224, 224, 224));
    EXPECT_EQ(deliveryDate->disableFontColor(), QColor(96, 96, 96));
    deliveryDate->setEnabled(false);
    EXPECT_EQ(deliveryDate->YearEdit()->palette().color(QPalette::Base), QColor(224, 224, 224));
    EXPECT_EQ(deliveryDate->YearEdit()->palette().color(QPalette::Text), QColor(96, 96, 96));
}

// A row of typed input: the texts of the fields, and what the slots read after the last key.
struct TypedRow
{
    const char *name;
    std::vector<const char16_t *> texts; // the fields in screen order
    QDateTime value;
    TkzDateEditErrors errors;
};

TEST_F(OrderFormTest, SlotsReadTheEraControlAsTheUserTypes)
{
    TkzDateEdit *orderedAt = form->ui.orderedAt;
    // Empty comes before any value is shown: the display of one also fills the hidden second
    // field, and with a text there the control no longer counts as empty.
    const TypedRow rows[] = {
        {"30 February", {u"令和", u"8", u"2", u"30", u"午前", u"9", u"0"}, {}, derDateError},
        {"month 13", {u"令和", u"6", u"13", u"1", u"午前", u"9", u"0"}, {}, derDateError},
        {"令和70年", {u"令和", u"70", u"1", u"1", u"午前", u"9", u"0"}, {}, derChangeGengo},
        {"empty", {u"", u"", u"", u"", u"", u"", u""}, {}, {}},
        {"a valid date and time", {u"令和", u"6", u"5", u"3", u"午後", u"2", u"30"},
         QDateTime(QDate(2024, 5, 3), QTime(14, 30)), {}},
        {"another valid one", {u"平成", u"31", u"4", u"30", u"午前", u"11", u"59"},
         QDateTime(QDate(2019, 4, 30), QTime(11, 59)), {}},
    };
    QWidget *fields[] = {orderedAt->GengoCombo(), orderedAt->YearEdit(), orderedAt->MonthEdit(),
                         orderedAt->DayEdit(),    orderedAt->AmpmCombo(), orderedAt->HourEdit(),
                         orderedAt->MinuteEdit()};
    QDateTime committed;
    for (const TypedRow &row : rows) {
        SCOPED_TRACE(row.name);
        form->readings.clear();
        for (size_t i = 0; i < row.texts.size(); ++i)
            type(fields[i], QString::fromUtf16(row.texts[i]));

        // Each key told edited, and typing commits nothing.
        ASSERT_FALSE(form->readings.empty());
        for (const OrderForm::Reading &reading : form->readings) {
            EXPECT_EQ(reading.signal, edited);
            EXPECT_EQ(reading.control, orderedAt);
        }
        const OrderForm::Reading &last = form->readings.back();
        EXPECT_EQ(last.dateTime, row.value);
        EXPECT_EQ(last.date, row.value.date());
        EXPECT_EQ(last.errors, row.errors);

        // Leaving runs the exit check: a value it commits is told, then the end of editing;
        // a failed check keeps the focus in the control, quietly, and tells nothing.
        form->readings.clear();
        QTest::mouseClick(form->ui.save, Qt::LeftButton);
        if (row.errors) {
            EXPECT_TRUE(signalsTold().empty());
            EXPECT_TRUE(orderedAt->isAncestorOf(QApplication::focusWidget()));
            EXPECT_EQ(orderedAt->ErrorKinds(), row.errors);
            continue;
        }
        EXPECT_EQ(QApplication::focusWidget(), form->ui.save);
        const bool newValue = row.value != committed;
        committed = row.value;
        EXPECT_EQ(signalsTold(), newValue ? (std::vector<QString>{changed, finished}) : std::vector<QString>{finished});
        for (const OrderForm::Reading &reading : form->readings) {
            EXPECT_EQ(reading.dateTime, row.value) << reading.signal.toStdString();
            EXPECT_EQ(reading.errors, TkzDateEditErrors()) << reading.signal.toStdString();
        }
        if (newValue)
            EXPECT_EQ(form->readings.front().argument.toDateTime(), row.value);
    }
}

// The picker without an era box or an allowed empty value, and without an exit check: the
// end of editing is told whatever was typed, after the value when the fields form one.
TEST_F(OrderFormTest, SlotsReadThePickerAsTheUserTypes)
{
    TkzDateEditPicker *deliveryDate = form->ui.deliveryDate;
    const TypedRow rows[] = {
        {"a valid date", {u"2024", u"5", u"3"}, QDateTime(QDate(2024, 5, 3), QTime(0, 0)), {}},
        {"30 February", {u"2024", u"2", u"30"}, {}, derDateError},
        {"month 13", {u"2024", u"13", u"1"}, {}, derDateError},
        {"empty", {u"", u"", u""}, {}, derAllEmpty},
    };
    QWidget *fields[] = {deliveryDate->YearEdit(), deliveryDate->MonthEdit(), deliveryDate->DayEdit()};
    form->ui.save->setFocus(); // out of the era control, which has the focus first
    for (const TypedRow &row : rows) {
        SCOPED_TRACE(row.name);
        form->readings.clear();
        for (size_t i = 0; i < row.texts.size(); ++i)
            type(fields[i], QString::fromUtf16(row.texts[i]));
        QTest::mouseClick(form->ui.save, Qt::LeftButton);

        const bool told = row.value.isValid();
        const std::vector<QString> names = signalsTold();
        ASSERT_GE(names.size(), told ? 3u : 2u);
        const std::size_t keys = names.size() - (told ? 2 : 1); // the readings of the keys typed
        EXPECT_EQ(std::vector<QString>(names.begin() + keys, names.end()),
                  told ? (std::vector<QString>{changed, finished}) : std::vector<QString>{finished});
        for (std::size_t i = 0; i < form->readings.size(); ++i) {
            EXPECT_EQ(form->readings[i].control, deliveryDate);
            if (i < keys)
                EXPECT_EQ(form->readings[i].signal, edited);
        }
        if (told)
            EXPECT_EQ(form->readings[keys].argument.toDateTime(), row.value);
        // The last key and the end of editing read the same.
        for (const OrderForm::Reading *reading : {&form->readings[keys - 1], &form->readings.back()}) {
            SCOPED_TRACE(reading->signal.toStdString());
            EXPECT_EQ(reading->dateTime, row.value);
            EXPECT_EQ(reading->date, row.value.date());
            EXPECT_EQ(reading->errors, row.errors);
        }
    }
}

// A click on a day and Enter on a day both choose it; only a day other than the value
// changes the value.
TEST_F(OrderFormTest, ADayChosenInThePopupIsToldAndRead)
{
    TkzDateEditPicker *deliveryDate = form->ui.deliveryDate;
    deliveryDate->setDate(QDate(2024, 5, 3));
    ASSERT_EQ(signalsTold(), std::vector<QString>{changed});
    form->readings.clear();

    QToolButton *calendarButton = deliveryDate->CalendarButton(); // made now: nothing touched the picker yet
    const auto open = [&] {
        QTest::mousePress(calendarButton, Qt::LeftButton);
        QTest::mouseRelease(calendarButton, Qt::LeftButton);
    };
    open();
    auto *grid = deliveryDate->findChild<TkzDateEditCalendar *>();
    ASSERT_TRUE(grid && grid->isVisible());
    EXPECT_EQ(deliveryDate->findChild<QLabel *>(QStringLiteral("monthCaption"))->text(),
              QStringLiteral("令和6年 5月"));
    EXPECT_EQ(grid->CellText(0, 0), QStringLiteral("月")); // the week starts on Monday
    QTest::mouseClick(grid, Qt::LeftButton, {}, pointOnDay(grid, 15));
    EXPECT_FALSE(grid->isVisible());

    const QDate may15(2024, 5, 15);
    ASSERT_EQ(signalsTold(), (std::vector<QString>{changed, chosen}));
    EXPECT_EQ(form->readings[0].argument.toDateTime(), QDateTime(may15, QTime(0, 0)));
    EXPECT_EQ(form->readings[1].argument.toDate(), may15);
    for (const OrderForm::Reading &reading : form->readings) {
        EXPECT_EQ(reading.control, deliveryDate);
        EXPECT_EQ(reading.date, may15);
        EXPECT_EQ(reading.errors, TkzDateEditErrors());
    }

    form->readings.clear();
    open();
    ASSERT_TRUE(grid->isVisible());
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_FALSE(grid->isVisible());
    ASSERT_EQ(signalsTold(), std::vector<QString>{chosen});
    EXPECT_EQ(form->readings[0].argument.toDate(), may15);
    EXPECT_EQ(form->readings[0].date, may15);
}

// The value is the controls' USER property: a QDataWidgetMapper shows a model's dates in
// them and writes what the user typed back.
TEST_F(OrderFormTest, ADataWidgetMapperShowsAndTakesTheValue)
{
    QStandardItemModel orders(1, 2);
    const QDateTime orderedAt(QDate(2024, 5, 3), QTime(14, 30));
    orders.setData(orders.index(0, 0), orderedAt);
    orders.setData(orders.index(0, 1), QDateTime(QDate(2024, 6, 10), QTime(0, 0)));
    QDataWidgetMapper mapper;
    mapper.setModel(&orders);
    mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
    mapper.addMapping(form->ui.orderedAt, 0);
    mapper.addMapping(form->ui.deliveryDate, 1);
    mapper.toFirst();

    EXPECT_EQ(form->ui.orderedAt->dateTime(), orderedAt);
    EXPECT_EQ(form->ui.orderedAt->AmpmCombo()->currentText(), QStringLiteral("午後"));
    EXPECT_EQ(form->ui.orderedAt->HourEdit()->text(), QStringLiteral("2"));
    EXPECT_EQ(form->ui.deliveryDate->DayEdit()->text(), QStringLiteral("10"));

    type(form->ui.deliveryDate->DayEdit(), QStringLiteral("12"));
    ASSERT_TRUE(mapper.submit());
    EXPECT_EQ(orders.data(orders.index(0, 1)).toDateTime(), QDateTime(QDate(2024, 6, 12), QTime(0, 0)));
    EXPECT_EQ(orders.data(orders.index(0, 0)).toDateTime(), orderedAt);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv); // a plain one: the form needs no kz::TApplication
    return RUN_ALL_TESTS();
}
