// A list of orders as a Qt program shows one, for the tests that edit dates in a table in a
// real X server: a QTableView over a QSqlTableModel on an in-memory SQLite table, whose
// order dates the date delegate edits. Input errors show a real QMessageBox. It reads one
// command a line from its standard input and answers each with one line.
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/picker/kzDateEditDelegate.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>

#include <QApplication>
#include <QHeaderView>
#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTableView>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

namespace {

class DateTable : public QTableView
{
public:
    DateTable()
    {
        setObjectName(QStringLiteral("orderTable"));
        setWindowTitle(QStringLiteral("DateTable"));
        QSqlQuery query;
        query.exec(QStringLiteral("CREATE TABLE orders (id INTEGER PRIMARY KEY, customer TEXT, order_date DATE)"));
        query.exec(QStringLiteral("INSERT INTO orders VALUES (1, '山田商店', '2025-01-10'), (2, '佐藤工業', '2025-02-14')"));
        m_model.setTable(QStringLiteral("orders"));
        m_model.setEditStrategy(QSqlTableModel::OnFieldChange);
        m_model.select();
        m_delegate.setGengo(false);
        m_delegate.setEditGengo(false);
        setModel(&m_model);
        setItemDelegateForColumn(dateColumn, &m_delegate);
        horizontalHeader()->setDefaultSectionSize(180);
        resize(640, 300);
    }

    // Commands: "focus" (the focus widget's object name), "row ID" (the stored order date
    // as SQLite has it: its type and text), "cell ROW" (the date cell's place on the
    // screen), "editor" (open or closed), "current" (the current cell, row and column).
    QString answer(const QString &line)
    {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QString command = words.value(0);
        if (command == u"focus") {
            const QWidget *focus = QApplication::focusWidget();
            return focus ? focus->objectName() : QStringLiteral("-");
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
            const QRect cell = visualRect(m_model.index(words.value(1).toInt(), dateColumn));
            const QRect area(viewport()->mapToGlobal(cell.topLeft()), cell.size());
            return QStringLiteral("%1 %2 %3 %4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
        }
        if (command == u"editor") {
            const auto *editor = viewport()->findChild<kz::TkzDateEditPicker *>();
            return editor && editor->isVisible() ? QStringLiteral("open") : QStringLiteral("closed");
        }
        if (command == u"current")
            return QStringLiteral("%1 %2").arg(currentIndex().row()).arg(currentIndex().column());
        return QStringLiteral("unknown ") + line;
    }

private:
    static constexpr int dateColumn = 2;
    QSqlTableModel m_model;
    kz::TkzDateEditDelegate m_delegate;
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
    DateTable window;
    window.show();

    QTextStream input(stdin);
    QSocketNotifier commands(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&commands, &QSocketNotifier::activated, &window, [&] {
        const QString line = input.readLine();
        if (line.isNull()) { // the test has gone
            QApplication::quit();
            return;
        }
        std::fputs(qPrintable(window.answer(line) + u'\n'), stdout);
        std::fflush(stdout);
    });
    return application.exec();
}
