#pragma once

#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

namespace kz {

class TkzDateEdit;

// The room left of an item's text inside a box's edit field.
inline constexpr int comboTextInset = 2;

// A combo box of a date edit. Its list (view, item delegate, the date edit's event filter)
// is prepared at the first drop-down, so that a control nobody opens builds none. While the
// date edit is read-only the box neither opens its list nor changes its item by key, wheel
// or input method.
class TkzDateEditCombo : public QComboBox
{
public:
    explicit TkzDateEditCombo(TkzDateEdit *dateEdit);

    void showPopup() override;
    // The date edit places its boxes itself, so showing tells no layout of a new size hint.
    void showEvent(QShowEvent *e) override;
    // The list is open.
    bool ListShown() const;
    // The list has been built, at the first drop-down.
    bool ListPrepared() const { return m_listPrepared; }
    // The width the style asks for to show the widest item whole, with the room left of
    // its text, as QComboBox::sizeHint asks the style.
    int WidthForItems() const;

protected:
    // A new style or style sheet may ask for another width.
    void changeEvent(QEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    void inputMethodEvent(QInputMethodEvent *e) override;

private:
    TkzDateEdit *m_dateEdit;
    bool m_listPrepared = false;
};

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

// The width the style asks for to show the widest of the items whole, with the room left of
// its text, for a box drawn with the option on the widget (the box, or the date edit that
// paints it).
int comboWidthForItems(const QWidget *widget, const QStyleOptionComboBox &option, const QStringList &items);

// Paints a closed combo box of a date edit: the box by the style, its item by the date edit;
// as the box paints itself, or as the date edit paints a box that has no widget yet.
class TkzDateEditComboPainter
{
public:
    static void paint(TkzDateEdit *dateEdit, QComboBox *combo);
    static void paint(QPainter &painter, TkzDateEdit *dateEdit, QStyleOptionComboBox option, const QWidget *widget,
                      const QString &item);
};

} // namespace kz
