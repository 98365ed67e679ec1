#pragma once

#include <QLineEdit>

namespace kz {

// A numeric field of a date edit: a QLineEdit that queues nothing when its window is
// activated unless there is a selection to clear.
class TkzDateEditLineEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

    // Where the character at offset is drawn, in the field's coordinates; null past the text.
    QRect CharacterRect(int offset) const;

protected:
    bool event(QEvent *e) override;
};

} // namespace kz
