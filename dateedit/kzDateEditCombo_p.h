#pragma once

#include <QStyledItemDelegate>

class QComboBox;

namespace kz {

class TkzDateEdit;

// Draws the items of a date edit's combo box lists through the date edit.
class TkzDateEditComboDelegate : public QStyledItemDelegate
{
public:
    TkzDateEditComboDelegate(TkzDateEdit *dateEdit, QComboBox *combo);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    TkzDateEdit *m_dateEdit;
    QComboBox *m_combo;
};

// Paints a closed combo box of a date edit: the box by the style, its item by the date edit.
class TkzDateEditComboPainter
{
public:
    static void paint(TkzDateEdit *dateEdit, QComboBox *combo);
};

} // namespace kz
