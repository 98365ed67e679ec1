#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace kz {

// Keeps a shown pop-up with the control it dropped down from. When the control moves inside
// its window (its list scrolls, a layout moves it), the pop-up would stand over something else,
// so it closes; when the window moves, the pop-up moves along. It watches the control and its
// ancestors only while the pop-up is shown. A child of the pop-up.
class TkzDateEditPopupAnchor : public QObject
{
public:
    TkzDateEditPopupAnchor(QWidget *control, QWidget *popup);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Watch();
    void StopWatching();
    QPoint PlaceInWindow() const;

    QWidget *m_control;
    QWidget *m_popup;
    QList<QPointer<QWidget>> m_watched; // the control and its ancestors up to its window
    QPoint m_placeInWindow;
};

} // namespace kz
