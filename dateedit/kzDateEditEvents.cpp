#include "kzDateEdit.h"

#include "kzDateEditCombo_p.h"
#include "kzDateEditNumericInput_p.h"
#include "kzDateEdit_p.h"

#include <kzDateEdit/platform/kzAbort.h>
#include <kzDateEdit/platform/kzWindowSystem.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopeGuard>

namespace kz {

namespace {

// The character a key types, as a key press delivers it: printable characters, Backspace,
// Enter and Escape. Shortcuts (Ctrl or Alt held) and navigation type none.
QChar typedCharacter(const QKeyEvent *event)
{
    if (event->text().isEmpty() || event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab
        || event->key() == Qt::Key_Delete || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return {};
    return event->text().front();
}

bool isNumeric(QChar key)
{
    return key >= u'0' && key <= u'9';
}

} // namespace

// Every event of an input reaches the date edit's handlers here. A silent abort ends the
// handler, never Qt's event delivery. A handler that deleted the control took the input
// along: Qt must not deliver the event any further.
bool TkzDateEdit::eventFilter(QObject *Watched, QEvent *Event)
{
    const QPointer<QObject> watched(Watched);
    bool handled = false;
    RunAbortable([&] {
        switch (Event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            handled = d->InputKeyEvent(Watched, static_cast<QKeyEvent *>(Event));
            break;
        case QEvent::InputMethod:
        case QEvent::Drop:
        case QEvent::ContextMenu:
            if (auto *field = qobject_cast<QLineEdit *>(Watched))
                handled = takeNumericInput(field, Event);
            break;
        case QEvent::FocusIn:
            // The input's own handling first (a line edit selects on Tab), then ours.
            Watched->event(Event);
            handled = true;
            FieldEnter(Watched);
            break;
        case QEvent::FocusOut:
            d->Focus.FocusOutReason = static_cast<QFocusEvent *>(Event)->reason();
            // Qt gives the focus to an open list; the box keeps its focus colour meanwhile.
            if (auto *combo = dynamic_cast<TkzDateEditCombo *>(Watched); !combo || !combo->ListShown())
                d->Focus.FieldExit(Watched);
            break;
        case QEvent::Paint:
            if (auto *combo = qobject_cast<QComboBox *>(Watched)) {
                TkzDateEditComboPainter::paint(this, combo);
                handled = true;
            }
            break;
        case QEvent::Wheel:
            handled = d->WheelStep(Watched, static_cast<QWheelEvent *>(Event));
            break;

        case QEvent::MouseButtonRelease:
            if (auto *field = qobject_cast<QLineEdit *>(Watched)) {
                if (static_cast<QMouseEvent *>(Event)->button() == Qt::LeftButton)
                    FieldClick(Watched);
                handled = watched && takeNumericInput(field, Event);
            }
            break;
        case QEvent::EnabledChange:
            if (TkzDateEditField *field = d->FieldOf(Watched))
                field->StoreEnabled();
            [[fallthrough]];
        case QEvent::ShowToParent:
        case QEvent::HideToParent:
            if (Watched->parent() == this)
                d->Focus.FollowFirstInput();
            break;
        default:
            break;
        }
    });
    return handled || !watched;
}

// Returns true when the key needs no more delivery to the input. An input takes a key here
// rather than after the filter, so that a key it leaves to its parents is known for one when
// Qt passes it on to the control, which then hands it to no input again.
bool TkzDateEditPrivate::InputKeyEvent(QObject *Input, QKeyEvent *Event)
{
    if (Input->parent() != q) // the list of a box
        return Event->type() == QEvent::KeyPress && FieldKeyEvent(Input, Event);
    const QPointer<TkzDateEdit> alive(q);
    KeyLeftByInput = Event;
    bool handled = Event->type() == QEvent::KeyPress && FieldKeyEvent(Input, Event);
    if (!handled && alive) {
        Input->event(Event);
        handled = true;
    }
    if (!alive)
        return true;
    if (Event->isAccepted())
        KeyLeftByInput = nullptr;
    return handled;
}

// A key sent to the control itself goes to its focused input, or to its first usable one
// when none has the focus, as a key typed there: the control's key handlers see it, and what
// the input leaves goes on from there to the control's parents. Returns false for a key that
// an input has had already.
bool TkzDateEditPrivate::PassKeyToInput(QKeyEvent *Event)
{
    if (std::exchange(KeyLeftByInput, nullptr) == Event || !q->isEnabled())
        return false;
    QWidget *input = nullptr;
    for (const TkzDateEditField &field : Fields) {
        if (field.ExistingWidget() && field.ExistingWidget() == QApplication::focusWidget())
            input = field.ExistingWidget();
    }
    if (TkzDateEditField *first = Focus.FirstInput(); !input && first)
        input = first->Widget();
    if (!input)
        return false;
    QCoreApplication::sendEvent(input, Event);
    Event->accept(); // the input and the control's parents have had it
    return true;
}

// Returns true when the key is swallowed.
bool TkzDateEditPrivate::FieldKeyEvent(QObject *Field, QKeyEvent *Event)
{
    if (TypeDigitIntoYear(Field, Event))
        return true;
    quint16 key = VirtualKeyOf(Event->key());
    if (key != 0) {
        q->FieldKeyDown(Field, key, ShiftStateOf(Event->modifiers()));
        if (key == 0)
            return true;
    }
    if (ClockKey(Event))
        return true;
    auto *numericField = qobject_cast<QLineEdit *>(Field);
    if (numericField && takeNumericInput(numericField, Event))
        return true;
    const QChar typed = typedCharacter(Event);
    if (typed.isNull())
        return false; // Tab and Shift+Tab move along the window's focus chain
    // A numeric field takes a full-width digit as its ASCII digit; the key filter sees that.
    QChar character = numericField ? asciiDigit(typed) : typed;
    const QPointer<TkzDateEdit> alive(q);
    q->FieldKeyPress(Field, character);
    if (!alive)
        return true;
    if (numericField && FAutoAdvance) {
        if (character.isNull())
            AdvanceOnSeparator(numericField, typed);
        else if (isNumeric(character) || character == gannen)
            return AdvanceOnDigit(numericField, Event, character);
        else if (BackOnBackspace(numericField, character))
            return true;
    }
    if (character.isNull())
        return true;
    if (QStringView(&character, 1) != Event->text()) {
        QKeyEvent replaced(QEvent::KeyPress, Qt::Key_unknown, Event->modifiers(), QString(character));
        Field->event(&replaced);
        return true;
    }
    return false;
}

// A digit typed on the era box starts the year: the year field takes the focus and the key,
// which replaces its text as the first key into a field does. So typing a date from the
// first input (an item view's "type to edit" opens its editor there) loses no digit.
bool TkzDateEditPrivate::TypeDigitIntoYear(QObject *Field, QKeyEvent *Event)
{
    TkzDateEditField &year = Fields[fiYear];
    if (Field != Fields[fiGengo].ExistingWidget() || FReadOnly || !isNumeric(asciiDigit(typedCharacter(Event)))
        || !year.IsShown() || !year.IsEnabledInControl())
        return false;
    QLineEdit *yearEdit = year.Edit();
    yearEdit->setFocus(Qt::OtherFocusReason);
    yearEdit->selectAll();
    QCoreApplication::sendEvent(yearEdit, Event);
    return true;
}

void TkzDateEdit::FieldKeyPress(QObject *Sender, QChar &Key)
{
    const QPointer<TkzDateEdit> alive(this);
    if (OnKeyPress)
        OnKeyPress(Sender, Key);
    if (!alive || Key == u'\r') {
        Key = QChar();
        return;
    }
    const bool control = Key == u'\b' || Key == QChar(27);
    if (auto *field = qobject_cast<QLineEdit *>(Sender)) {
        if (!isNumeric(Key) && !control && !(Key == gannen && d->TakesGannen(field)))
            Key = QChar();
    } else if (qobject_cast<QComboBox *>(Sender) || qobject_cast<QAbstractItemView *>(Sender)) {
        // A box, or its open list, which Escape closes.
        if (!control)
            Key = QChar();
    } else {
        Key = QChar();
    }
}

void TkzDateEdit::FieldKeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    // A handler that deleted the control swallows the key.
    const QPointer<TkzDateEdit> alive(this);
    const auto swallowWhenGone = qScopeGuard([&] {
        if (!alive)
            Key = 0;
    });
    if (OnKeyDown)
        OnKeyDown(Sender, Key, Shift);
    if (!alive)
        return;
    if (d->UpDownKeyDown(Sender, Key, Shift)) {
        Key = 0;
        return;
    }
    auto *combo = qobject_cast<QComboBox *>(Sender);
    switch (Key) {
    case VK_RETURN:
        if (combo && !combo->isHidden())
            combo->hidePopup();
        if (d->FEnterNext)
            ws::PostTab(Shift.testFlag(ssShift));
        break;
    case VK_DOWN:
        if (d->FDropDownKey && combo && !combo->isHidden() && !static_cast<TkzDateEditCombo *>(combo)->ListShown()) {
            Key = 0;
            combo->showPopup();
        }
        break;
    case VK_DELETE:
        if (combo && !d->FReadOnly) {
            static_cast<TkzDateEditCombo *>(combo)->Fill();
            const bool hadText = !combo->currentText().isEmpty();
            combo->setCurrentIndex(-1);
            if (hadText) {
                if (OnChange)
                    OnChange(combo);
                if (alive)
                    DoEdited();
            }
        }
        break;
    default:
        break;
    }
}

void TkzDateEdit::FieldChange(QObject *Sender)
{
    if (Sender == (*d)[fiGengo].ExistingWidget())
        d->EraFromYear = false; // chosen, not shown for a short year
    if (OnChange)
        OnChange(Sender);
}

void TkzDateEdit::FieldClick(QObject *Sender)
{
    if (OnClick)
        OnClick(Sender);
}

void TkzDateEdit::DoEdited()
{
    emit edited();
}

void TkzDateEdit::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::EnabledChange) {
        d->Painter.ApplyEnabledColors();
        d->Focus.LeaveWhenDisabled();
    } else if (e->type() == QEvent::PaletteChange) {
        d->Painter.ApplyEnabledColors(); // the text on a fixed colour is chosen from the palette
    } else if (e->type() == QEvent::FontChange)
        d->Layout.ArrangeControls(false);
}

} // namespace kz
