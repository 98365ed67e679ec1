#include "kzDateEditNumericInput_p.h"

#include "kzDateEditLineEdit_p.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

namespace kz {

namespace {

// The numeric fields of a date edit ask it; any other line edit takes digits alone.
QString fieldText(const QLineEdit *field, QStringView text)
{
    const auto *numeric = dynamic_cast<const TkzDateEditLineEdit *>(field);
    return numericText(text, numeric && numeric->TakesGannen && numeric->TakesGannen());
}

bool spreadDateTime(QLineEdit *field, QStringView text)
{
    const auto *numeric = dynamic_cast<const TkzDateEditLineEdit *>(field);
    return numeric && numeric->SpreadDateTime && numeric->SpreadDateTime(text);
}

// The field handles the replacement in place of the original event; the original reports
// whether the field took it, so that an ignored key still goes on to the parent.
bool deliverInstead(QLineEdit *field, QEvent *original, QEvent &replacement)
{
    field->event(&replacement);
    original->setAccepted(replacement.isAccepted());
    return true;
}

bool takeKey(QLineEdit *field, QKeyEvent *key)
{
    if (key->matches(QKeySequence::Paste)) {
        pasteNumeric(field, QClipboard::Clipboard);
        return true;
    }
    // Keys without these modifiers are typed characters, which the key filter has taken.
    if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    const QString digits = fieldText(field, key->text());
    if (digits == key->text())
        return false;
    // The same key with only its digits as text: shortcuts such as Ctrl+C still match.
    QKeyEvent digitsOnly(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                         key->nativeModifiers(), digits, key->isAutoRepeat(), key->count());
    return deliverInstead(field, key, digitsOnly);
}

bool takeInputMethod(QLineEdit *field, QInputMethodEvent *input)
{
    const QString digits = fieldText(field, input->commitString());
    if (digits == input->commitString())
        return false;
    QInputMethodEvent digitsOnly(input->preeditString(), input->attributes());
    digitsOnly.setCommitString(digits, input->replacementStart(), input->replacementLength());
    return deliverInstead(field, input, digitsOnly);
}

bool takeDrop(QLineEdit *field, QDropEvent *drop)
{
    const QString text = drop->mimeData()->text();
    // A whole date is copied, so that a document it is dragged from keeps it.
    if (spreadDateTime(field, text)) {
        drop->setDropAction(drop->possibleActions().testFlag(Qt::CopyAction) ? Qt::CopyAction : drop->proposedAction());
        drop->accept();
        return true;
    }
    const QString digits = fieldText(field, text);
    if (digits == text)
        return false;
    // A drop that brings no digit is refused, so that a move leaves its source as it was.
    if (digits.isEmpty()) {
        drop->ignore();
        return true;
    }
    QMimeData digitsData;
    digitsData.setText(digits);
    QDropEvent digitsOnly(drop->position(), drop->possibleActions(), &digitsData, drop->buttons(), drop->modifiers());
    deliverInstead(field, drop, digitsOnly);
    drop->setDropAction(digitsOnly.dropAction());
    return true;
}

// The standard menu, with its Paste going the numeric way. The action is known by the text
// the line edit gives it, and every connection from it to the field goes, however Qt made it.
bool takeContextMenu(QLineEdit *field, QContextMenuEvent *request)
{
    QMenu *menu = field->createStandardContextMenu();
    const QString pasteText = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().section(u'\t', 0, 0) == pasteText) {
            QObject::disconnect(action, &QAction::triggered, field, nullptr);
            QObject::connect(action, &QAction::triggered, field, [field] { pasteNumeric(field, QClipboard::Clipboard); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(request->globalPos());
    return true;
}

// Where the X11 selection exists, the middle button pastes it, as in any line edit.
bool takeMouseRelease(QLineEdit *field, QMouseEvent *release)
{
    if (release->button() != Qt::MiddleButton || !QGuiApplication::clipboard()->supportsSelection())
        return false;
    field->deselect();
    pasteNumeric(field, QClipboard::Selection);
    return true;
}

} // namespace

QChar asciiDigit(QChar c)
{
    if (c >= u'０' && c <= u'９')
        return QChar(u'0' + (c.unicode() - u'０'));
    return c;
}

QString numericText(QStringView text, bool takesGannen)
{
    QString digits;
    for (const QChar c : text) {
        const QChar digit = asciiDigit(c);
        if ((digit >= u'0' && digit <= u'9') || (takesGannen && digit == gannen))
            digits += digit;
    }
    return digits;
}

void pasteNumeric(QLineEdit *field, QClipboard::Mode mode)
{
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (spreadDateTime(field, text))
        return;
    const QString digits = fieldText(field, text);
    if (!digits.isEmpty()) {
        const TkzDateEditLineEdit::HeldChange held(field);
        field->insert(digits);
    }
}

bool takeNumericInput(QLineEdit *field, QEvent *event)
{
    if (field->isReadOnly())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return takeKey(field, static_cast<QKeyEvent *>(event));
    case QEvent::InputMethod:
        return takeInputMethod(field, static_cast<QInputMethodEvent *>(event));
    case QEvent::Drop:
        return takeDrop(field, static_cast<QDropEvent *>(event));
    case QEvent::ContextMenu:
        return takeContextMenu(field, static_cast<QContextMenuEvent *>(event));
    case QEvent::MouseButtonRelease:
        return takeMouseRelease(field, static_cast<QMouseEvent *>(event));
    default:
        return false;
    }
}

} // namespace kz
