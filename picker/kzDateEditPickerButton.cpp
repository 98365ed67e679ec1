/*
 * Draws the calendar button in two ways, as a real tool button and as a painting that stands in
 * until that widget exists; both take the same glyph and icon size. The real button also tells the
 * picker which clicks come from the mouse.
 */
#include "kzDateEditPickerButton_p.h"

#include "kzDateEditPickerGlyph_p.h"

#include <QPainter>
#include <QPointer>
#include <QStyleOptionToolButton>

namespace kz {

namespace {

constexpr QSize glyphSize(16, 16);

} // namespace

TkzDateEditPickerButton::TkzDateEditPickerButton(QWidget *parent)
    : QToolButton(parent)
{
    setObjectName(QStringLiteral("calendarButton"));
    setAccessibleName(QStringLiteral("カレンダーを開く"));
    setFocusPolicy(Qt::NoFocus);
    setIcon(CalendarGlyph());
    setIconSize(glyphSize);
}

void TkzDateEditPickerButton::mouseReleaseEvent(QMouseEvent *e)
{
    const QPointer<TkzDateEditPickerButton> alive(this);
    // QToolButton emits clicked inside the next call, so the flag is set before it; otherwise the
    // picker's slot would run CalendarIconMouseDown a second time for one press.
    m_mouseRelease = true;
    QToolButton::mouseReleaseEvent(e);
    if (alive) // a slot of clicked may have deleted the picker
        m_mouseRelease = false;
}

void PaintCalendarButton(QWidget *picker, const QRect &bounds, bool usable)
{
    QPainter painter(picker);
    painter.translate(bounds.topLeft());
    QStyleOptionToolButton option;
    option.initFrom(picker);
    // initFrom copies the picker's own focus and hover, which are not the button's.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.rect = QRect(QPoint(), bounds.size());
    if (!usable) {
        option.state &= ~QStyle::State_Enabled;
        option.palette.setCurrentColorGroup(QPalette::Disabled);
    }
    option.state |= QStyle::State_Raised;
    option.iconSize = glyphSize;
    option.subControls = QStyle::SC_ToolButton;
    option.activeSubControls = QStyle::SC_None;
    option.features = QStyleOptionToolButton::None;
    option.toolButtonStyle = Qt::ToolButtonIconOnly;
    option.pos = bounds.topLeft();
    option.font = picker->font();
    option.icon = CalendarGlyph();
    picker->style()->drawComplexControl(QStyle::CC_ToolButton, &option, &painter, picker);
}

} // namespace kz
