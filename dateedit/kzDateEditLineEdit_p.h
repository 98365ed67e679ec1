#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QStringView>

#include <functional>

namespace kz {

// A numeric field of a date edit: a QLineEdit that queues nothing when its window is
// activated unless there is a selection to clear, and that an input method does not compose
// in.
class TkzDateEditLineEdit : public QLineEdit
{
public:
    // store hears every change of the text first, before anyone is told of it.
    TkzDateEditLineEdit(QWidget *parent, std::function<void(const QString &)> store);

    // Set by the date edit: the text changed, by the user (edited) or not. Qt's line edit goes
    // on working after it signals a change, so a handler that deleted the control from its
    // signal would leave it working on freed memory. The field tells of a change once the
    // line edit is done with it instead: at the end of the event, or of the outermost
    // HeldChange, that made it; elsewhere at once.
    std::function<void(bool edited)> TextChanged;

    // While it lives, a field's changes are told only at its end; any other line edit is
    // left as it is.
    class HeldChange
    {
    public:
        explicit HeldChange(QLineEdit *field);
        ~HeldChange();
        HeldChange(const HeldChange &) = delete;
        HeldChange &operator=(const HeldChange &) = delete;

    private:
        QPointer<TkzDateEditLineEdit> m_field;
    };

    // Where the character at offset is drawn, in the field's coordinates; null past the text.
    QRect CharacterRect(int offset) const;

    // What the date edit does with text beyond digits: whether 元 gets in, and a whole date
    // and time spread over its inputs (false when the text is none). Set by the date edit.
    std::function<bool()> TakesGannen;
    std::function<bool(QStringView)> SpreadDateTime;

    // The field takes digits only: an input method, which composes words, is off in it.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent *e) override;
    // QLineEdit takes an input method's text also while read-only.
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    void Tell();

    int m_holds = 0;
    bool m_changed = false;
    bool m_edited = false;
};

} // namespace kz
