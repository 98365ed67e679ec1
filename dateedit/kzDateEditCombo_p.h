#pragma once

#include <QComboBox>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>

namespace kz {

class TkzDateEdit;
class TkzDateEditField;

// The room left of an item's text inside a box's edit field.
inline constexpr int comboTextInset = 2;

// A combo box of a date edit. It takes its items from its field when they are needed: at
// the first drop-down, key, wheel or input method that may change the item, or when the
// program asks for the box; until then the field holds the item shown, and the box has no
// list (Qt 6.8 builds the list at the first change of the current index). Its list (view,
// item delegate, the date edit's event filter) is prepared at the first drop-down, so that a
// control nobody opens builds none. While the date edit is read-only the box neither opens
// its list nor changes its item by key, wheel or input method.
class TkzDateEditCombo : public QComboBox
{
public:
    TkzDateEditCombo(TkzDateEdit *dateEdit, const TkzDateEditField &field);

    // Takes the field's items and its item index, once.
    void Fill();
    bool Filled() const { return m_filled; }
    // The item the box shows, from its field until it is filled.
    QString ShownText() const;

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
    const TkzDateEditField &m_field;
    bool m_filled = false;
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
