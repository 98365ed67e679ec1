#pragma once

#include <QToolButton>

class QPainter;

namespace kz {

// The calendar button's width beside the fields; it is as high as they are.
inline constexpr int calendarButtonWidth = 28;

// The calendar button. A mouse press opens the pop-up, through the picker's event filter, as
// soon as it comes; a click from elsewhere, as an assistive technology's press, opens it too.
class TkzDateEditPickerButton : public QToolButton
{
public:
    explicit TkzDateEditPickerButton(QWidget *parent);

    // The click being emitted ends a mouse press, which has done its work already.
    bool ClickedByMouse() const { return m_mouseRelease; }

protected:
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool m_mouseRelease = false;
};

// The calendar button without its widget, into bounds of the picker, as the tool button
// paints itself: raised, without the mouse over it, usable or not.
void PaintCalendarButton(QWidget *picker, const QRect &bounds, bool usable);

} // namespace kz
