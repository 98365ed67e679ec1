#include "DelegateFixture.h"

#include "SqliteOrders.h"

#include <QSqlTableModel>

using namespace kz;

namespace {

// A QSqlTableModel over a table of orders in an in-memory SQLite database, whose DATE and
// DATETIME columns come back as ISO texts, edited by the delegate (a date layout) and one
// for date-times. Row 0 holds values, row 1 NULLs. Each change is written at once.
class DelegateSqlTest : public DelegateTest
{
protected:
    void SetUp() override
    {
        DelegateTest::SetUp();
        orders = std::make_unique<SqliteOrders>(QStringLiteral("delegateOrders"), std::initializer_list<const char *>{
            "CREATE TABLE orders (id INTEGER PRIMARY KEY, order_date DATE, ordered_at DATETIME)",
            "INSERT INTO orders VALUES (1, '2025-01-10', '2025-01-09T08:30:00.000')",
            "INSERT INTO orders VALUES (2, NULL, NULL)",
        });
        model = std::make_unique<QSqlTableModel>(nullptr, orders->database);
        model->setTable(QStringLiteral("orders"));
        model->setSort(0, Qt::AscendingOrder);
        model->setEditStrategy(QSqlTableModel::OnFieldChange);
        ASSERT_TRUE(model->select());
        dateTimeDelegate.setEditStyle(desYearMonthDayHM);
        view->setItemDelegateForColumn(2, &dateTimeDelegate);
        show(model.get());
    }

    void TearDown() override
    {
        view.reset();
        model.reset();
        orders.reset();
        DelegateTest::TearDown();
    }

    std::unique_ptr<SqliteOrders> orders;
    std::unique_ptr<QSqlTableModel> model;
    TkzDateEditDelegate dateTimeDelegate;
};

// The ISO texts of the table are shown as dates and fill the editor.
TEST_F(DelegateSqlTest, TheTablesTextsAreShownAndEditedAsDates)
{
    EXPECT_EQ(model->index(0, 1).data(Qt::DisplayRole), QVariant(QStringLiteral("2025-01-10")));
    EXPECT_EQ(delegate.displayText(model->index(0, 1).data(), QLocale()), u"令和7年1月10日");
    EXPECT_EQ(dateTimeDelegate.displayText(model->index(0, 2).data(), QLocale()), u"令和7年1月9日 08:30");
    EXPECT_EQ(edit(0, 1)->date(), QDate(2025, 1, 10));
    press(Qt::Key_Escape);
    EXPECT_EQ(edit(0, 2)->dateTime(), QDateTime(QDate(2025, 1, 9), QTime(8, 30)));
    press(Qt::Key_Escape);
    EXPECT_TRUE(edit(1, 1)->IsEmpty());
}

// Enter writes a DATE column 'yyyy-MM-dd', so that a query for the day finds the row, and a
// DATETIME column an ISO date-time.
TEST_F(DelegateSqlTest, EnterWritesTheRow)
{
    type(edit(0, 1)->DayEdit(), QStringLiteral("31"));
    press(Qt::Key_Return);
    EXPECT_EQ(orders->single("SELECT id FROM orders WHERE order_date = '2025-01-31'"), QVariant(1));

    type(edit(0, 2)->HourEdit(), QStringLiteral("17"));
    press(Qt::Key_Return);
    EXPECT_EQ(orders->single("SELECT ordered_at FROM orders WHERE id = 1"), QVariant(QStringLiteral("2025-01-09T17:30:00.000")));
    EXPECT_TRUE(messages.empty());
}

// An entry that forms no date leaves the row as it was; an emptied date writes NULL.
TEST_F(DelegateSqlTest, AnInvalidEntryKeepsTheRowAndAnEmptyOneWritesNull)
{
    TkzDateEditPicker *picker = edit(0, 1);
    type(picker->MonthEdit(), QStringLiteral("13"));
    press(Qt::Key_Return);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(editor(), picker);
    EXPECT_EQ(orders->single("SELECT order_date FROM orders WHERE id = 1"), QVariant(QStringLiteral("2025-01-10")));

    picker->setValue(QVariant());
    picker->YearEdit()->setFocus();
    press(Qt::Key_Return);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(orders->single("SELECT order_date IS NULL FROM orders WHERE id = 1"), QVariant(1));
    EXPECT_EQ(orders->single("SELECT ordered_at FROM orders WHERE id = 1"), QVariant(QStringLiteral("2025-01-09T08:30:00.000")));
}

} // namespace
