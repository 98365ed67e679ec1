#include "PickerFixture.h"

#include <QComboBox>
#include <QDataWidgetMapper>
#include <QLineEdit>
#include "SqliteOrders.h"

#include <QSqlTableModel>

using namespace kz;

namespace {

// The fixture's picker (a date layout) and two date edits, a date-time and a time one,
// mapped without property names onto a table of orders in an in-memory SQLite database,
// whose DATE, DATETIME and TIME columns come back as ISO texts. Row 1 holds values, row 2
// NULLs.
class PickerSqlMapperTest : public PickerTest
{
protected:
    void SetUp() override
    {
        PickerTest::SetUp();
        orders = std::make_unique<SqliteOrders>(QStringLiteral("orders"), std::initializer_list<const char *>{
            "CREATE TABLE orders (id INTEGER PRIMARY KEY, order_date DATE, ordered_at DATETIME, pickup TIME)",
            "INSERT INTO orders VALUES (1, '2025-01-10', '2025-01-09T08:30:00.000', '09:15:00.000')",
            "INSERT INTO orders VALUES (2, NULL, NULL, NULL)",
        });

        orderedAt = new TkzDateEdit(window.get());
        orderedAt->setEditStyle(desYearMonthDayHMS);
        pickup = new TkzDateEdit(window.get());
        pickup->setEditStyle(desHourMinute);
        model = std::make_unique<QSqlTableModel>(nullptr, orders->database);
        model->setTable(QStringLiteral("orders"));
        model->setSort(0, Qt::AscendingOrder);
        ASSERT_TRUE(model->select());
        mapper.setModel(model.get());
        mapper.setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
        mapper.addMapping(picker, model->fieldIndex(QStringLiteral("order_date")));
        mapper.addMapping(orderedAt, model->fieldIndex(QStringLiteral("ordered_at")));
        mapper.addMapping(pickup, model->fieldIndex(QStringLiteral("pickup")));
    }

    void TearDown() override
    {
        mapper.clearMapping();
        model.reset();
        orders.reset();
        PickerTest::TearDown();
    }

    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    std::unique_ptr<SqliteOrders> orders;
    std::unique_ptr<QSqlTableModel> model;
    QDataWidgetMapper mapper;
    TkzDateEdit *orderedAt = nullptr;
    TkzDateEdit *pickup = nullptr;
};

} // namespace

// A DATE column gets a date, so that a query for the day finds the row; a DATETIME column
// a date-time, and a TIME column a time.
TEST_F(PickerSqlMapperTest, SubmittingWritesEachColumnItsOwnKindOfValue)
{
    mapper.toFirst();
    type(picker->MonthEdit(), QStringLiteral("12"));
    type(picker->DayEdit(), QStringLiteral("31"));
    type(orderedAt->HourEdit(), QStringLiteral("17"));
    type(pickup->MinuteEdit(), QStringLiteral("45"));
    ASSERT_TRUE(mapper.submit()) << model->lastError().text().toStdString();

    EXPECT_EQ(orders->single("SELECT id FROM orders WHERE order_date = '2025-12-31'"), QVariant(1));
    EXPECT_EQ(orders->single("SELECT ordered_at FROM orders WHERE id = 1"), QVariant(QStringLiteral("2025-01-09T17:30:00.000")));
    EXPECT_EQ(orders->single("SELECT pickup FROM orders WHERE id = 1"), QVariant(QStringLiteral("09:45:00.000")));
}

// Moving between rows shows each row's values, and a row of NULLs empties the controls.
TEST_F(PickerSqlMapperTest, ReadingARowShowsItsValues)
{
    mapper.toFirst();
    EXPECT_EQ(picker->GengoCombo()->currentText(), u"令和");
    EXPECT_EQ(picker->YearEdit()->text(), u"7");
    EXPECT_EQ(picker->DayEdit()->text(), u"10");
    EXPECT_EQ(picker->date(), QDate(2025, 1, 10));
    EXPECT_EQ(orderedAt->dateTime(), QDateTime(QDate(2025, 1, 9), QTime(8, 30)));
    EXPECT_EQ(pickup->time(), QTime(9, 15));

    mapper.toNext();
    for (TkzDateEdit *control : {static_cast<TkzDateEdit *>(picker), orderedAt, pickup}) {
        EXPECT_TRUE(control->IsEmpty()) << control->EditStyle();
        EXPECT_FALSE(control->value().isValid());
    }

    // What was submitted reads back from the database.
    mapper.toFirst();
    type(picker->DayEdit(), QStringLiteral("31"));
    ASSERT_TRUE(mapper.submit());
    ASSERT_TRUE(model->select());
    mapper.toLast();
    mapper.toFirst();
    EXPECT_EQ(picker->date(), QDate(2025, 1, 31));
    EXPECT_EQ(picker->DayEdit()->text(), u"31");
}
