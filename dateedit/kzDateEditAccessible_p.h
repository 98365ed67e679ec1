#pragma once

#include <QAccessibleWidget>

class QComboBox;

namespace kz {

class TkzDateEdit;

// A date edit as a screen reader sees it: a group named as Qt names any widget (its
// accessible name, or the text of a label whose buddy it is) and described by the value its
// fields show, written out. Its children are the inputs the layout shows, and the calendar
// button of a picker that holds it; the captions are part of the inputs' names, not
// elements of their own.
class TkzDateEditAccessible : public QAccessibleWidget
{
public:
    explicit TkzDateEditAccessible(TkzDateEdit *dateEdit);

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

private:
    QComboBox *combo() const;
};

// The factory that gives every date edit and its boxes their interfaces; installed by the first date edit.
QAccessibleInterface *dateEditAccessibleFactory(const QString &className, QObject *object);

} // namespace kz
