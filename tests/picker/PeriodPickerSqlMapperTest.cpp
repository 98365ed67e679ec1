// A period kept in two DATE columns of an in-memory SQLite table, mapped the two ways a form
// maps it: two mappers over the control's startDate and endDate, or one mapper over its two
// date edits. Both commit as the focus leaves, as the date edits do.
#include "PeriodPickerFixture.h"
#include "SqliteOrders.h"

#include <QAbstractItemDelegate>
#include <QDataWidgetMapper>
#include <QSqlTableModel>

using namespace kz;

namespace {

class PeriodSqlMapperTest : public PeriodPickerTest
{
protected:
    void SetUp() override
    {
        PeriodPickerTest::SetUp();
        outside = new QLineEdit(window.get());
        outside->move(20, 200);
        outside->show();
        period->setGengo(false);
        period->setCanEmptyEnd(true);
        terms = std::make_unique<SqliteOrders>(QStringLiteral("terms"), std::initializer_list<const char *>{
            "CREATE TABLE terms (id INTEGER PRIMARY KEY, first_day DATE, last_day DATE)",
            "INSERT INTO terms VALUES (1, '2025-04-01', '2025-04-30')",
            "INSERT INTO terms VALUES (2, '2025-10-01', NULL)",
        });
        model = std::make_unique<QSqlTableModel>(nullptr, terms->database);
        model->setTable(QStringLiteral("terms"));
        model->setSort(0, Qt::AscendingOrder);
        model->setEditStrategy(QSqlTableModel::OnManualSubmit);
        ASSERT_TRUE(model->select());
    }

    void TearDown() override
    {
        for (QDataWidgetMapper &mapper : mappers)
            mapper.clearMapping();
        model.reset();
        terms.reset();
        PeriodPickerTest::TearDown();
    }

    int column(const char *name) const { return model->fieldIndex(QLatin1String(name)); }

    // Each mapper on a row, committing to the model as the focus leaves what it maps.
    void show(int row)
    {
        for (QDataWidgetMapper &mapper : mappers) {
            mapper.setModel(model.get());
            mapper.setSubmitPolicy(QDataWidgetMapper::AutoSubmit);
        }
        setUpMappings();
        for (QDataWidgetMapper &mapper : mappers)
            mapper.setCurrentIndex(row);
    }

    virtual void setUpMappings() = 0;

    // Writes the model's changes into the table; the model reads the table again, and the
    // mappers go back to their row.
    void save()
    {
        const int row = mappers[0].currentIndex();
        ASSERT_TRUE(model->submitAll()) << model->lastError().text().toStdString();
        for (QDataWidgetMapper &mapper : mappers)
            mapper.setCurrentIndex(row);
    }

    void readsRowsAndCommitsOnFocusOut()
    {
        show(0);
        EXPECT_EQ(period->startDate(), QDate(2025, 4, 1));
        EXPECT_EQ(period->endDate(), QDate(2025, 4, 30));

        // A row whose end is NULL has an open end.
        for (QDataWidgetMapper &mapper : mappers)
            mapper.setCurrentIndex(1);
        EXPECT_EQ(period->startDate(), QDate(2025, 10, 1));
        EXPECT_FALSE(period->endDate().isValid());
        EXPECT_EQ(period->validate(), TkzDateEditErrors());

        // A period typed into the first row reaches both columns as the focus leaves the control.
        for (QDataWidgetMapper &mapper : mappers)
            mapper.setCurrentIndex(0);
        type(period->startEdit()->DayEdit(), QStringLiteral("10"));
        type(period->endEdit()->MonthEdit(), QStringLiteral("5"));
        type(period->endEdit()->DayEdit(), QStringLiteral("9"));
        outside->setFocus();
        save();
        EXPECT_EQ(terms->single("SELECT id FROM terms WHERE first_day = '2025-04-10' AND last_day = '2025-05-09'"),
                  QVariant(1));

        // An open end goes back as the NULL it came as.
        for (QDataWidgetMapper &mapper : mappers)
            mapper.setCurrentIndex(1);
        type(period->startEdit()->DayEdit(), QStringLiteral("2"));
        outside->setFocus();
        save();
        EXPECT_EQ(terms->single("SELECT id FROM terms WHERE first_day = '2025-10-02' AND last_day IS NULL"), QVariant(2));
    }

    QLineEdit *outside = nullptr;
    std::unique_ptr<SqliteOrders> terms;
    std::unique_ptr<QSqlTableModel> model;
    QDataWidgetMapper mappers[2];
};

// startDate and endDate, a mapper each.
class PeriodPropertiesMapperTest : public PeriodSqlMapperTest
{
protected:
    void setUpMappings() override
    {
        mappers[0].addMapping(period, column("first_day"), "startDate");
        mappers[1].addMapping(period, column("last_day"), "endDate");
    }
};

// The two date edits, with their USER property, in one mapper.
class PeriodEditsMapperTest : public PeriodSqlMapperTest
{
protected:
    void setUpMappings() override
    {
        mappers[0].addMapping(period->startEdit(), column("first_day"));
        mappers[0].addMapping(period->endEdit(), column("last_day"));
    }
};

} // namespace

TEST_F(PeriodPropertiesMapperTest, ReadsRowsAndCommitsOnFocusOut)
{
    readsRowsAndCommitsOnFocusOut();
}

TEST_F(PeriodEditsMapperTest, ReadsRowsAndCommitsOnFocusOut)
{
    readsRowsAndCommitsOnFocusOut();
}

// Mapped by its properties, the control commits nothing while its period is reversed: the
// model keeps its row until the user puts the period right.
TEST_F(PeriodPropertiesMapperTest, AReversedPeriodIsNotCommitted)
{
    show(0);
    type(period->endEdit()->MonthEdit(), QStringLiteral("3"));
    outside->setFocus();
    EXPECT_EQ(period->validate(), TkzDateEditErrors(derPeriodOrder));
    save();
    EXPECT_EQ(terms->single("SELECT last_day FROM terms WHERE id = 1"), QVariant(QStringLiteral("2025-04-30")));

    type(period->endEdit()->MonthEdit(), QStringLiteral("6"));
    outside->setFocus();
    save();
    EXPECT_EQ(terms->single("SELECT last_day FROM terms WHERE id = 1"), QVariant(QStringLiteral("2025-06-30")));
}

// A mapper writes one end at a time: moving to a row whose start lies after the end shown
// before takes both ends, whichever comes first.
TEST_F(PeriodPropertiesMapperTest, RowsWrittenOneEndAtATimeAreTakenWhole)
{
    ASSERT_TRUE(terms->run("INSERT INTO terms VALUES (3, '2026-01-05', '2026-01-06')").isActive());
    ASSERT_TRUE(model->select());
    show(0);
    for (QDataWidgetMapper &mapper : mappers)
        mapper.setCurrentIndex(2);
    EXPECT_EQ(period->startDate(), QDate(2026, 1, 5));
    EXPECT_EQ(period->endDate(), QDate(2026, 1, 6));
    EXPECT_EQ(period->validate(), TkzDateEditErrors());
}
