// A list of orders as a Qt program shows one, for the tests that edit dates in a table in a
// real X server: a QTableView over a QSqlTableModel on an in-memory SQLite table ("sql"), or
// over a QStandardItemModel holding QDates ("standard"), whose order dates the date delegate
// edits, below a search field that is the window's first widget. Input errors show a real QMessageBox. It reads one command a line from its standard
// input and answers each with one line.
#include "CommandChannel.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/picker/kzDateEditDelegate.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {

class DateTable : public QWidget
{
public:
    explicit DateTable(bool sql)
        : m_sql(sql)
    {
        setWindowTitle(QStringLiteral("DateTable"));
        m_search.setObjectName(QStringLiteral("customerSearch"));
        m_search.setPlaceholderText(QStringLiteral("顧客名"));
        m_table.setObjectName(QStringLiteral("orderTable"));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(&m_search);
        layout->addWidget(&m_table);
        if (m_sql) {
            QSqlQuery query;
            query.exec(QStringLiteral("CREATE TABLE orders (id INTEGER PRIMARY KEY, customer TEXT, order_date DATE)"));
            query.exec(QStringLiteral("INSERT INTO orders VALUES (1, '山田商店', '2025-01-10'), (2, '佐藤工業', '2025-02-14')"));
            m_sqlModel.setTable(QStringLiteral("orders"));
            m_sqlModel.setEditStrategy(QSqlTableModel::OnFieldChange);
            m_sqlModel.select();
            m_model = &m_sqlModel;
        } else {
            m_standardModel.setRowCount(2);
            m_standardModel.setColumnCount(3);
            const QVariant rows[2][3] = {{1, QStringLiteral("山田商店"), QDate(2025, 1, 10)},
                                         {2, QStringLiteral("佐藤工業"), QDate(2025, 2, 14)}};
            for (int row = 0; row < 2; ++row) {
                for (int column = 0; column < 3; ++column)
                    m_standardModel.setData(m_standardModel.index(row, column), rows[row][column]);
            }
            m_model = &m_standardModel;
        }
        m_delegate.setGengo(false); // Gregorian years, behind the era box (西暦) the editor opens in
        m_table.setModel(m_model);
        m_table.setItemDelegateForColumn(dateColumn, &m_delegate);
        m_table.horizontalHeader()->setDefaultSectionSize(180);
        resize(640, 340);
    }

    // Commands: "focus" (the focus widget's object name), "row ID" (the stored order date:
    // its type and text, as SQLite has it or as the item model holds it, "null" for none),
    // "cell ROW" (the date cell's place on the screen), "editor" (open or closed), "current"
    // (the current cell, row and column).
    QString answer(const QString &line)
    {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QString command = words.value(0);
        if (command == u"focus") {
            const QWidget *focus = QApplication::focusWidget();
            return focus ? focus->objectName() : QStringLiteral("-");
        }
        if (command == u"row" && !m_sql) {
            const QVariant date = m_model->index(words.value(1).toInt() - 1, dateColumn).data(Qt::EditRole);
            if (!date.isValid() || date.isNull())
                return QStringLiteral("null ");
            return QString::fromLatin1(date.typeName()) + u' ' + date.toString();
        }
        if (command == u"row") {
            QSqlQuery query;
            query.prepare(QStringLiteral("SELECT typeof(order_date), order_date FROM orders WHERE id = ?"));
            query.addBindValue(words.value(1).toInt());
            if (!query.exec() || !query.next())
                return QStringLiteral("none");
            return query.value(0).toString() + u' ' + query.value(1).toString();
        }
        if (command == u"cell") {
            const QRect cell = m_table.visualRect(m_model->index(words.value(1).toInt(), dateColumn));
            const QRect area(m_table.viewport()->mapToGlobal(cell.topLeft()), cell.size());
            return QStringLiteral("%1 %2 %3 %4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
        }
        if (command == u"editor") {
            const auto *editor = m_table.viewport()->findChild<kz::TkzDateEditPicker *>();
            return editor && editor->isVisible() ? QStringLiteral("open") : QStringLiteral("closed");
        }
        if (command == u"current")
            return QStringLiteral("%1 %2").arg(m_table.currentIndex().row()).arg(m_table.currentIndex().column());
        return QStringLiteral("unknown ") + line;
    }

private:
    static constexpr int dateColumn = 2;
    const bool m_sql;
    QSqlTableModel m_sqlModel;
    QStandardItemModel m_standardModel;
    QAbstractItemModel *m_model = nullptr;
    kz::TkzDateEditDelegate m_delegate;
    QLineEdit m_search;
    QTableView m_table;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    kz::UseJapaneseEras();
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(QStringLiteral(":memory:"));
    if (!database.open())
        return 1;
    DateTable window(application.arguments().value(1) != u"standard");
    window.show();

    const CommandChannel commands([&window](const QString &line) { return window.answer(line); });
    return application.exec();
}
