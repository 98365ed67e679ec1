// Renders the picker with its pop-up open on May 2024 and on May 2019 into one PNG with Qt's
// own rendering, docs/picker-popups.png, and with a second file name the month pop-up of a
// year-month picker (fiscal years from April) and the year pop-up of a year picker, with
// 元年, on May 2019: docs/picker-month-year-popups.png. Run with LC_TIME=ja_JP.UTF-8.
#include "OpenedPopup.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>

#include <QApplication>
#include <QPainter>
#include <QPixmap>

namespace {

// The picker's window with the pop-up drawn where it opened.
QPixmap openedOn(kz::TDateTime date, kz::TkzDateEditStyle style = kz::desYearMonthDay)
{
    QWidget window;
    window.resize(260, 40);
    auto *picker = new kz::TkzDateEditPicker(&window);
    picker->SetParent(&window);
    picker->move(8, 8);
    picker->setFiscalYearStartMonth(4);
    window.show();
    if (style != kz::desYearMonthDay) {
        picker->SetEditStyle(style);
        picker->SetGannen(style == kz::desYear);
    }
    picker->SetDateTime(date);

    QWidget *popup = openPopup(picker, picker->CalendarButton());
    return popup ? withPopup(window, popup) : QPixmap();
}

QPixmap sideBySide(const QPixmap &first, const QPixmap &second)
{
    const int gap = 16;
    QPixmap sheet(first.width() + gap + second.width(), std::max(first.height(), second.height()));
    sheet.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&sheet);
    painter.drawPixmap(0, 0, first);
    painter.drawPixmap(first.width() + gap, 0, second);
    return sheet;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("picker-popups.png");
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    const QPixmap may2024 = openedOn(kz::EncodeDate(2024, 5, 3));
    const QPixmap may2019 = openedOn(kz::EncodeDate(2019, 5, 1));
    if (!sideBySide(may2024, may2019).save(output))
        return 1;
    if (argc < 3)
        return 0;
    const QPixmap months = openedOn(kz::EncodeDate(2024, 6, 1), kz::desYearMonth);
    const QPixmap years = openedOn(kz::EncodeDate(2019, 5, 1), kz::desYear);
    return sideBySide(months, years).save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
