#pragma once

#include <QString>

#include <array>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kz {

// One input of a date edit as the input check and the value access see it: a text, its
// own visibility, an enabled flag, and for a combo box its items and item index.
class TkzDateEditInput
{
public:
    TkzDateEditInput() = default;
    explicit TkzDateEditInput(QComboBox *combo);
    explicit TkzDateEditInput(QLineEdit *edit);

    QString Text() const;
    // A numeric field takes any text; a combo box selects the item with that text, or none.
    void SetText(const QString &text);

    // Its own visibility as the layout set it, whether or not the window is shown.
    bool IsShown() const;
    bool IsEnabled() const;

    // Combo boxes only: -1 is nothing selected and an empty text.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The first item with exactly this text, or -1.
    int IndexOf(const QString &text) const;

    QWidget *Widget() const;

private:
    QComboBox *m_combo = nullptr;
    QLineEdit *m_edit = nullptr;
};

// The eight inputs, in screen order.
struct TkzDateEditFieldSet
{
    TkzDateEditInput Gengo, Year, Month, Day, Ampm, Hour, Minute, Second;

    std::array<const TkzDateEditInput *, 8> Inputs() const
    {
        return {&Gengo, &Year, &Month, &Day, &Ampm, &Hour, &Minute, &Second};
    }
};

} // namespace kz
