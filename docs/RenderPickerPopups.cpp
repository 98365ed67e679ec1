// Renders the picker with its pop-up open on May 2024 and on May 2019 into one PNG with Qt's
// own rendering: docs/picker-popups.png. Run with LC_TIME=ja_JP.UTF-8.
#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// The picker's window with the pop-up drawn where it opened.
QPixmap openedOn(kz::TDateTime date)
{
    QWidget window;
    window.resize(260, 40);
    auto *picker = new kz::TkzDateEditPicker(&window);
    picker->SetParent(&window);
    picker->move(8, 8);
    // Shown before the click, so that the global positions worked out below refer to a window
    // already on screen.
    window.show();
    picker->SetDateTime(date);

    // The button and the pop-up are found by object name; both names must match those the picker
    // sets.
    auto *button = window.findChild<QToolButton *>(QStringLiteral("calendarButton"));
    const QPointF centre = QRectF(button->rect()).center();
    // Only a press is sent, with no release, so the pop-up must open on the press.
    QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QApplication::processEvents();
    QWidget *popup = picker->findChild<QWidget *>(QStringLiteral("calendarForm"));

    // pos() of a top-level window is in screen coordinates, so it is mapped into this window
    // before drawing.
    const QPoint popupAt = window.mapFromGlobal(popup->pos());
    // Grows past the 260 wide window only if needed: a pop-up 300 wide at x = 8 gives 8 + 300 + 8
    // = 316.
    QPixmap sheet(std::max(window.width(), popupAt.x() + popup->width() + 8), popupAt.y() + popup->height() + 8);
    sheet.fill(window.palette().color(QPalette::Window));
    QPainter painter(&sheet);
    painter.drawPixmap(0, 0, window.grab());
    painter.drawPixmap(popupAt, popup->grab());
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

    const QPixmap first = openedOn(kz::EncodeDate(2024, 5, 3));
    const QPixmap second = openedOn(kz::EncodeDate(2019, 5, 1));
    const int gap = 16;
    // Two sheets 260 wide give 260 + 16 + 260 = 536; the taller one sets the height.
    QPixmap sheet(first.width() + gap + second.width(), std::max(first.height(), second.height()));
    sheet.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter painter(&sheet);
    painter.drawPixmap(0, 0, first);
    painter.drawPixmap(first.width() + gap, 0, second);
    painter.end();
    return sheet.save(output) ? 0 : 1;
}
