// What creating a date edit, giving it its first and later parents and showing it build,
// and what they leave unbuilt until it is needed.
#include "DateEditFixture.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/dateedit/kzDateEditLabel.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPointer>

using namespace kz;

using DateEditCreationTest = DateEditTest;

TEST(DateEditCreation, BeforeTheFirstParentThereAreNoChildrenAndValuesAreOnlyStored)
{
    TkzDateEdit edit;
    EXPECT_TRUE(edit.AutoSelect());
    EXPECT_EQ(edit.ErrorKinds(), TkzDateEditErrors());
    EXPECT_EQ(edit.EditStyle(), desYearMonthDayHMS);
    EXPECT_EQ(edit.Yeardigit(), yddigit2);
    EXPECT_FALSE(edit.CanEmpty());
    EXPECT_FALSE(edit.DisplayError());
    EXPECT_EQ(edit.BaseDate(), 0);
    EXPECT_EQ(edit.GengoCombo(), nullptr);
    EXPECT_TRUE(edit.findChildren<QWidget *>().isEmpty());

    // Reads return what is held, without a check; writes store; nothing needs the children.
    EXPECT_EQ(edit.DateTime(), 0);
    edit.SetDateTime(45000.5);
    EXPECT_EQ(edit.DateTime(), 45000.5);
    EXPECT_EQ(edit.GengoStr(), u"");
    EXPECT_EQ(edit.Year(), 0);
    EXPECT_TRUE(edit.IsEmpty());
    edit.SetEditStyle(desHour);
    edit.SetEditGengo(false);
    edit.SetYeardigit(yddigit4);
    edit.SetLabelYear(QStringLiteral("Y"));
    edit.SetGengo(true);
    edit.SetEditEmpty();
    EXPECT_TRUE(edit.IsEmpty());
    EXPECT_EQ(edit.EditStyle(), desHour);
}

TEST(DateEditCreation, TheFirstParentCreatesTheChildrenAndWritesTheDefaults)
{
    QWidget window;
    TkzDateEdit edit;
    edit.SetEditStyle(desHour);
    edit.SetSpaceWidth(-3);
    edit.SetAutoSelect(false);
    edit.SetParent(&window);

    EXPECT_EQ(edit.EditStyle(), desYearMonthDay);
    EXPECT_TRUE(edit.EditGengo());
    EXPECT_TRUE(edit.Gengo());
    EXPECT_TRUE(edit.CanEmpty());
    EXPECT_TRUE(edit.DisplayError());
    EXPECT_TRUE(edit.EnterNext());
    EXPECT_TRUE(edit.DropDownKey());
    EXPECT_TRUE(edit.TabStop());
    EXPECT_FALSE(edit.EditAmpm());
    EXPECT_FALSE(edit.ExitCheck());
    EXPECT_FALSE(edit.AutoSelect()); // not a default of the first parent
    EXPECT_EQ(edit.Yeardigit(), yddigit4);
    EXPECT_EQ(edit.SpaceWidth(), 7);
    EXPECT_EQ(edit.DialogCaption(), u"日付時刻入力");
    EXPECT_EQ(edit.Color(), clWhite);
    EXPECT_EQ(edit.FocusedColor(), clAqua);
    EXPECT_EQ(edit.DisableColor(), clGray);
    EXPECT_EQ(edit.DisableFontColor(), clWhite);
    EXPECT_EQ(edit.BaseDate(), -9859);
    EXPECT_EQ(edit.DateTime(), -9860);
    EXPECT_TRUE(edit.IsEmpty());
    EXPECT_EQ(edit.ErrorKinds(), TkzDateEditErrors());
    EXPECT_EQ(FormatSettings().ShortDateFormat, u"YYYY/MM/DD");

    // Untouched, the control is one widget that paints its inputs and captions. Asking for
    // one input makes the inputs that the layout shows; the other inputs, and the captions'
    // widgets, come into being when they are first asked for.
    EXPECT_TRUE(edit.findChildren<QWidget *>().isEmpty());
    EXPECT_NE(edit.GengoCombo(), nullptr);
    for (const char *name : {"gengoCombo", "yearEdit", "monthEdit", "dayEdit"})
        EXPECT_NE(edit.findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
    for (const char *name : {"ampmCombo", "hourEdit", "minuteEdit", "secondEdit", "yearLabel", "hourLabel"})
        EXPECT_EQ(edit.findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
    EXPECT_NE(edit.AmpmCombo(), nullptr);
    EXPECT_NE(edit.HourEdit(), nullptr);
    EXPECT_NE(edit.MinuteEdit(), nullptr);
    EXPECT_NE(edit.SecondEdit(), nullptr);
    for (TkzDateEditLabel *label : {edit.YearLabel(), edit.MonthLabel(), edit.DayLabel(), edit.HourLabel(),
                                    edit.MinuteLabel(), edit.SecondLabel()})
        EXPECT_NE(label, nullptr);
    EXPECT_TRUE(edit.HourEdit()->isHidden());

    const struct
    {
        const char *name;
        const char16_t *caption;
        QString (TkzDateEdit::*label)() const;
    } captions[] = {
        {"yearLabel", u"年", &TkzDateEdit::LabelYear},     {"monthLabel", u"月", &TkzDateEdit::LabelMonth},
        {"dayLabel", u"日", &TkzDateEdit::LabelDay},       {"hourLabel", u"時", &TkzDateEdit::LabelHour},
        {"minuteLabel", u"分", &TkzDateEdit::LabelMinute}, {"secondLabel", u"秒", &TkzDateEdit::LabelSecond},
    };
    for (const auto &caption : captions) {
        auto *label = edit.findChild<TkzDateEditLabel *>(QLatin1String(caption.name));
        ASSERT_NE(label, nullptr) << caption.name;
        EXPECT_EQ(label->Text(), QString::fromUtf16(caption.caption));
        EXPECT_EQ((edit.*caption.label)(), QString::fromUtf16(caption.caption));
        EXPECT_EQ(label->DateEdit(), &edit);
    }
    for (const char *name : {"yearEdit", "monthEdit", "dayEdit", "hourEdit", "minuteEdit", "secondEdit"})
        EXPECT_NE(edit.findChild<QLineEdit *>(QLatin1String(name)), nullptr) << name;

    QStringList eras{QStringLiteral("西暦")};
    for (const TEra &era : EraList())
        eras.append(era.Name);
    ASSERT_EQ(eras.size(), 6); // 西暦 and 明治 ... 令和 of ja_JP.UTF-8
    QComboBox *gengo = edit.findChild<QComboBox *>(QStringLiteral("gengoCombo"));
    QComboBox *ampm = edit.findChild<QComboBox *>(QStringLiteral("ampmCombo"));
    ASSERT_TRUE(gengo && ampm);
    QStringList items;
    for (int i = 0; i < gengo->count(); ++i)
        items.append(gengo->itemText(i));
    EXPECT_EQ(items, eras);
    EXPECT_EQ(ampm->count(), 2);
    EXPECT_EQ(ampm->itemText(0), u"午前");
    EXPECT_EQ(ampm->itemText(1), u"午後");
    EXPECT_FALSE(gengo->isEditable());
    EXPECT_EQ(gengo->currentIndex(), -1);
}

TEST(DateEditCreation, LaterParentsKeepChildrenValuesAndProperties)
{
    QWidget first, second;
    TkzDateEdit edit;
    edit.SetParent(&first);
    edit.SetDisplayError(false);
    edit.SetDateTime(EncodeDate(2024, 3, 15));
    QComboBox *gengo = edit.GengoCombo();

    edit.SetParent(&second);
    EXPECT_EQ(edit.GengoCombo(), gengo);
    EXPECT_FALSE(edit.DisplayError());
    EXPECT_EQ(edit.DateTime(), EncodeDate(2024, 3, 15));
    edit.SetParent(nullptr);
    EXPECT_EQ(edit.DateTime(), EncodeDate(2024, 3, 15));
}

TEST(DateEditCreation, ALayoutAdoptingTheWidgetIsAFirstParent)
{
    QWidget window;
    auto *layout = new QHBoxLayout(&window);
    auto *edit = new TkzDateEdit;
    layout->addWidget(edit);
    EXPECT_NE(edit->GengoCombo(), nullptr);
    EXPECT_EQ(edit->EditStyle(), desYearMonthDay);
}

TEST(DateEditCreation, TheOwnerFreesAControlThatNeverGotAParent)
{
    auto owner = std::make_unique<QObject>();
    QPointer<TkzDateEdit> edit = new TkzDateEdit(owner.get());
    owner.reset();
    EXPECT_TRUE(edit.isNull());
}

// A control on a form that nobody opens builds no drop-down list, and no input its layout
// hides, on every Qt version (6.8 builds a box's list at the first change of its item); its
// era box shows and tells its item all the same. The first drop-down builds the list.
TEST_F(DateEditCreationTest, NothingIsBuiltBeforeItIsNeeded)
{
    edit->SetDateTime(EncodeDate(2024, 5, 3));
    edit->setFocus(); // its first input, the era box, takes it
    window->repaint();
    QApplication::processEvents();
    auto *box = qobject_cast<QComboBox *>(QApplication::focusWidget());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(edit->findChildren<QAbstractItemView *>().isEmpty());
    for (const char *hidden : {"ampmCombo", "hourEdit", "minuteEdit", "secondEdit", "hourLabel"})
        EXPECT_EQ(edit->findChild<QWidget *>(QLatin1String(hidden)), nullptr) << hidden;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value), u"令和");
    edit->SetDateTime(EncodeDate(1989, 1, 7));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(box)->text(QAccessible::Value), u"昭和");
    EXPECT_TRUE(edit->findChildren<QAbstractItemView *>().isEmpty());

    QTest::keyClick(box, Qt::Key_Down); // drops the list down
    EXPECT_EQ(edit->findChildren<QAbstractItemView *>().size(), 1);
    EXPECT_EQ(box->currentText(), u"昭和");
    box->hidePopup();
}

namespace {

// Counts the events of one type delivered to the objects it watches.
class EventCounter : public QObject
{
public:
    explicit EventCounter(QEvent::Type type) : m_type(type) {}
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == m_type;
        return false;
    }

private:
    QEvent::Type m_type;
};

} // namespace

// Activating a window queues nothing for a numeric field without a selection (a form of
// many date edits would otherwise queue three calls per control each time); a field with a
// selection but without the focus still loses its selection, as every QLineEdit does.
TEST_F(DateEditCreationTest, ActivatingTheWindowQueuesNothingForTheFields)
{
    edit->SetDateTime(EncodeDate(2024, 5, 3));
    button->setFocus();
    edit->MonthEdit()->setSelection(0, 1);
    EventCounter queuedCalls(QEvent::MetaCall);
    for (QLineEdit *field : {edit->YearEdit(), edit->MonthEdit(), edit->DayEdit()})
        field->installEventFilter(&queuedCalls);

    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QApplication::processEvents();

    EXPECT_EQ(queuedCalls.count, 1); // the month field's, which clears its selection
    EXPECT_FALSE(edit->MonthEdit()->hasSelectedText());
    EXPECT_EQ(edit->MonthEdit()->text(), QStringLiteral("5"));
}

// Showing a date edit posts it no layout request: it has no layout, and on a form of many
// date edits each posted request is compared with every event still waiting.
TEST(DateEditCreation, ShowingPostsTheControlNoLayoutRequest)
{
    QWidget form;
    auto *edit = new TkzDateEdit(&form);
    edit->SetEditAmpm(true);
    edit->SetEditStyle(desYearMonthDayHMS);
    EventCounter layoutRequests(QEvent::LayoutRequest);
    edit->installEventFilter(&layoutRequests);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(layoutRequests.count, 0);
    EXPECT_TRUE(edit->GengoCombo()->isVisible());
    EXPECT_TRUE(edit->AmpmCombo()->isVisible());
    EXPECT_GT(edit->GengoCombo()->sizeHint().width(), 0);
}
