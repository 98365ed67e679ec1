// Runs the README's snippets, taken from README.md at test time, in a plain QApplication on
// the offscreen platform: the forms they build do what the README says they do.
#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/calendar/kzPastedDateTime.h>
#include <kzDateEdit/picker/kzCompanyCalendarEdit.h>
#include <kzDateEdit/picker/kzDateEditCalendar.h>
#include <kzDateEdit/picker/kzDateEditDelegate.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>
#include <kzDateEdit/picker/kzDatePeriodPicker.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <vector>

// The README's snippets: the Qt interface first, then the one with an owner, then dates in a
// table, a company's calendar, its year calendar, fiscal years and payment terms, a new era, a form
// made read-only, a date range, a month pop-up, closed days with a marked day, typing at
// speed (fields filled one after another, today's keys and a typed closed day refused), the
// weekday and a period.
void AddDeliveryDate(QWidget *form);
void AddDeliveryDateWithOwner(QWidget *form);
QTableView *AddDeliveryList(QWidget *form, QStandardItemModel *deliveries);
kz::BusinessCalendar CompanyCalendar();
QDate DeliveryDate(const kz::BusinessCalendar &company, QDate ordered);
QDate PaymentDate(const kz::BusinessCalendar &company, QDate closing);
kz::TkzCompanyCalendarEdit *AddYearCalendar(QWidget *form, const kz::BusinessCalendar &company, const QString &file);
QString FiscalYearCaption(QDate day);
QDate InvoicePaymentDate(const kz::BusinessCalendar &bank, QDate invoiced);
void LoadConfiguredEras(const QString &path);
void ShowOrderForInquiry(QWidget *form);
void AddContractStart(QWidget *form);
void AddBillingMonth(QWidget *form);
void AddShippingDate(QWidget *form);
void AddReceivedDate(QWidget *form);
void AddInspectedAt(QWidget *form);
void AddDeliveryDay(QWidget *form);
void AddPickupDate(QWidget *form);
void AddOrderSearch(QWidget *form);

namespace {

// A shown, active form built by a snippet, with a recorder in place of message boxes.
class SnippetFormTest : public ::testing::Test
{
protected:
    void build(void (*addDeliveryDate)(QWidget *))
    {
        m_previousHandler = kz::TApplication::SetMessageBoxHandler([this](const QString &text, const QString &, int) {
            messages.push_back(text);
            return kz::IDOK;
        });
        form = std::make_unique<QWidget>();
        form->resize(400, 200);
        addDeliveryDate(form.get());
        picker = form->findChild<kz::TkzDateEditPicker *>(QString(), Qt::FindDirectChildrenOnly);
        save = form->findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
        saved = form->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(picker && save && saved);
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void TearDown() override { kz::TApplication::SetMessageBoxHandler(m_previousHandler); }

    // Replaces the field's text with keys; an empty text deletes it.
    void type(QLineEdit *field, const char *text)
    {
        field->setFocus();
        field->selectAll();
        if (*text)
            QTest::keyClicks(field, QString::fromUtf8(text));
        else
            QTest::keyClick(field, Qt::Key_Backspace);
    }

    void typeDate(const char *era, const char *year, const char *month, const char *day)
    {
        QComboBox *eras = picker->GengoCombo();
        eras->setCurrentIndex(eras->findText(QString::fromUtf8(era)));
        type(picker->YearEdit(), year);
        type(picker->MonthEdit(), month);
        type(picker->DayEdit(), day);
    }

    QToolButton *calendarButton() const
    {
        return form->findChild<QToolButton *>(QStringLiteral("calendarButton"));
    }

    std::unique_ptr<QWidget> form;
    kz::TkzDateEditPicker *picker = nullptr;
    QPushButton *save = nullptr;
    QLabel *saved = nullptr;
    std::vector<QString> messages;

private:
    kz::TMessageBoxHandler m_previousHandler;
};

// The first snippet: the Qt interface, in which nothing shows a message box.
class QtSnippetTest : public SnippetFormTest
{
protected:
    void SetUp() override { build(AddDeliveryDate); }
    void TearDown() override
    {
        EXPECT_TRUE(messages.empty());
        SnippetFormTest::TearDown();
    }
};

// The second snippet: an owner, SetParent, and a read that tells the user.
class ReadmeSnippetTest : public SnippetFormTest
{
protected:
    void SetUp() override { build(AddDeliveryDateWithOwner); }
};

TEST_F(QtSnippetTest, ThePickerIsAChildOfTheFormWithItsFieldsAtOnce)
{
    EXPECT_EQ(picker->parentWidget(), form.get());
    EXPECT_EQ(picker->EditStyle(), kz::desYearMonthDay);
    EXPECT_EQ(picker->pos(), QPoint(20, 40));
    EXPECT_TRUE(picker->YearEdit()->isVisible());
    ASSERT_NE(calendarButton(), nullptr);
    EXPECT_TRUE(calendarButton()->isVisible());
    EXPECT_EQ(calendarButton()->parentWidget(), picker); // in the picker's rectangle, for Qt's layouts

    QPointer<kz::TkzDateEditPicker> freed = picker;
    form.reset();
    EXPECT_TRUE(freed.isNull());
}

// The button's slot reads date() and validate(): a valid date, a wrong one and none, with no
// message box and the focus left where the user put it.
TEST_F(QtSnippetTest, TheButtonSavesWhatIsTypedOrSaysWhatIsWrong)
{
    const struct
    {
        const char *name, *era, *year, *month, *day;
        QString saved;
    } rows[] = {
        {"a valid date", "令和", "8", "2", "28", QStringLiteral("2026年2月28日")},
        {"30 February", "令和", "8", "2", "30", QStringLiteral("日付を確かめてください")},
        {"month 13", "西暦", "2024", "13", "1", QStringLiteral("日付を確かめてください")},
        {"a day missing", "平成", "31", "4", "", QStringLiteral("日付を確かめてください")},
        {"nothing typed", "", "", "", "", QStringLiteral("未定")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        typeDate(row.era, row.year, row.month, row.day);
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_EQ(saved->text(), row.saved);
        EXPECT_EQ(QApplication::focusWidget(), save);
    }
}

TEST_F(QtSnippetTest, AChosenDayMovesTheFocusOnToTheButton)
{
    picker->setDate(QDate(2024, 5, 3));
    QTest::mousePress(calendarButton(), Qt::LeftButton);
    QTest::mouseRelease(calendarButton(), Qt::LeftButton);
    auto *grid = picker->findChild<kz::TkzDateEditCalendar *>();
    ASSERT_TRUE(grid && grid->isVisible());
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(form->focusWidget(), save);

    QTest::keyClick(save, Qt::Key_Space);
    EXPECT_EQ(saved->text(), QStringLiteral("2024年5月3日"));
}

TEST_F(ReadmeSnippetTest, ThePickerStandsWhereItWasMovedWithItsButtonBesideIt)
{
    EXPECT_EQ(picker->EditStyle(), kz::desYearMonthDay);
    EXPECT_EQ(picker->pos(), QPoint(20, 40));
    auto *button = form->findChild<QToolButton *>(QStringLiteral("calendarButton"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->x(), picker->x() + picker->width());
    EXPECT_EQ(button->y(), picker->y() - 1);

    QPointer<kz::TkzDateEditPicker> freed = picker;
    form.reset();
    EXPECT_TRUE(freed.isNull());
}

TEST_F(ReadmeSnippetTest, AWrittenDateShowsInItsEraAndReadsBack)
{
    picker->SetDateTime(kz::EncodeDate(2024, 5, 3));
    EXPECT_EQ(picker->GengoCombo()->currentText(), QStringLiteral("令和"));
    EXPECT_EQ(picker->YearEdit()->text(), QStringLiteral("6"));
    EXPECT_EQ(picker->MonthEdit()->text(), QStringLiteral("5"));
    EXPECT_EQ(picker->DayEdit()->text(), QStringLiteral("3"));
    EXPECT_EQ(picker->DateTime(), kz::EncodeDate(2024, 5, 3));
}

// The read in the button's handler meets EAbort; the snippet's catch keeps it from reaching
// the plain QApplication, where it would end the program.
TEST_F(ReadmeSnippetTest, AnInvalidDateIsToldAndTheSavedDateStays)
{
    typeDate("令和", "8", "2", "30");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("日付に変換できない値です.　　　")});
    EXPECT_EQ(QApplication::focusWidget(), picker->YearEdit());
    EXPECT_EQ(saved->text(), QString());

    type(picker->DayEdit(), "28");
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(saved->text(), QStringLiteral("令和8年2月28日"));
}

TEST_F(ReadmeSnippetTest, AChosenDayMovesTheFocusOnToTheButton)
{
    picker->SetDateTime(kz::EncodeDate(2024, 5, 3));
    auto *button = form->findChild<QToolButton *>(QStringLiteral("calendarButton"));
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    auto *grid = picker->findChild<kz::TkzDateEditCalendar *>();
    ASSERT_TRUE(grid && grid->isVisible());
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Return);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(form->focusWidget(), save);

    QTest::keyClick(save, Qt::Key_Space);
    EXPECT_EQ(saved->text(), QStringLiteral("令和6年5月4日"));
    EXPECT_TRUE(messages.empty());
}

// The list's dates are edited in a picker that needs a date: a day typed in the editor with Enter reaches
// the model as a date.
TEST(DeliveryListSnippetTest, ShowsAndEditsTheDates)
{
    QWidget form;
    QStandardItemModel deliveries(1, 2);
    deliveries.setData(deliveries.index(0, 1), QDate(2024, 5, 3));
    QTableView *table = AddDeliveryList(&form, &deliveries);
    table->resize(600, 200);
    form.resize(600, 200);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    const QModelIndex cell = deliveries.index(0, 1);
    const auto *dates = qobject_cast<kz::TkzDateEditDelegate *>(table->itemDelegateForColumn(1));
    ASSERT_NE(dates, nullptr);
    EXPECT_FALSE(dates->canEmpty());
    table->setCurrentIndex(cell);
    table->edit(cell);
    auto *day = table->indexWidget(cell)->findChild<QLineEdit *>(QStringLiteral("dayEdit"));
    ASSERT_NE(day, nullptr);
    day->setFocus();
    day->selectAll();
    QTest::keyClicks(day, "31");
    QTest::keyClick(day, Qt::Key_Return);
    EXPECT_EQ(cell.data(Qt::EditRole), QVariant(QDate(2024, 5, 31)));
    EXPECT_EQ(table->indexWidget(cell), nullptr);
}

// The company's calendar: the new year's closing, the summer closing, a day of its own and a
// substitute holiday it works.
TEST(CompanyCalendarSnippetTest, DeliveryAndPaymentDatesKeepToTheCompanysDays)
{
    const kz::BusinessCalendar company = CompanyCalendar();
    EXPECT_EQ(DeliveryDate(company, QDate(2025, 12, 26)), QDate(2026, 1, 9)); // over 12/29-1/3
    EXPECT_EQ(DeliveryDate(company, QDate(2025, 8, 8)), QDate(2025, 8, 21));  // 8/11 山の日, 8/13-16
    EXPECT_EQ(PaymentDate(company, QDate(2025, 11, 30)), QDate(2025, 12, 26));
    EXPECT_EQ(PaymentDate(company, QDate(2025, 5, 31)), QDate(2025, 6, 30));
    EXPECT_FALSE(company.isBusinessDay(QDate(2025, 6, 2)));
    EXPECT_EQ(company.closedDayName(QDate(2025, 6, 2)), QStringLiteral("創立記念日"));
    EXPECT_EQ(company.closedDayName(QDate(2026, 1, 2)), QStringLiteral("年末年始休業"));
    EXPECT_TRUE(company.isBusinessDay(QDate(2025, 11, 24)));
}

// The year calendar saves each edit to its file, which loads back as the edited calendar.
TEST(YearCalendarSnippetTest, EachEditIsSaved)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("calendar.json"));
    QWidget form;
    kz::TkzCompanyCalendarEdit *year = AddYearCalendar(&form, CompanyCalendar(), file);
    EXPECT_EQ(year->title(), QStringLiteral("令和7年度 会社カレンダー"));
    year->setCurrentDate(QDate(2025, 7, 1));
    QTest::keyClick(year, Qt::Key_Space);
    kz::TkzCompanyCalendarEdit saved;
    ASSERT_TRUE(saved.loadFrom(file)) << saved.errorString().toStdString();
    EXPECT_FALSE(saved.calendar().isBusinessDay(QDate(2025, 7, 1)));
    EXPECT_EQ(saved.calendar(), year->calendar());
}

// Fiscal years from April, in the era of their start; payments moved before a closed 10th.
TEST(FiscalYearAndPaymentSnippetTest, CaptionsAndPaymentDates)
{
    EXPECT_EQ(FiscalYearCaption(QDate(2024, 5, 3)), QStringLiteral("令和6年度 (2024/04/01〜2025/03/31)"));
    EXPECT_EQ(FiscalYearCaption(QDate(2025, 3, 31)), QStringLiteral("令和6年度 (2024/04/01〜2025/03/31)"));
    EXPECT_EQ(FiscalYearCaption(QDate(2019, 4, 1)), QStringLiteral("令和1年度 (2019/04/01〜2020/03/31)"));
    const kz::BusinessCalendar bank;
    EXPECT_EQ(InvoicePaymentDate(bank, QDate(2025, 12, 20)), QDate(2026, 1, 9));
    EXPECT_EQ(InvoicePaymentDate(bank, QDate(2025, 12, 21)), QDate(2026, 2, 10));
    EXPECT_EQ(InvoicePaymentDate(bank, QDate(2026, 4, 25)), QDate(2026, 6, 10));
}

// An era from the program's file names the days from its first on.
TEST(ConfiguredErasSnippetTest, TheLoadedEraNamesItsDays)
{
    QTemporaryDir folder;
    QFile eras(folder.filePath(QStringLiteral("eras.txt")));
    ASSERT_TRUE(eras.open(QIODevice::WriteOnly));
    eras.write("# the next era\n新元,2035/1/1\n");
    eras.close();
    LoadConfiguredEras(eras.fileName());
    const kz::TDateTime day = QDate(2036, 5, 1).toJulianDay() - 2'415'019;
    EXPECT_EQ(kz::FormatDateTime(QStringLiteral("ggge年"), day), QStringLiteral("新元2年"));
    const auto pasted = kz::ParsePastedDateTime(u"新元2年5月1日", kz::EraList());
    ASSERT_TRUE(pasted.has_value());
    EXPECT_EQ(pasted->Date, QDate(2036, 5, 1));
}

// The read-only snippet, on the form of the first: the date is shown and copied, not changed.
class InquirySnippetTest : public SnippetFormTest
{
protected:
    void SetUp() override
    {
        build(AddDeliveryDate);
        picker->setDate(QDate(2024, 5, 3));
        ShowOrderForInquiry(form.get());
    }
};

TEST_F(InquirySnippetTest, TheDateIsShownAndSavedButNotChanged)
{
    EXPECT_TRUE(picker->isReadOnly());
    EXPECT_FALSE(calendarButton()->isEnabled());
    type(picker->DayEdit(), "28");
    QTest::keyClick(picker->GengoCombo(), Qt::Key_Home);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_EQ(saved->text(), QStringLiteral("2024年5月3日"));
    EXPECT_TRUE(messages.empty());
}

// The range snippet: the write outside was refused, a date typed outside is told.
TEST_F(ReadmeSnippetTest, TheContractStartKeepsToItsFiscalYear)
{
    AddContractStart(form.get());
    auto *start = form->findChild<kz::TkzDateEditPicker *>(QStringLiteral("contractStart"));
    ASSERT_NE(start, nullptr);
    start->show();
    EXPECT_EQ(start->date(), QDate(2024, 4, 1));
    EXPECT_EQ(start->ErrorKinds(), kz::derSetDateTimeError);
    EXPECT_TRUE(messages.empty());

    start->GengoCombo()->setCurrentIndex(start->GengoCombo()->findText(QStringLiteral("令和")));
    type(start->YearEdit(), "7");
    type(start->MonthEdit(), "4");
    EXPECT_FALSE(start->dateTime().isValid());
    EXPECT_EQ(start->validate(), kz::derOutOfRange);
    EXPECT_THROW(start->DateTime(), kz::EAbort);
    EXPECT_EQ(messages,
              std::vector<QString>{QStringLiteral("令和6年4月1日から令和7年3月31日までの日付を入力してください．　　")});
    EXPECT_EQ(QApplication::focusWidget(), start->YearEdit());
}

// The month snippet: the pop-up shows 令和6年度 from April, and Enter writes the month chosen.
TEST_F(ReadmeSnippetTest, TheBillingMonthIsChosenFromItsFiscalYear)
{
    AddBillingMonth(form.get());
    auto *billing = form->findChild<kz::TkzDateEditPicker *>(QStringLiteral("billingMonth"));
    ASSERT_NE(billing, nullptr);
    billing->show();
    QTest::mouseClick(billing->CalendarButton(), Qt::LeftButton);
    auto *months = billing->findChild<QWidget *>(QStringLiteral("monthGrid"));
    ASSERT_TRUE(months && months->isVisible());
    EXPECT_EQ(billing->findChild<QLabel *>(QStringLiteral("monthCaption"))->text(), u"令和6年度");
    QTest::keyClick(months, Qt::Key_Down); // 6月 to 10月
    QTest::keyClick(months, Qt::Key_Return);
    EXPECT_EQ(billing->date(), QDate(2024, 10, 1));
    EXPECT_FALSE(months->isVisible());
}

// The closed-days snippet: the keys stay off 1 … 5 January, and the deadline is described.
TEST_F(ReadmeSnippetTest, TheShippingDateSkipsClosedDaysAndNamesItsDeadline)
{
    AddShippingDate(form.get());
    auto *shipping = form->findChild<kz::TkzDateEditPicker *>(QStringLiteral("shippingDate"));
    ASSERT_NE(shipping, nullptr);
    shipping->show();
    QTest::mouseClick(shipping->CalendarButton(), Qt::LeftButton);
    auto *grid = shipping->findChild<kz::TkzDateEditCalendar *>();
    ASSERT_TRUE(grid && grid->isVisible());
    QTest::keyClick(grid, Qt::Key_Left);
    EXPECT_EQ(shipping->date(), QDate(2025, 1, 6));
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    QTest::keyClick(grid, Qt::Key_Right);
    EXPECT_EQ(shipping->date(), QDate(2025, 1, 10));
    EXPECT_EQ(grid->CellDescription(grid->Col(), grid->Row()), u"出荷締切");
    EXPECT_EQ(shipping->dateTextFormat(QDate(2025, 1, 10)).fontWeight(), QFont::Bold);
}

// The typing snippet: the keys go on from field to field, with or without separators.
TEST_F(ReadmeSnippetTest, TheReceivedDateIsTypedInOneRun)
{
    AddReceivedDate(form.get());
    auto *received = form->findChild<kz::TkzDateEditPicker *>(QStringLiteral("receivedDate"));
    ASSERT_NE(received, nullptr);
    received->show();
    for (const char *keys : {"20250503", "2025/5/3"}) {
        SCOPED_TRACE(keys);
        received->clear();
        received->YearEdit()->setFocus();
        for (const char key : std::string_view(keys))
            QTest::keyClick(QApplication::focusWidget(), key);
        EXPECT_EQ(received->date(), QDate(2025, 5, 3));
        EXPECT_EQ(QApplication::focusWidget(), received->DayEdit());
    }
    EXPECT_TRUE(messages.empty());
}

// The keys snippet: Ctrl+; writes today in one edit, which enables the button; Ctrl+: the time.
TEST_F(ReadmeSnippetTest, TodaysKeysFillTheInspectionTime)
{
    AddInspectedAt(form.get());
    auto *inspected = form->findChild<kz::TkzDateEdit *>(QStringLiteral("inspectedAt"));
    auto *record = form->findChild<QPushButton *>(QStringLiteral("recordInspection"));
    ASSERT_TRUE(inspected && record);
    inspected->show();
    int edits = 0;
    QObject::connect(inspected, &kz::TkzDateEdit::edited, [&edits] { ++edits; });
    EXPECT_FALSE(record->isEnabled());

    const QDateTime before = QDateTime::currentDateTime();
    QTest::keyClick(inspected->MinuteEdit(), Qt::Key_Semicolon, Qt::ControlModifier);
    EXPECT_EQ(edits, 1);
    EXPECT_TRUE(record->isEnabled());
    EXPECT_EQ(inspected->MonthEdit()->text(), QString::number(before.date().month()));
    EXPECT_EQ(inspected->DayEdit()->text(), QString::number(before.date().day()));
    EXPECT_EQ(inspected->HourEdit()->text(), QString());

    QTest::keyClick(inspected->YearEdit(), Qt::Key_Colon, Qt::ControlModifier);
    EXPECT_EQ(edits, 2);
    const QDateTime written = inspected->dateTime();
    EXPECT_EQ(written.date(), before.date());
    EXPECT_GE(written.time(), QTime(before.time().hour(), before.time().minute()));
    EXPECT_LE(written, QDateTime::currentDateTime());
    EXPECT_TRUE(messages.empty());
}

// The closed-day snippet: its label warns as 1月2日 is typed, and a read tells the user.
TEST_F(ReadmeSnippetTest, ATypedClosedDayIsWarnedOfAndRefused)
{
    AddDeliveryDay(form.get());
    auto *delivery = form->findChild<kz::TkzDateEditPicker *>(QStringLiteral("deliveryDay"));
    auto *warning = form->findChild<QLabel *>(QStringLiteral("deliveryWarning"));
    ASSERT_TRUE(delivery && warning);
    delivery->show();
    delivery->GengoCombo()->setCurrentIndex(delivery->GengoCombo()->findText(QStringLiteral("令和")));
    type(delivery->YearEdit(), "7");
    type(delivery->MonthEdit(), "1");
    type(delivery->DayEdit(), "2");
    EXPECT_EQ(warning->text(), u"休業日です");
    EXPECT_EQ(delivery->validate(), kz::derClosedDay);
    EXPECT_TRUE(messages.empty());
    EXPECT_THROW(delivery->DateTime(), kz::EAbort);
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("令和7年1月2日（年末年始休業）は休業日です．　　")});
    EXPECT_EQ(delivery->ErrorKinds(), kz::derClosedDay);
    EXPECT_EQ(QApplication::focusWidget(), delivery->DayEdit());

    type(delivery->DayEdit(), "6");
    EXPECT_EQ(warning->text(), QString());
    EXPECT_EQ(delivery->date(), QDate(2025, 1, 6));
}

// The weekday snippet: the picker is wider by the caption, and the weekday it shows is heard
// in its description, as written and as typed.
TEST_F(ReadmeSnippetTest, ThePickupDateShowsItsWeekday)
{
    AddPickupDate(form.get());
    auto *pickup = form->findChild<kz::TkzDateEditPicker *>(QStringLiteral("pickupDate"));
    ASSERT_NE(pickup, nullptr);
    pickup->show();
    EXPECT_TRUE(pickup->ShowWeekday());
    EXPECT_GT(pickup->width(), picker->width());
    const auto description = [&] {
        return QAccessible::queryAccessibleInterface(pickup)->text(QAccessible::Description);
    };
    EXPECT_EQ(description(), u"令和7年5月3日 土曜日");
    type(pickup->DayEdit(), "5");
    EXPECT_EQ(description(), u"令和7年5月5日 月曜日");
}

// The period snippet: April's business days; an end typed a day past 31 days is told at the
// search with the focus on the end, and counted once mended.
TEST_F(ReadmeSnippetTest, TheOrderSearchCountsBusinessDaysAndTellsALongPeriod)
{
    AddOrderSearch(form.get());
    auto *ordered = form->findChild<kz::TkzDatePeriodPicker *>(QStringLiteral("orderPeriod"));
    auto *businessDays = form->findChild<QLabel *>(QStringLiteral("orderBusinessDays"));
    auto *search = form->findChild<QPushButton *>(QStringLiteral("orderSearch"));
    ASSERT_TRUE(ordered && businessDays && search);
    ordered->show();
    businessDays->show();
    search->show();
    EXPECT_EQ(businessDays->text(), u"営業日 21日");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(ordered->startEdit())->text(QAccessible::Name),
              u"受注日(J) 開始"); // named by its label

    type(ordered->endEdit()->MonthEdit(), "5");
    type(ordered->endEdit()->DayEdit(), "2");
    QTest::mouseClick(search, Qt::LeftButton);
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("期間は31日以内で入力してください．　　")});
    EXPECT_TRUE(ordered->endEdit()->isAncestorOf(QApplication::focusWidget()));
    EXPECT_EQ(businessDays->text(), QString());

    type(ordered->endEdit()->DayEdit(), "1");
    QTest::mouseClick(search, Qt::LeftButton);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(ordered->endDate(), QDate(2025, 5, 1));
    EXPECT_EQ(businessDays->text(), u"営業日 22日"); // and 1 May, a Thursday
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv); // a plain one: the snippet must not need kz::TApplication
    return RUN_ALL_TESTS();
}
