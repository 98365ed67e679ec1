#include "DateEditFixture.h"

#include <kzDateEdit/calendar/kzQDateTime.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QAccessible>
#include <QLabel>

using namespace kz;

using DateEditAccessibilityTest = DateEditTest;

namespace {

QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject *object)
{
    return accessible(object)->text(QAccessible::Name);
}

// The names of the control's accessible children, in order.
QStringList childNames(QAccessibleInterface *control)
{
    QStringList names;
    for (int i = 0; i < control->childCount(); ++i)
        names.append(control->child(i)->text(QAccessible::Name));
    return names;
}

} // namespace

TEST_F(DateEditAccessibilityTest, TheControlIsAGroupOfItsShownInputsNamedByItsLabel)
{
    auto *label = new QLabel(QStringLiteral("生年月日(&B)"), window.get());
    label->setBuddy(edit);
    edit->SetDateTime(at(2024, 5, 3));
    QAccessibleInterface *control = accessible(edit);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->role(), QAccessible::Grouping);
    EXPECT_EQ(control->text(QAccessible::Name), QStringLiteral("生年月日(B)"));

    edit->YearEdit()->setFocus();
    EXPECT_EQ(childNames(control), (QStringList{QStringLiteral("生年月日(B) 元号"), QStringLiteral("生年月日(B) 年"),
                                                QStringLiteral("生年月日(B) 月"), QStringLiteral("生年月日(B) 日")}));
    QAccessibleInterface *year = control->child(1);
    EXPECT_EQ(year->object(), edit->YearEdit());
    EXPECT_EQ(year->parent(), control);
    EXPECT_EQ(control->indexOfChild(year), 1);
    EXPECT_EQ(year->text(QAccessible::Value), QStringLiteral("6"));
    EXPECT_EQ(control->child(0)->text(QAccessible::Value), QStringLiteral("令和"));
    EXPECT_TRUE(year->state().focused);
    // The era box's list is its child once the box has built it, at its first drop-down.
    QAccessibleInterface *eras = control->child(0);
    EXPECT_EQ(eras->role(), QAccessible::ComboBox);
    EXPECT_EQ(eras->childCount(), 0);
    eras->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
    ASSERT_EQ(eras->childCount(), 1);
    EXPECT_EQ(eras->child(0)->object(), edit->GengoCombo()->view());
    edit->GengoCombo()->hidePopup();

    // The control's own accessible name wins over the label, and a caption change renames.
    edit->setAccessibleName(QStringLiteral("納品日"));
    edit->SetLabelYear(QStringLiteral("年度"));
    EXPECT_EQ(control->text(QAccessible::Name), QStringLiteral("納品日"));
    EXPECT_EQ(nameOf(edit->YearEdit()), QStringLiteral("納品日 年度"));
    EXPECT_EQ(nameOf(edit->DayEdit()), QStringLiteral("納品日 日"));
}

// An input's name is worked out when it is asked for, from the control's name or label and
// the caption at that moment; a name the host gives an input stays.
TEST_F(DateEditAccessibilityTest, InputNamesFollowTheControlAndItsCaptionsAtOnce)
{
    auto *label = new QLabel(QStringLiteral("生年月日(&B)"), window.get());
    label->setBuddy(edit);
    EXPECT_EQ(nameOf(edit->YearEdit()), QStringLiteral("生年月日(B) 年"));
    edit->setAccessibleName(QStringLiteral("受付日"));
    EXPECT_EQ(nameOf(edit->YearEdit()), QStringLiteral("受付日 年"));
    EXPECT_EQ(nameOf(edit->GengoCombo()), QStringLiteral("受付日 元号"));
    edit->SetLabelYear(QStringLiteral("年度"));
    EXPECT_EQ(nameOf(edit->YearEdit()), QStringLiteral("受付日 年度"));
    edit->setAccessibleName(QString());
    label->setText(QStringLiteral("入社日(&J)"));
    EXPECT_EQ(nameOf(edit->YearEdit()), QStringLiteral("入社日(J) 年度"));
    edit->DayEdit()->setAccessibleName(QStringLiteral("配達日"));
    EXPECT_EQ(nameOf(edit->DayEdit()), QStringLiteral("配達日"));
    EXPECT_FALSE(edit->YearEdit()->hasFocus()); // no input needed the focus to be renamed
}

// A screen reader reads and edits a numeric field through the text interfaces, as it reads
// any line edit: its text, caret, selection and where each digit stands.
TEST_F(DateEditAccessibilityTest, ANumericFieldIsReadAsEditableText)
{
    QLineEdit *year = edit->YearEdit();
    year->setText(QStringLiteral("2024"));
    QAccessibleInterface *field = accessible(year);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_TRUE(field->state().editable);
    EXPECT_EQ(field->text(QAccessible::Value), QStringLiteral("2024"));
    QAccessibleTextInterface *text = field->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->characterCount(), 4);
    EXPECT_EQ(text->text(1, 3), QStringLiteral("02"));
    text->setSelection(0, 1, 3);
    int start = 0, end = 0;
    text->selection(0, &start, &end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 3));
    EXPECT_EQ(year->selectedText(), QStringLiteral("02"));
    text->setCursorPosition(2);
    EXPECT_EQ(text->cursorPosition(), 2);
    EXPECT_EQ(text->selectionCount(), 0);

    // The digits stand left to right inside the field as it shows them, each where a click
    // puts the caret before it.
    QApplication::processEvents();
    const QRect area(year->mapToGlobal(QPoint(0, 0)), year->size());
    int previousRight = area.left();
    for (int i = 0; i < 4; ++i) {
        const QRect digit = text->characterRect(i);
        EXPECT_TRUE(area.contains(digit)) << i;
        EXPECT_GE(digit.left(), previousRight) << i;
        previousRight = digit.right();
        EXPECT_EQ(text->offsetAtPoint(QPoint(digit.left() + 1, digit.center().y())), i);
    }
    EXPECT_TRUE(text->characterRect(4).isNull());

    field->editableTextInterface()->replaceText(2, 4, QStringLiteral("26"));
    EXPECT_EQ(year->text(), QStringLiteral("2026"));
}

TEST_F(DateEditAccessibilityTest, EveryShownInputOfEveryLayoutHasANameWithoutBuildingWhatIsHidden)
{
    edit->SetEditAmpm(true);
    edit->SetLabelMonth(QString()); // a blank caption: the input keeps its usual name
    const TkzDateEditStyle styles[] = {desYearMonthDayHMS, desYearMonthDayHM, desYearMonthDayH, desYearMonthDay,
                                       desYearMonth,       desYear,           desHourMinuteSecond, desHourMinute,
                                       desHour};
    for (TkzDateEditStyle style : styles) {
        SCOPED_TRACE(static_cast<int>(style));
        auto form = std::make_unique<QWidget>();
        auto *control = new TkzDateEdit(form.get());
        control->SetEditAmpm(true);
        control->SetEditStyle(style);
        control->SetLabelMonth(QString());
        form->show();
        // A screen reader asking for the inputs makes the control real, with the inputs the
        // layout shows.
        QAccessibleInterface *group = accessible(control);
        ASSERT_GT(group->childCount(), 0);
        const qsizetype made = control->findChildren<QWidget *>().size();
        for (int i = 0; i < group->childCount(); ++i) {
            EXPECT_FALSE(group->child(i)->text(QAccessible::Name).isEmpty());
            EXPECT_FALSE(static_cast<QWidget *>(group->child(i)->object())->isHidden());
        }
        // Naming made no hidden input and no combo box list.
        EXPECT_EQ(control->findChildren<QWidget *>().size(), made);
        EXPECT_TRUE(control->findChildren<QAbstractItemView *>().isEmpty());
    }
    edit->SetEditStyle(desYearMonthDayHMS);
    EXPECT_EQ(nameOf(edit->MonthEdit()), QStringLiteral("月"));
    EXPECT_EQ(nameOf(edit->AmpmCombo()), QStringLiteral("午前午後"));
    EXPECT_EQ(nameOf(edit->SecondEdit()), QStringLiteral("秒"));
}

TEST_F(DateEditAccessibilityTest, TheDescriptionIsTheShownValueWrittenOut)
{
    const struct
    {
        const char *name;
        TkzDateEditStyle style;
        bool gengo, ampm;
        TDateTime value;
        const char16_t *expected;
    } rows[] = {
        {"an era date", desYearMonthDay, true, false, at(2024, 5, 3), u"令和6年5月3日"},
        {"the first day of an era", desYearMonthDay, true, false, at(2019, 5, 1), u"令和1年5月1日"},
        {"a Gregorian date", desYearMonthDay, false, false, at(2024, 5, 3), u"2024年5月3日"},
        {"year and month", desYearMonth, true, false, at(1989, 1, 7), u"昭和64年1月"},
        {"the time with AM/PM", desYearMonthDayHMS, true, true, at(2024, 5, 3, 14, 5, 9), u"令和6年5月3日 午後2時5分9秒"},
        {"the time in 24 hours", desYearMonthDayHM, false, false, at(2024, 5, 3, 9, 30), u"2024年5月3日 9時30分"},
        {"a time alone", desHour, false, true, at(1899, 12, 30, 0, 0), u"午前0時"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        edit->SetEditStyle(row.style);
        edit->SetEditAmpm(row.ampm);
        edit->setDateTime(ToQDateTime(row.value));
        edit->SetGengo(row.gengo);
        EXPECT_EQ(accessible(edit)->text(QAccessible::Description), QString::fromUtf16(row.expected));
    }

    // What the fields show, checked silently: nothing for an invalid or empty control.
    edit->SetEditStyle(desYearMonthDay);
    edit->SetGengo(false);
    setFields({u"2024", u"4", u"31"});
    EXPECT_EQ(accessible(edit)->text(QAccessible::Description), QString());
    EXPECT_TRUE(messages.empty());
    edit->SetEditEmpty();
    EXPECT_EQ(accessible(edit)->text(QAccessible::Description), QString());
    // A description the host gives stays.
    edit->setAccessibleDescription(QStringLiteral("配達希望日"));
    EXPECT_EQ(accessible(edit)->text(QAccessible::Description), QStringLiteral("配達希望日"));
}

// The weekday caption is heard as the date's weekday, before the time; a layout without a
// day has none.
TEST_F(DateEditAccessibilityTest, TheDescriptionNamesTheWeekdayThatIsShown)
{
    edit->setShowWeekday(true);
    edit->setEditStyle(desYearMonthDayHM);
    edit->setDateTime(ToQDateTime(at(2025, 5, 3, 14, 5)));
    EXPECT_EQ(accessible(edit)->text(QAccessible::Description), u"令和7年5月3日 土曜日 14時5分");
    setFields({u"7", u"5", u"4"});
    EXPECT_EQ(accessible(edit)->text(QAccessible::Description), u"令和7年5月4日 日曜日 14時5分") << "as typed";
    edit->setEditStyle(desYearMonth);
    edit->setDate(QDate(2025, 5, 1));
    EXPECT_EQ(accessible(edit)->text(QAccessible::Description), u"令和7年5月");
}
