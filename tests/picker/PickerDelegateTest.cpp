#include "DelegateFixture.h"

#include <QComboBox>
#include <QStandardItemModel>

using namespace kz;

namespace {

// How a cell is written, by the delegate's layout and era settings.
struct DisplayCase
{
    const char *name;
    TkzDateEditStyle style;
    bool gengo;
    bool gannen;
    bool ampm;
    const char *format;
    QVariant value;
    const char16_t *expected; // null: as QStyledItemDelegate writes the value
};

const QDate may3(2024, 5, 3);
const QDateTime may3Afternoon(may3, QTime(14, 25, 36));

const DisplayCase displayCases[] = {
    {"a date with eras", desYearMonthDay, true, false, false, "", may3, u"令和6年5月3日"},
    {"the first year of an era", desYearMonthDay, true, false, false, "", QDate(2019, 5, 1), u"令和1年5月1日"},
    {"the first year with Gannen", desYearMonthDay, true, true, false, "", QDate(2019, 5, 1), u"令和元年5月1日"},
    {"the last day of an era", desYearMonthDay, true, false, false, "", QDate(1912, 7, 29), u"明治45年7月29日"},
    {"a date without eras", desYearMonthDay, false, false, false, "", may3, u"2024/05/03"},
    {"a year and month", desYearMonth, true, false, false, "", may3, u"令和6年5月"},
    {"a year and month without eras", desYearMonth, false, false, false, "", may3, u"2024/05"},
    {"a year without eras", desYear, false, false, false, "", may3, u"2024年"},
    {"a date-time to the minute", desYearMonthDayHM, false, false, false, "", may3Afternoon, u"2024/05/03 14:25"},
    {"a date-time to the second", desYearMonthDayHMS, true, false, false, "", may3Afternoon, u"令和6年5月3日 14:25:36"},
    {"a date-time to the hour, 午後", desYearMonthDayH, true, false, true, "", may3Afternoon, u"令和6年5月3日 午後2時"},
    {"a morning time, 午前", desYearMonthDayHM, false, false, true, "", QDateTime(may3, QTime(9, 5)), u"2024/05/03 午前9:05"},
    {"noon, 午後0時", desYearMonthDayHM, false, false, true, "", QDateTime(may3, QTime(12, 0)), u"2024/05/03 午後0:00"},
    {"a date layout shows a date-time's date", desYearMonthDay, true, false, false, "", may3Afternoon, u"令和6年5月3日"},
    {"a date in a date-time layout", desYearMonthDayHM, false, false, false, "", may3, u"2024/05/03"},
    {"a time", desHourMinute, true, false, false, "", QTime(14, 25, 36), u"14:25"},
    {"a time text", desHourMinuteSecond, true, false, false, "", QStringLiteral("09:15:00.000"), u"09:15:00"},
    {"a date text from SQLite", desYearMonthDay, true, false, false, "", QStringLiteral("2024-05-03"), u"令和6年5月3日"},
    {"a date-time text with T", desYearMonthDayHM, false, false, false, "", QStringLiteral("2024-05-03T14:25:00.000"), u"2024/05/03 14:25"},
    {"a date-time text with a space", desYearMonthDayHM, false, false, false, "", QStringLiteral("2024-05-03 14:25:00"), u"2024/05/03 14:25"},
    {"a display format", desYearMonthDayHM, true, true, false, "ggge年mm月dd日 hh時nn分", may3Afternoon, u"令和6年05月03日 14時25分"},
    {"a display format with the weekday", desYearMonthDay, true, false, false, "m月d日(aaa)", may3, u"5月3日(金)"},
    {"the weekday in full of a date-time before 1899", desYearMonthDayHM, false, false, false, "yyyy/m/d aaaa h:nn",
     QDateTime(QDate(1873, 1, 1), QTime(18, 0)), u"1873/1/1 水曜日 18:00"},
    {"a display format writes year 1 as 1", desYearMonthDay, true, true, false, "ggge年", QDate(2019, 5, 1), u"令和1年"},
    {"a date before 1873", desYearMonthDay, false, false, false, "", QDate(1, 1, 1), u"0001/01/01"},
    {"a year past 9999", desYearMonthDay, true, false, false, "", QDate(10000, 1, 1), nullptr},
    {"a time in a date layout", desYearMonthDay, true, false, false, "", QTime(14, 25), nullptr},
    {"a date that does not exist", desYearMonthDay, true, false, false, "", QStringLiteral("2024-02-30"), nullptr},
    {"other text", desYearMonthDay, true, false, false, "", QStringLiteral("未定"), nullptr},
    {"a number", desYearMonthDay, true, false, false, "", 45000, nullptr},
};

class DelegateDisplayTest : public ::testing::TestWithParam<DisplayCase>
{
};

TEST_P(DelegateDisplayTest, WritesTheCellAsTheLayoutShowsIt)
{
    const DisplayCase &c = GetParam();
    TkzDateEditDelegate delegate;
    delegate.setEditStyle(c.style);
    delegate.setGengo(c.gengo);
    delegate.setGannen(c.gannen);
    delegate.setEditAmpm(c.ampm);
    delegate.setDisplayFormat(QString::fromUtf8(c.format));
    const QLocale locale(QLocale::Japanese, QLocale::Japan);
    const QString expected = c.expected ? QString::fromUtf16(c.expected) : QStyledItemDelegate().displayText(c.value, locale);
    EXPECT_EQ(delegate.displayText(c.value, locale), expected);
}

INSTANTIATE_TEST_SUITE_P(Cells, DelegateDisplayTest, ::testing::ValuesIn(displayCases),
                         [](const ::testing::TestParamInfo<DisplayCase> &info) {
                             std::string name;
                             for (const char *c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

// A table of deliveries: a date column and a date-time column, row 0 filled, row 1 empty.
class DelegateItemModelTest : public DelegateTest
{
protected:
    void SetUp() override
    {
        DelegateTest::SetUp();
        model.setRowCount(2);
        model.setColumnCount(2);
        model.setData(model.index(0, 0), QDate(2025, 1, 10));
        model.setData(model.index(0, 1), QDateTime(QDate(2025, 1, 9), QTime(8, 30)));
        delegate.setGengo(false);
        delegate.setEditGengo(false);
        dateTimeDelegate.setEditStyle(desYearMonthDayHM);
        dateTimeDelegate.setGengo(false);
        dateTimeDelegate.setEditGengo(false);
        view->setItemDelegateForColumn(1, &dateTimeDelegate);
        show(&model);
    }

    void TearDown() override
    {
        view.reset(); // before the delegate and the model it shows
        DelegateTest::TearDown();
    }

    QVariant cell(int row, int column) const { return model.index(row, column).data(Qt::EditRole); }

    TkzDateEditDelegate dateTimeDelegate;
    QStandardItemModel model;
};

// The editor opens in the cell, as large as its fields need, with the cell's value, the
// focus in its first field, and no pop-up.
TEST_F(DelegateItemModelTest, EditingOpensAPickerOnTheCellWithItsValue)
{
    TkzDateEditPicker *picker = edit(0, 1);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->EditStyle(), desYearMonthDayHM);
    EXPECT_FALSE(picker->Gengo());
    EXPECT_EQ(picker->dateTime(), QDateTime(QDate(2025, 1, 9), QTime(8, 30)));
    EXPECT_EQ(picker->geometry().topLeft(), view->visualRect(model.index(0, 1)).topLeft());
    EXPECT_EQ(picker->size(), picker->sizeHint());
    EXPECT_TRUE(picker->isAncestorOf(QApplication::focusWidget()));
    const auto *popup = picker->findChild<QWidget *>(QStringLiteral("calendarForm"));
    EXPECT_TRUE(!popup || !popup->isVisible());
}

// Enter writes a date to a date layout's cell, a date-time to a date-time layout's, closes
// the editor and gives the focus back to the view.
TEST_F(DelegateItemModelTest, EnterWritesTheLayoutsKindOfValue)
{
    type(edit(0, 0)->DayEdit(), QStringLiteral("31"));
    press(Qt::Key_Return);
    EXPECT_EQ(cell(0, 0), QVariant(QDate(2025, 1, 31)));
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), view.get());

    type(edit(1, 1)->YearEdit(), QStringLiteral("2026"));
    type(editor()->MonthEdit(), QStringLiteral("5"));
    type(editor()->DayEdit(), QStringLiteral("3"));
    type(editor()->HourEdit(), QStringLiteral("14"));
    type(editor()->MinuteEdit(), QStringLiteral("25"));
    press(Qt::Key_Enter);
    EXPECT_EQ(cell(1, 1), QVariant(QDateTime(QDate(2026, 5, 3), QTime(14, 25))));
    EXPECT_TRUE(messages.empty());
}

// Tab out of the last field writes the value and edits the next cell, as with Qt's own
// editors; a click on another cell writes it too.
TEST_F(DelegateItemModelTest, LeavingTheCellWritesTheValue)
{
    type(edit(0, 0)->DayEdit(), QStringLiteral("20"));
    press(Qt::Key_Tab);
    EXPECT_EQ(cell(0, 0), QVariant(QDate(2025, 1, 20)));
    EXPECT_EQ(view->currentIndex(), model.index(0, 1));
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->EditStyle(), desYearMonthDayHM);

    type(editor()->DayEdit(), QStringLiteral("11"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(model.index(1, 0)).center());
    QApplication::processEvents();
    EXPECT_EQ(cell(0, 1), QVariant(QDateTime(QDate(2025, 1, 11), QTime(8, 30))));
    EXPECT_EQ(view->indexWidget(model.index(0, 1)), nullptr);
    EXPECT_TRUE(messages.empty());
}

// Enter ends the editing from every input, the boxes too, also in an editor the view shows
// without the focus (a persistent one) that a click touches first.
TEST_F(DelegateItemModelTest, EnterFromAnyInputWritesTheValue)
{
    dateTimeDelegate.setEditGengo(true);
    dateTimeDelegate.setEditAmpm(true);
    const QModelIndex index = model.index(0, 1);
    for (const char *input : {"gengoCombo", "minuteEdit", "ampmCombo"}) {
        model.setData(index, QDateTime(QDate(2025, 1, 9), QTime(8, 30)));
        TkzDateEditPicker *picker = edit(0, 1);
        ASSERT_NE(picker, nullptr);
        type(picker->DayEdit(), QStringLiteral("12"));
        picker->findChild<QWidget *>(QLatin1String(input))->setFocus();
        press(Qt::Key_Return);
        EXPECT_EQ(editor(), nullptr) << input;
        EXPECT_EQ(cell(0, 1), QVariant(QDateTime(QDate(2025, 1, 12), QTime(8, 30)))) << input;
    }

    view->openPersistentEditor(index);
    QApplication::processEvents();
    auto *picker = qobject_cast<TkzDateEditPicker *>(view->indexWidget(index));
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->findChildren<QLineEdit *>().isEmpty()); // untouched
    QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() / 3, picker->height() / 2));
    ASSERT_TRUE(picker->isAncestorOf(QApplication::focusWidget()));
    type(picker->DayEdit(), QStringLiteral("20"));
    press(Qt::Key_Return);
    EXPECT_EQ(cell(0, 1), QVariant(QDateTime(QDate(2025, 1, 20), QTime(8, 30))));
    EXPECT_TRUE(messages.empty());
    view->closePersistentEditor(index);
}

// Tab and Shift+Tab go from field to field inside the editor, not to the view's next cell.
TEST_F(DelegateItemModelTest, TabMovesBetweenTheEditorsFields)
{
    TkzDateEditPicker *picker = edit(0, 0);
    ASSERT_EQ(QApplication::focusWidget(), picker->YearEdit());
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), picker->MonthEdit());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), picker->YearEdit());
    EXPECT_EQ(editor(), picker);
}

// An entry that forms no date writes nothing, whether Enter or Tab ends it: the message
// is shown once, the editor stays open with the focus in the field at fault; Esc then
// closes it and the model keeps its value.
TEST_F(DelegateItemModelTest, AnInvalidEntryWritesNothingAndKeepsTheEditor)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Tab}) {
        messages.clear();
        TkzDateEditPicker *picker = edit(0, 0);
        type(picker->MonthEdit(), QStringLiteral("2"));
        type(picker->DayEdit(), QStringLiteral("30"));
        press(key);
        ASSERT_EQ(messages.size(), 1u) << key;
        EXPECT_TRUE(messages[0].startsWith(u"日付時刻入力: ")) << messages[0].toStdString();
        EXPECT_EQ(editor(), picker) << key;
        EXPECT_TRUE(picker->isAncestorOf(QApplication::focusWidget())) << key;
        EXPECT_EQ(cell(0, 0), QVariant(QDate(2025, 1, 10))) << key;

        press(Qt::Key_Escape);
        EXPECT_EQ(editor(), nullptr) << key;
        EXPECT_EQ(cell(0, 0), QVariant(QDate(2025, 1, 10))) << key;
        EXPECT_EQ(messages.size(), 1u) << key;
        EXPECT_EQ(QApplication::focusWidget(), view.get()) << key;
    }
}

// The editor takes the delegate's range: a date outside it is refused with the range's
// message, and one inside is written.
TEST_F(DelegateItemModelTest, AnEntryOutsideTheRangeWritesNothing)
{
    delegate.setGengo(false);
    delegate.setDateRange(QDate(2025, 1, 1), QDate(2025, 12, 31));
    TkzDateEditPicker *picker = edit(0, 0);
    EXPECT_EQ(picker->minimumDate(), QDate(2025, 1, 1));
    EXPECT_EQ(picker->maximumDate(), QDate(2025, 12, 31));
    type(picker->YearEdit(), QStringLiteral("2026"));
    press(Qt::Key_Return);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], u"日付時刻入力: 2025年1月1日から2025年12月31日までの日付を入力してください．　　");
    EXPECT_EQ(editor(), picker);
    EXPECT_EQ(cell(0, 0), QVariant(QDate(2025, 1, 10)));
    type(picker->YearEdit(), QStringLiteral("2025"));
    type(picker->MonthEdit(), QStringLiteral("12"));
    press(Qt::Key_Return);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(cell(0, 0), QVariant(QDate(2025, 12, 10)));
}

// Esc gives up a valid change too.
TEST_F(DelegateItemModelTest, EscapeKeepsTheModelsValue)
{
    type(edit(0, 0)->DayEdit(), QStringLiteral("31"));
    press(Qt::Key_Escape);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(cell(0, 0), QVariant(QDate(2025, 1, 10)));
}

// A click on another cell while the entry forms no date: the message once, and the view
// moves on, closing the editor without writing, with the focus on the cell clicked. The
// field at fault may be the first input, from which the view takes the focus back itself.
TEST_F(DelegateItemModelTest, ClickingAnotherCellLeavesAnInvalidEntryUnwritten)
{
    struct Case
    {
        QLineEdit *(TkzDateEditPicker::*field)() const;
        const char16_t *text;
    };
    for (const Case &c : {Case{&TkzDateEditPicker::DayEdit, u"32"}, Case{&TkzDateEditPicker::YearEdit, u"1800"}}) {
        messages.clear();
        TkzDateEditPicker *picker = edit(0, 0);
        type((picker->*c.field)(), QString::fromUtf16(c.text));
        const QRect other = view->visualRect(model.index(1, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, other.center());
        QApplication::processEvents();
        EXPECT_EQ(messages.size(), 1u) << messages.size();
        EXPECT_EQ(cell(0, 0), QVariant(QDate(2025, 1, 10)));
        EXPECT_EQ(view->currentIndex(), model.index(1, 0));
        EXPECT_EQ(QApplication::focusWidget(), view.get());
    }
}

// The row of an editor whose entry forms no date goes: the editor closes without a message.
TEST_F(DelegateItemModelTest, RemovingTheEditedRowShowsNoMessage)
{
    type(edit(0, 0)->DayEdit(), QStringLiteral("32"));
    model.removeRow(0);
    QApplication::processEvents();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_TRUE(messages.empty());
}

// An emptied editor writes a null where CanEmpty allows it, and is refused without.
TEST_F(DelegateItemModelTest, AnEmptyEntryWritesANullOnlyWithCanEmpty)
{
    for (const bool canEmpty : {false, true}) {
        messages.clear();
        delegate.setCanEmpty(canEmpty);
        TkzDateEditPicker *picker = edit(0, 0);
        picker->setValue(QVariant());
        picker->YearEdit()->setFocus();
        press(Qt::Key_Return);
        if (canEmpty) {
            EXPECT_TRUE(messages.empty());
            EXPECT_EQ(editor(), nullptr);
            EXPECT_FALSE(cell(0, 0).isValid());
        } else {
            EXPECT_EQ(messages.size(), 1u);
            EXPECT_EQ(editor(), picker);
            EXPECT_EQ(cell(0, 0), QVariant(QDate(2025, 1, 10)));
            press(Qt::Key_Escape);
        }
    }
}

// An empty cell opens an empty editor, and the era settings reach it.
TEST_F(DelegateItemModelTest, TheEditorHasTheDelegatesProperties)
{
    delegate.setGengo(true);
    delegate.setEditGengo(true);
    delegate.setGannen(true);
    delegate.setEditAmpm(true);
    delegate.setCanEmpty(false);
    delegate.setEditStyle(desYearMonthDayHMS);
    TkzDateEditPicker *picker = edit(1, 0);
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->IsEmpty());
    EXPECT_EQ(picker->EditStyle(), desYearMonthDayHMS);
    EXPECT_TRUE(picker->Gengo() && picker->EditGengo() && picker->Gannen() && picker->EditAmpm());
    EXPECT_FALSE(picker->CanEmpty());
    EXPECT_TRUE(picker->AmpmCombo()->isVisibleTo(picker));
    press(Qt::Key_Escape);
}

// Keys the editor does not use go to the view once, as with Qt's own editors: ↓ and ↑ move
// one row from any field, and the view keeps the focus, so that F2 edits the new cell.
TEST_F(DelegateItemModelTest, KeysTheEditorLeavesMoveTheViewOneRow)
{
    model.setRowCount(4);
    struct Case
    {
        QLineEdit *(TkzDateEditPicker::*field)() const;
        Qt::Key key;
        int from, to;
    };
    const Case cases[] = {{&TkzDateEditPicker::YearEdit, Qt::Key_Down, 0, 1},
                          {&TkzDateEditPicker::MonthEdit, Qt::Key_Down, 0, 1},
                          {&TkzDateEditPicker::DayEdit, Qt::Key_Down, 1, 2},
                          {&TkzDateEditPicker::DayEdit, Qt::Key_Up, 2, 1}};
    for (const Case &c : cases) {
        TkzDateEditPicker *picker = edit(c.from, 0);
        ASSERT_NE(picker, nullptr);
        (picker->*c.field)()->setFocus();
        press(c.key);
        QApplication::processEvents(); // the closed editor goes
        EXPECT_EQ(view->currentIndex(), model.index(c.to, 0)) << c.from << " " << c.key;
        EXPECT_EQ(editor(), nullptr);
        EXPECT_EQ(QApplication::focusWidget(), view.get()) << c.from << " " << c.key;
        press(Qt::Key_F2);
        EXPECT_NE(editor(), nullptr) << "F2 after " << c.key;
        press(Qt::Key_Escape);
    }
}

// Typing on a selected cell opens its editor, whose era box has the focus; the digits go
// to the year field, which they replace.
TEST_F(DelegateItemModelTest, TypingOnASelectedCellTypesTheYear)
{
    delegate.setEditGengo(true);
    view->setCurrentIndex(model.index(0, 0));
    view->setFocus();
    for (const char digit : {'2', '0', '2', '6'}) // each to the focus, as a keyboard types
        QTest::keyClick(QApplication::focusWidget(), digit);
    TkzDateEditPicker *picker = editor();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->GengoCombo()->isVisible());
    EXPECT_EQ(picker->YearEdit()->text(), u"2026");
    EXPECT_EQ(QApplication::focusWidget(), picker->YearEdit());
    press(Qt::Key_Return);
    EXPECT_EQ(cell(0, 0), QVariant(QDate(2026, 1, 10)));
    EXPECT_TRUE(messages.empty());
}

// A program may replace a column's delegate while its editor is open and delete the old one,
// as Qt's delegates allow: Enter and Esc then end nothing (the view alone closes the editor,
// as it does one of Qt's editors without its delegate), and Tab out of the last field goes
// on as Qt's Tab does. Nothing of the editor reaches the deleted delegate.
TEST_F(DelegateItemModelTest, AnEditorOutlivesItsDeletedDelegate)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab}) {
        auto doomed = std::make_unique<TkzDateEditDelegate>();
        doomed->setGengo(false);
        doomed->setEditGengo(false);
        view->setItemDelegateForColumn(0, doomed.get());
        TkzDateEditPicker *picker = edit(0, 0);
        ASSERT_NE(picker, nullptr);
        type(picker->DayEdit(), QStringLiteral("20"));
        view->setItemDelegateForColumn(0, nullptr);
        doomed.reset();
        press(key);
        if (key != Qt::Key_Tab) {
            EXPECT_EQ(editor(), picker) << key;
            EXPECT_TRUE(picker->isAncestorOf(QApplication::focusWidget())) << key;
            EXPECT_EQ(cell(0, 0), QVariant(QDate(2025, 1, 10))) << key;
        }
        view->setCurrentIndex(model.index(1, 1)); // the view closes the editor
        QApplication::processEvents();
        model.setData(model.index(0, 0), QDate(2025, 1, 10));
    }
    EXPECT_TRUE(messages.empty());
}

// Every override leaves a null editor (None from Python) alone, as QStyledItemDelegate's
// updateEditorGeometry does, and writes nothing without a model.
TEST_F(DelegateItemModelTest, ANullEditorOrModelIsLeftAlone)
{
    const QModelIndex index = model.index(0, 0);
    QStyleOptionViewItem option;
    option.rect = view->visualRect(index);
    delegate.updateEditorGeometry(nullptr, option, index);
    delegate.setEditorData(nullptr, index);
    delegate.setModelData(nullptr, &model, index);
    TkzDateEditPicker *picker = edit(0, 0);
    ASSERT_NE(picker, nullptr);
    delegate.setModelData(picker, nullptr, index);
    EXPECT_EQ(cell(0, 0), QVariant(QDate(2025, 1, 10)));
    EXPECT_EQ(editor(), picker);
}

} // namespace

// AutoAdvance and UpDownKeys reach the editor: "20260503" typed from the year fills the
// date, and ↓ steps the day instead of moving the view.
TEST_F(DelegateItemModelTest, TheEditorTypesThroughItsFieldsAndStepsWithTheDelegatesKeys)
{
    struct Case
    {
        bool autoAdvance;
        TkzUpDownKeys keys;
        const char16_t *year, *month, *day;
        bool editorStays;
    };
    const Case cases[] = {{true, udkStep, u"2026", u"05", u"2", true}, {false, udkNone, u"2026", u"", u"", false}};
    for (const Case &c : cases) {
        delegate.setGengo(false);
        delegate.setAutoAdvance(c.autoAdvance);
        delegate.setUpDownKeys(c.keys);
        TkzDateEditPicker *picker = edit(0, 0);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->AutoAdvance(), c.autoAdvance);
        EXPECT_EQ(picker->UpDownKeys(), c.keys);
        picker->YearEdit()->setFocus();
        picker->YearEdit()->selectAll();
        picker->MonthEdit()->clear();
        picker->DayEdit()->clear();
        for (const char key : {'2', '0', '2', '6', '0', '5', '0', '3'}) // each to the focus
            QTest::keyClick(QApplication::focusWidget(), key);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QApplication::processEvents();
        ASSERT_EQ(editor() != nullptr, c.editorStays) << c.autoAdvance;
        if (c.editorStays) {
            EXPECT_EQ(picker->YearEdit()->text(), QString::fromUtf16(c.year));
            EXPECT_EQ(picker->MonthEdit()->text(), QString::fromUtf16(c.month));
            EXPECT_EQ(picker->DayEdit()->text(), QString::fromUtf16(c.day));
            press(Qt::Key_Escape);
        }
    }
    delegate.setUpDownKeys(static_cast<TkzUpDownKeys>(7));
    EXPECT_EQ(delegate.upDownKeys(), udkNone);
}

// With the delegate's calendar and closed days refused, Enter on a typed closed day shows
// why and writes nothing; allowed, it is written.
TEST_F(DelegateItemModelTest, TheEditorRefusesClosedDaysAsTheDelegateSays)
{
    BusinessCalendar calendar;
    calendar.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始休業"));
    delegate.setBusinessCalendar(calendar);
    delegate.setGengo(false);
    EXPECT_TRUE(delegate.allowClosedDays());
    EXPECT_EQ(delegate.businessCalendar(), calendar);
    for (const bool allow : {false, true}) {
        delegate.setAllowClosedDays(allow);
        const QVariant before = cell(0, 0);
        TkzDateEditPicker *picker = edit(0, 0);
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->AllowClosedDays(), allow);
        EXPECT_EQ(picker->businessCalendar(), calendar);
        messages.clear();
        type(picker->YearEdit(), QStringLiteral("2025"));
        type(picker->MonthEdit(), QStringLiteral("1"));
        type(picker->DayEdit(), QStringLiteral("2"));
        press(Qt::Key_Return);
        if (allow) {
            EXPECT_EQ(cell(0, 0), QVariant(QDate(2025, 1, 2)));
            EXPECT_TRUE(messages.empty());
        } else {
            EXPECT_EQ(cell(0, 0), before);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0], QStringLiteral("日付時刻入力: 2025年1月2日（年末年始休業）は休業日です．　　"));
            EXPECT_NE(editor(), nullptr);
            press(Qt::Key_Escape);
        }
    }
    delegate.clearBusinessCalendar();
    EXPECT_FALSE(delegate.businessCalendar());
}
