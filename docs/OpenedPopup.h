#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>

// Presses a control's calendar button as the mouse does and returns the window it opened, a
// child of the control, once it is shown; null when none opened.
inline QWidget *openPopup(QWidget *control, QToolButton *button)
{
    const QPointF centre = QRectF(button->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(button, &press);
    QApplication::processEvents();
    for (QWidget *child : control->findChildren<QWidget *>()) {
        if (child->isWindow() && child->isVisible())
            return child;
    }
    return nullptr;
}

// The control's window with its open pop-up drawn where it stands.
inline QPixmap withPopup(QWidget &window, QWidget *popup)
{
    const QPoint popupAt = window.mapFromGlobal(popup->pos());
    QPixmap sheet(std::max(window.width(), popupAt.x() + popup->width() + 8), popupAt.y() + popup->height() + 8);
    sheet.fill(window.palette().color(QPalette::Window));
    QPainter painter(&sheet);
    painter.drawPixmap(0, 0, window.grab());
    painter.drawPixmap(popupAt, popup->grab());
    return sheet;
}
