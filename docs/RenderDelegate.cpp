// Renders a list of orders in a QTableView whose date column the date delegate shows, with
// the second row's date being edited, with Qt's own rendering: docs/delegate.png. Run with
// LC_TIME=ja_JP.UTF-8.
#include <kzDateEdit/picker/kzDateEditDelegate.h>

#include <QApplication>
#include <QDate>
#include <QHeaderView>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("delegate.png");
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    QStandardItemModel orders(5, 3);
    orders.setHorizontalHeaderLabels({QStringLiteral("得意先"), QStringLiteral("受注日"), QStringLiteral("納期")});
    const char16_t *customers[] = {u"山田商店", u"佐藤工業", u"鈴木物産", u"高橋製作所", u"田中電機"};
    for (int row = 0; row < 5; ++row) {
        // Order dates lie three days apart: row 1 gets 25 April and, 14 days later, 9 May as its
        // delivery date.
        const QDate ordered = QDate(2024, 4, 22).addDays(row * 3);
        orders.setData(orders.index(row, 0), QString::fromUtf16(customers[row]));
        orders.setData(orders.index(row, 1), ordered);
        orders.setData(orders.index(row, 2), ordered.addDays(14));
    }
    // Declared before the table, so it outlives it: a view does not own its delegates. Both date
    // columns share this one.
    kz::TkzDateEditDelegate dates;

    QTableView table;
    table.setModel(&orders);
    table.setItemDelegateForColumn(1, &dates);
    table.setItemDelegateForColumn(2, &dates);
    table.horizontalHeader()->setDefaultSectionSize(190);
    table.setColumnWidth(0, 110);
    // Column 1 keeps the default 190, so the columns take 110 + 190 + 300 = 600 of the table's 640
    // pixels.
    table.setColumnWidth(2, 300);
    table.verticalHeader()->setDefaultSectionSize(30);
    table.resize(640, 190);
    table.show();
    const QModelIndex edited = orders.index(1, 2);
    table.setCurrentIndex(edited);
    table.edit(edited);
    // Lets the opened editor be laid out and painted before the grab, which includes it as a child
    // widget.
    QApplication::processEvents();
    return table.grab().save(output) ? 0 : 1;
}
