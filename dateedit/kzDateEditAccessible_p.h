#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace kz {

class TkzDateEdit;
class TkzDateEditLineEdit;

// A date edit as a screen reader sees it: a group named as Qt names any widget (its
// accessible name, or the text of a label whose buddy it is) and described by the value its
// fields show, written out. Its children are the inputs the layout shows, and the calendar
// button of a picker that holds it; the captions are part of the inputs' names, not
// elements of their own.
class TkzDateEditAccessible : public QAccessibleWidget
{
public:
    explicit TkzDateEditAccessible(TkzDateEdit *dateEdit);

    // The name of an input of a date edit, as it is now.
    static QString inputName(const QWidget *input);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    TkzDateEdit *dateEdit() const;
    QWidgetList shownChildren() const;
    QString writtenValue() const;
};

// The era or AM/PM box of a date edit: named by the date edit ("生年月日 元号"), as Qt on
// Linux would name it by its current item instead, its value the item. Its list is a child
// once the box has built it, at its first drop-down.
class TkzDateEditComboAccessible : public QAccessibleWidget
{
public:
    explicit TkzDateEditComboAccessible(QComboBox *combo);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QAccessible::State state() const override;

private:
    QComboBox *combo() const;
};

// A numeric field of a date edit: an editable text named by the date edit, its value the
// field's text, read and edited through the text interfaces as Qt's line edits are.
class TkzDateEditFieldAccessible : public QAccessibleWidget,
                                   public QAccessibleTextInterface,
                                   public QAccessibleEditableTextInterface
{
public:
    explicit TkzDateEditFieldAccessible(TkzDateEditLineEdit *field);

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    TkzDateEditLineEdit *field() const;
    void writeText(const QString &text);
};

// The factory that gives every date edit and its inputs their interfaces; installed by the first date edit.
QAccessibleInterface *dateEditAccessibleFactory(const QString &className, QObject *object);

} // namespace kz
