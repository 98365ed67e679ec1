#include "kzDateEdit.h"

#include "kzDateEdit_p.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QScopeGuard>
#include <QWheelEvent>

namespace kz {

namespace {

// A style sheet of the application, of an ancestor or of the control itself reaches the
// control through a style of Qt's that draws by the sheet's rules.
bool drawnBySheet(const QWidget *widget)
{
    return widget->style()->inherits("QStyleSheetStyle");
}

// Whether an assistive technology is active: as the platform says, and as it tells when it
// turns one on or off later.
class AssistiveTechnology : public QAccessible::ActivationObserver
{
public:
    AssistiveTechnology() { QAccessible::installActivationObserver(this); }
    ~AssistiveTechnology() override { QAccessible::removeActivationObserver(this); }
    void accessibilityActiveChanged(bool active) override { m_active = active; }
    bool IsActive() const { return m_active || QAccessible::isActive(); }

private:
    bool m_active = false;
};

bool assistiveTechnologyActive()
{
    static AssistiveTechnology technology;
    return technology.IsActive();
}

// Where an event of the mouse, the wheel or a context menu is, in the control's coordinates.
QPoint positionOf(QEvent *event)
{
    if (event->type() == QEvent::ContextMenu)
        return static_cast<QContextMenuEvent *>(event)->pos();
    return static_cast<QSinglePointEvent *>(event)->position().toPoint();
}

} // namespace

// A control is one widget that paints its inputs until someone touches it; from then on its
// inputs are Qt widgets, made from what the field table holds. Nothing makes them go again.
void TkzDateEdit::MakeReal()
{
    d->MakeReal();
}

void TkzDateEditPrivate::MakeReal()
{
    if (IsReal() || !HasFields())
        return;
    Stage = TkzStage::Real;
    q->setAcceptDrops(false); // the inputs take drops themselves
    // A focus policy lets the first input be chained right after the control.
    q->setFocusPolicy(Qt::TabFocus);
    q->CreateFieldWidgets();
    // The widths a style sheet asks for, and the captions' widgets, in the layout the fields
    // have: the widgets change nothing a program reads.
    Layout.PlaceControls();
    Focus.FollowFirstInput();
}

void TkzDateEdit::CreateFieldWidgets()
{
    for (TkzDateEditField &field : d->Fields)
        field.MakeWidget();
}

// What makes an untouched control real: the mouse or a drag entering it, a press, the wheel
// or a context menu on it, a style sheet that reaches it, and its showing while an assistive
// technology is active. A press, the wheel or a context menu then goes on to the input under
// it: also when the mouse entering made the inputs just before, as Qt chose the control for
// the event. Returns true when the event went on to an input.
bool TkzDateEditPrivate::TouchedBy(QEvent *Event)
{
    if (!HasFields())
        return false;
    switch (Event->type()) {
    case QEvent::Enter:
        q->MakeReal();
        return false;
    case QEvent::DragEnter:
        if (IsReal())
            return false;
        // The drag's next move finds the input under it.
        q->MakeReal();
        Event->ignore();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu: {
        q->MakeReal();
        QWidget *input = q->childAt(positionOf(Event));
        if (!input)
            return false;
        if (Event->type() == QEvent::MouseButtonPress)
            MouseTarget = input; // its move and release go on too
        return ForwardToInput(Event, input);
    }
    case QEvent::Polish:
    case QEvent::StyleChange:
        if (drawnBySheet(q))
            q->MakeReal();
        return false;
    case QEvent::Show:
        if (assistiveTechnologyActive())
            q->MakeReal();
        return false;
    default:
        return false;
    }
}

// An event the control took for one of its inputs, sent on to it in its coordinates; what
// the input leaves goes on to the parents. A handler of the input may delete the control.
bool TkzDateEditPrivate::ForwardToInput(QEvent *Event, QWidget *Input)
{
    const QPointer<TkzDateEdit> alive(q);
    const bool wasForwarding = std::exchange(Forwarding, true);
    const auto restore = qScopeGuard([&] {
        if (alive)
            Forwarding = wasForwarding;
    });
    const auto sendOn = [&](QEvent &forwarded) {
        QApplication::sendEvent(Input, &forwarded);
        Event->setAccepted(forwarded.isAccepted());
        return true;
    };
    const auto local = [&](QPointF position) { return Input->mapFrom(q, position); };
    switch (Event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(Event);
        // Qt gives the focus by a press only to the widget that the window system's press
        // reaches; the input gets it here as it would have.
        if (Event->type() == QEvent::MouseButtonPress && (Input->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus)
            Input->setFocus(Qt::MouseFocusReason);
        if (!alive)
            return true;
        QMouseEvent forwarded(mouse->type(), local(mouse->position()), mouse->scenePosition(), mouse->globalPosition(),
                              mouse->button(), mouse->buttons(), mouse->modifiers(), mouse->pointingDevice());
        return sendOn(forwarded);
    }
    case QEvent::Wheel: {
        const auto *wheel = static_cast<QWheelEvent *>(Event);
        QWheelEvent forwarded(local(wheel->position()), wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                              wheel->buttons(), wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(),
                              wheel->pointingDevice());
        return sendOn(forwarded);
    }
    case QEvent::ContextMenu: {
        const auto *menu = static_cast<QContextMenuEvent *>(Event);
        QContextMenuEvent forwarded(menu->reason(), Input->mapFrom(q, menu->pos()), menu->globalPos(), menu->modifiers());
        return sendOn(forwarded);
    }
    default:
        return false;
    }
}

// The focus comes to the control itself only while it is untouched (after, its first input is
// its focus proxy): it becomes real and hands the focus on, as its focus proxy would. Shift+Tab
// enters at the last input. Without TabStop, Tab and Shift+Tab go past the control, as they
// go past its inputs.
void TkzDateEdit::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    if (!d->HasFields())
        return;
    const bool backwards = e->reason() == Qt::BacktabFocusReason;
    if (!d->FTabStop && (backwards || e->reason() == Qt::TabFocusReason)) {
        focusNextPrevChild(!backwards);
        return;
    }
    MakeReal();
    if (TkzDateEditField *input = backwards ? d->Focus.LastInput() : d->Focus.FirstInput())
        input->SetFocus(e->reason());
}

// An input method asking the control makes it real; the control itself takes no input.
QVariant TkzDateEdit::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const_cast<TkzDateEdit *>(this)->MakeReal();
    return QWidget::inputMethodQuery(query);
}

} // namespace kz
