// Renders a period picker on 2025/4/21 〜 2025/5/9 with its pop-up open, the two months and
// the band of the period, with Qt's own rendering: docs/period-picker.png. Run with
// LC_TIME=ja_JP.UTF-8.
#include <kzDateEdit/picker/kzDatePeriodPicker.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// The pop-up: the control's window of its own, once it is shown.
QWidget *shownPopup(const QWidget *control)
{
    for (QWidget *child : control->findChildren<QWidget *>()) {
        if (child->isWindow() && child->isVisible())
            return child;
    }
    return nullptr;
}

} // namespace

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

    QToolButton *button = period->calendarButton();
    const QPointF centre = QRectF(button->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(button, &release);
    QApplication::processEvents();
    QWidget *popup = shownPopup(period);
    if (!popup)
        return 1;

    const QPoint popupAt = window.mapFromGlobal(popup->pos());
    QPixmap sheet(std::max(window.width(), popupAt.x() + popup->width() + 8), popupAt.y() + popup->height() + 8);
    sheet.fill(window.palette().color(QPalette::Window));
    QPainter painter(&sheet);
    painter.drawPixmap(0, 0, window.grab());
    painter.drawPixmap(popupAt, popup->grab());
    painter.end();
    return sheet.save(output) ? 0 : 1;
}
