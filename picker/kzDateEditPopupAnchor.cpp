/*
 * Keeps a shown pop-up beside its control: it moves along with the control's window and hides once
 * the control shifts inside that window. Showing the pop-up starts the watch on the control and
 * its ancestors; hiding it ends the watch.
 */
#include "kzDateEditPopupAnchor_p.h"

#include <QMoveEvent>
#include <QWidget>

namespace kz {

TkzDateEditPopupAnchor::TkzDateEditPopupAnchor(QWidget *control, QWidget *popup)
    : QObject(popup)
    , m_control(control)
    , m_popup(popup)
{
    popup->installEventFilter(this);
}

bool TkzDateEditPopupAnchor::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_popup) {
        if (event->type() == QEvent::Show)
            Watch();
        else if (event->type() == QEvent::Hide)
            StopWatching();
        return false;
    }
    if (event->type() != QEvent::Move)
        return false;
    const auto *moved = static_cast<QWidget *>(watched);
    if (moved == m_control->window()) {
        const auto *move = static_cast<QMoveEvent *>(event);
        // A window going from (100, 50) to (130, 50) shifts the pop-up 30 to the right, keeping
        // its offset.
        m_popup->move(m_popup->pos() + move->pos() - move->oldPos());
    } else if (PlaceInWindow() != m_placeInWindow) {
        // The resulting Hide event comes back through this filter and ends the watch.
        m_popup->hide();
    }
    return false;
}

void TkzDateEditPopupAnchor::Watch()
{
    m_placeInWindow = PlaceInWindow();
    for (QWidget *widget = m_control; widget; widget = widget->parentWidget()) {
        widget->installEventFilter(this);
        m_watched.append(widget);
        // Parents beyond the window don't carry the control along when they move.
        if (widget->isWindow())
            break;
    }
}

void TkzDateEditPopupAnchor::StopWatching()
{
    for (QWidget *widget : std::as_const(m_watched)) {
        if (widget)
            widget->removeEventFilter(this);
    }
    m_watched.clear();
}

QPoint TkzDateEditPopupAnchor::PlaceInWindow() const
{
    return m_control->mapTo(m_control->window(), QPoint(0, 0));
}

} // namespace kz
