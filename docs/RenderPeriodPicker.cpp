// Renders a period picker on 2025/4/21 〜 2025/5/9 with its pop-up open, the two months and
// the band of the period, with Qt's own rendering: docs/period-picker.png. Run with
// LC_TIME=ja_JP.UTF-8.
#include "OpenedPopup.h"

#include <kzDateEdit/picker/kzDatePeriodPicker.h>

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString output = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("period-picker.png");
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(12);
    QApplication::setFont(font);

    QWidget window;
    auto *period = new kz::TkzDatePeriodPicker(&window);
    period->move(8, 8);
    period->setStartOfWeek(0);
    period->setPeriod(QDate(2025, 4, 21), QDate(2025, 5, 9));
    window.resize(period->sizeHint() + QSize(16, 16));
    window.show();

    QWidget *popup = openPopup(period, period->calendarButton());
    return popup && withPopup(window, popup).save(output) ? 0 : 1;
}
