#include "DateEditFixture.h"

#include <QApplication>
#include <QDataWidgetMapper>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>

using namespace kz;

namespace {

// Records the focus events that reach a widget itself.
class FocusRecorder : public QObject
{
public:
    explicit FocusRecorder(QWidget *watched) { watched->installEventFilter(this); }
    std::vector<std::pair<QEvent::Type, Qt::FocusReason>> events;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            events.emplace_back(event->type(), static_cast<QFocusEvent *>(event)->reason());
        return false;
    }
};

// Counts the presses of one key that reach a widget itself.
class KeyCounter : public QObject
{
public:
    KeyCounter(QWidget *watched, Qt::Key key)
        : m_key(key)
    {
        watched->installEventFilter(this);
    }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == m_key;
        return false;
    }

private:
    Qt::Key m_key;
};

// A table cell edited in a date edit, read and written as a QDate, counting its commits.
class DateDelegate : public QStyledItemDelegate
{
public:
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new TkzDateEdit(parent);
        editor->SetEditGengo(false);
        return editor;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<TkzDateEdit *>(editor)->setDate(index.data().toDate());
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        ++commits;
        model->setData(index, static_cast<TkzDateEdit *>(editor)->date());
    }
    mutable int commits = 0;
};

} // namespace

// A form as Qt programs build one: the button, the date edit with a label and its mnemonic,
// and a note field with its label.
class DateEditHostTest : public DateEditTest
{
protected:
    void SetUp() override
    {
        DateEditTest::SetUp();
        auto *form = new QFormLayout(window.get());
        form->addRow(button);
        label = new QLabel(QStringLiteral("納期(&L)"), window.get());
        label->setBuddy(edit);
        form->addRow(label, edit);
        note = new QLineEdit(window.get());
        auto *noteLabel = new QLabel(QStringLiteral("備考(&N)"), window.get());
        noteLabel->setBuddy(note);
        form->addRow(noteLabel, note);
        settle();
    }

    // The control mapped to a one-cell model that holds 1 January 2024.
    void mapToModel()
    {
        model.setData(model.index(0, 0), QDate(2024, 1, 1));
        mapper.setModel(&model);
        mapper.addMapping(edit, 0);
        mapper.toFirst();
    }

    QLabel *label = nullptr;
    QLineEdit *note = nullptr;
    QStandardItemModel model{1, 1};
    QDataWidgetMapper mapper;
};

// QDataWidgetMapper commits a mapped widget when it loses the focus: the control is told so
// once the focus has left it as a whole and its check has passed, before editingFinished.
TEST_F(DateEditHostTest, AMapperCommitsTheDateWhenTheFocusLeavesTheControl)
{
    const struct
    {
        const char *name;
        std::function<void()> leave;
        Qt::FocusReason reason;
    } rows[] = {
        {"Tab from the day field", [this] { QTest::keyClick(edit->DayEdit(), Qt::Key_Tab); },
         Qt::TabFocusReason},
        {"a click on the note", [this] { QTest::mouseClick(note, Qt::LeftButton); }, Qt::MouseFocusReason},
        {"Shift+Tab from the era box",
         [this] {
             edit->GengoCombo()->setFocus();
             QTest::keyClick(edit->GengoCombo(), Qt::Key_Backtab, Qt::ShiftModifier);
         },
         Qt::BacktabFocusReason},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QStandardItemModel model(1, 2);
        QDataWidgetMapper mapper;
        mapper.setModel(&model);
        mapper.addMapping(edit, 0);
        mapper.addMapping(note, 1);
        mapper.toFirst();
        FocusRecorder recorder(edit);
        std::vector<QString> seen; // what the model holds when each news arrives
        QObject::connect(edit, &TkzDateEdit::editingFinished, edit, [&] {
            seen.push_back(model.index(0, 0).data().toDate().toString(Qt::ISODate));
        });

        edit->DayEdit()->setFocus();
        chooseEra(QStringLiteral("西暦"));
        setFields({u"2026", u"5", u"3"});
        edit->MonthEdit()->setFocus(); // moves inside the control: nothing to tell
        EXPECT_TRUE(recorder.events.empty());
        edit->DayEdit()->setFocus();
        row.leave();

        EXPECT_FALSE(edit->isAncestorOf(focused()));
        EXPECT_EQ(model.index(0, 0).data().toDate(), QDate(2026, 5, 3));
        const std::vector<std::pair<QEvent::Type, Qt::FocusReason>> told = {{QEvent::FocusOut, row.reason}};
        EXPECT_EQ(recorder.events, told);
        EXPECT_EQ(seen, std::vector<QString>{QStringLiteral("2026-05-03")});
        QObject::disconnect(edit, &TkzDateEdit::editingFinished, edit, nullptr);
    }
}

// An exit check that refuses the fields takes the focus back: the focus has not left, nothing
// is committed, and once the date is put right leaving commits it.
TEST_F(DateEditHostTest, AnExitCheckThatTakesTheFocusBackCommitsNothing)
{
    mapToModel();
    edit->SetExitCheck(true);
    FocusRecorder recorder(edit);
    QSignalSpy finished(edit, &TkzDateEdit::editingFinished);

    edit->DayEdit()->setFocus();
    chooseEra(QStringLiteral("西暦"));
    setFields({u"2026", u"2", u"30"});
    messages.clear();
    note->setFocus();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(focused(), edit->YearEdit());
    EXPECT_EQ(model.index(0, 0).data().toDate(), QDate(2024, 1, 1));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(finished.count(), 0);

    edit->DayEdit()->setText(QStringLiteral("28"));
    note->setFocus();
    EXPECT_EQ(focused(), note);
    EXPECT_EQ(model.index(0, 0).data().toDate(), QDate(2026, 2, 28));
    EXPECT_EQ(recorder.events.size(), 1u);
    EXPECT_EQ(finished.count(), 1);
}

// Without an exit check, fields that form no date are left as typed, for the user to put
// right: the model keeps its date instead of taking an empty one, and an emptied control
// commits its emptiness.
TEST_F(DateEditHostTest, FieldsThatFormNoDateCommitNothing)
{
    mapToModel();
    QSignalSpy finished(edit, &TkzDateEdit::editingFinished);

    edit->DayEdit()->setFocus();
    setFields({nullptr, nullptr, u"32"});
    note->setFocus();
    EXPECT_EQ(focused(), note);
    EXPECT_EQ(model.index(0, 0).data().toDate(), QDate(2024, 1, 1));
    EXPECT_EQ(edit->DayEdit()->text(), u"32");
    EXPECT_EQ(finished.count(), 1);

    edit->DayEdit()->setFocus();
    edit->SetEditEmpty();
    note->setFocus();
    EXPECT_FALSE(model.index(0, 0).data().isValid());
}

// An item view's delegate commits its editor when the focus leaves it, once, whether it goes
// to the next cell or out of the view.
TEST_F(DateEditHostTest, ATableViewCommitsADateEditorOnceWhenItIsLeft)
{
    const struct
    {
        const char *name;
        std::function<void(TkzDateEdit *, QLineEdit *)> leave;
    } rows[] = {
        {"Tab to the next cell", [](TkzDateEdit *editor, QLineEdit *) { QTest::keyClick(editor->DayEdit(), Qt::Key_Tab); }},
        {"the focus to a widget beside the view", [](TkzDateEdit *, QLineEdit *beside) { beside->setFocus(); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        QStandardItemModel model(1, 2);
        model.setData(model.index(0, 0), QDate(2024, 1, 1));
        QTableView view(window.get());
        DateDelegate delegate;
        view.setItemDelegateForColumn(0, &delegate);
        view.setModel(&model);
        window->layout()->addWidget(&view);
        settle();
        view.setCurrentIndex(model.index(0, 0));
        view.edit(model.index(0, 0));
        auto *editor = view.findChild<TkzDateEdit *>();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isAncestorOf(focused()));
        editor->DayEdit()->setFocus();
        editor->DayEdit()->setText(QStringLiteral("15"));

        row.leave(editor, note);
        settle();
        EXPECT_EQ(delegate.commits, 1);
        EXPECT_EQ(model.index(0, 0).data().toDate(), QDate(2024, 1, 15));
    }
}

// A label's mnemonic puts the focus in the control's first usable input, as setFocus does; a
// click on a caption still gives the control no focus.
TEST_F(DateEditHostTest, ALabelsMnemonicPutsTheFocusInTheFirstUsableInput)
{
    const struct
    {
        const char *name;
        std::function<void()> arrange;
        const char *expected;
    } rows[] = {
        {"the era box", [] {}, "gengoCombo"},
        {"the year field without the era box", [this] { edit->SetEditGengo(false); }, "yearEdit"},
        {"the year field while the host disables the era box", [this] { edit->GengoCombo()->setEnabled(false); }, "yearEdit"},
        {"the hour field of a time layout", [this] { edit->SetEditStyle(desHourMinute); }, "hourEdit"},
        {"the AM/PM box of a time layout",
         [this] {
             edit->SetEditStyle(desHourMinute);
             edit->SetEditAmpm(true);
         },
         "ampmCombo"},
        {"the era box without tab stops", [this] { edit->SetTabStop(false); }, "gengoCombo"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        edit->SetEditStyle(desYearMonthDay);
        edit->SetEditGengo(true);
        edit->SetEditAmpm(false);
        edit->SetTabStop(true);
        edit->GengoCombo()->setEnabled(true);
        row.arrange();
        note->setFocus();
        QTest::keyClick(window.get(), Qt::Key_L, Qt::AltModifier);
        ASSERT_NE(focused(), nullptr);
        EXPECT_EQ(focused()->objectName(), QLatin1String(row.expected));
    }

    edit->SetEditStyle(desYearMonthDay);
    note->setFocus();
    const QRect year = edit->YearEdit()->geometry();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(year.right() + 4, year.center().y())); // on the caption 年
    EXPECT_EQ(focused(), note);

    edit->setEnabled(false);
    QTest::keyClick(window.get(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(focused(), note);
}

// The control is one stop of the tab chain with its inputs, whichever input comes first.
TEST_F(DateEditHostTest, TabAndShiftTabPassThroughTheInputsOnce)
{
    edit->SetEditGengo(false);
    button->setFocus();
    const QWidget *forward[] = {edit->YearEdit(), edit->MonthEdit(), edit->DayEdit(), note};
    for (const QWidget *next : forward) {
        QTest::keyClick(focused(), Qt::Key_Tab);
        EXPECT_EQ(focused(), next) << focused()->objectName().toStdString();
    }
    const QWidget *backward[] = {edit->DayEdit(), edit->MonthEdit(), edit->YearEdit(), button};
    for (const QWidget *previous : backward) {
        QTest::keyClick(focused(), Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), previous) << focused()->objectName().toStdString();
    }
}

// Keys sent to the control itself, as QTest and item views send them, go to its focused
// input, or to its first usable one, and are handled as keys typed there.
TEST_F(DateEditHostTest, KeysSentToTheControlGoToItsFocusedInput)
{
    std::vector<QObject *> senders;
    edit->OnKeyPress = [&](QObject *sender, QChar &) { senders.push_back(sender); };
    edit->SetEditGengo(false);
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("2026"));
    EXPECT_EQ(edit->YearEdit()->text(), u"2026");

    senders.clear();
    edit->MonthEdit()->setFocus();
    QTest::keyClicks(edit, QStringLiteral("1a2"));
    EXPECT_EQ(edit->MonthEdit()->text(), u"12"); // the control's key filter dropped the letter
    EXPECT_EQ(senders, std::vector<QObject *>(3, edit->MonthEdit()));

    edit->SetEditEmpty();
    note->setFocus();
    QTest::keyClicks(edit, QStringLiteral("7"));
    EXPECT_EQ(edit->YearEdit()->text(), u"7");
    EXPECT_EQ(focused(), note);

    edit->setEnabled(false);
    QTest::keyClicks(edit, QStringLiteral("8"));
    EXPECT_EQ(edit->YearEdit()->text(), u"7");
}

// A key goes through the control's key handlers once, whether it was typed in an input or
// sent to the control: Return posts one Tab, and F5, which a field leaves, reaches the form
// once.
TEST_F(DateEditHostTest, AKeyIsHandledOnceWhereverItIsSent)
{
    KeyCounter atForm(window.get(), Qt::Key_F5);
    std::vector<quint16> downs;
    edit->OnKeyDown = [&](QObject *, quint16 &key, TShiftState) { downs.push_back(key); };
    edit->YearEdit()->setFocus();
    for (QWidget *receiver : {static_cast<QWidget *>(edit->YearEdit()), static_cast<QWidget *>(edit)}) {
        SCOPED_TRACE(receiver->objectName().toStdString());
        downs.clear();
        atForm.count = 0;
        QWidget *const from = focused();
        QTest::keyClick(receiver, Qt::Key_F5);
        QTest::keyClick(receiver, Qt::Key_Return);
        settle();
        EXPECT_EQ(downs, (std::vector<quint16>{static_cast<quint16>(VK_F1 + 4), VK_RETURN, VK_TAB})); // one Tab posted
        EXPECT_EQ(atForm.count, 1);
        EXPECT_EQ(focused(), from == edit->YearEdit() ? edit->MonthEdit() : edit->DayEdit());
    }
}
