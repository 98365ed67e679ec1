/*
 * Gives a combo box and a line edit one common interface: each widget constructor sets one of two
 * pointers, and the methods branch on m_combo. The widget is neither created nor deleted here. A
 * default-constructed object has no widget and must be assigned one before its text or flags are
 * read.
 */
#include "kzDateEditFieldSet_p.h"

#include <QComboBox>
#include <QLineEdit>

namespace kz {

TkzDateEditInput::TkzDateEditInput(QComboBox *combo)
    : m_combo(combo)
{
}

TkzDateEditInput::TkzDateEditInput(QLineEdit *edit)
    : m_edit(edit)
{
}

QString TkzDateEditInput::Text() const
{
    return m_combo ? m_combo->currentText() : m_edit->text();
}

void TkzDateEditInput::SetText(const QString &text)
{
    // A text that no item has gives -1, which clears the selection.
    if (m_combo)
        m_combo->setCurrentIndex(IndexOf(text));
    else if (m_edit->text() != text) // keeps the caret and the undo history of an unchanged field
        m_edit->setText(text);
}

bool TkzDateEditInput::IsShown() const
{
    return !Widget()->isHidden();
}

bool TkzDateEditInput::IsEnabled() const
{
    return Widget()->isEnabled();
}

int TkzDateEditInput::ItemIndex() const
{
    return m_combo ? m_combo->currentIndex() : -1;
}

void TkzDateEditInput::SetItemIndex(int index)
{
    if (m_combo)
        m_combo->setCurrentIndex(index);
}

int TkzDateEditInput::IndexOf(const QString &text) const
{
    if (m_combo) {
        for (int i = 0; i < m_combo->count(); ++i) {
            if (m_combo->itemText(i) == text)
                return i;
        }
    }
    return -1;
}

QWidget *TkzDateEditInput::Widget() const
{
    // The cast is needed because the two pointer types do not convert to each other.
    return m_combo ? static_cast<QWidget *>(m_combo) : m_edit;
}

} // namespace kz
