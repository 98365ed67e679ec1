#pragma once

#include <QLineEdit>
#include <QStringView>

#include <functional>

namespace kz {

// A numeric field of a date edit: a QLineEdit that queues nothing when its window is
// activated unless there is a selection to clear, and that an input method does not compose
// in.
class TkzDateEditLineEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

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
};

} // namespace kz
