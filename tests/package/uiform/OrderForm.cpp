/*
 * Routes the signals of both controls through slots into read(), which appends one snapshot per
 * signal to readings, in order of arrival.
 */
#include "OrderForm.h"

OrderForm::OrderForm(QWidget *parent)
    : QWidget(parent)
{
    // Sets the control pointers that the connects below use, so it must come first.
    ui.setupUi(this);
    // The cast gives both elements one type; without it the list's type could not be deduced.
    for (kz::TkzDateEdit *control : {ui.orderedAt, static_cast<kz::TkzDateEdit *>(ui.deliveryDate)}) {
        connect(control, &kz::TkzDateEdit::dateTimeChanged, this, &OrderForm::valueChanged);
        connect(control, &kz::TkzDateEdit::edited, this, &OrderForm::fieldEdited);
        connect(control, &kz::TkzDateEdit::editingFinished, this, &OrderForm::editingDone);
    }
    connect(ui.deliveryDate, &kz::TkzDateEditPicker::dayChosen, this, &OrderForm::dayChosen);
}

void OrderForm::valueChanged(const QDateTime &dateTime)
{
    read("dateTimeChanged", dateTime);
}

void OrderForm::fieldEdited()
{
    read("edited");
}

void OrderForm::editingDone()
{
    read("editingFinished");
}

void OrderForm::dayChosen(const QDate &date)
{
    read("dayChosen", date);
}

void OrderForm::read(const char *signal, const QVariant &argument)
{
    // sender() is null outside a slot run by a signal, so read() may only be called from such
    // slots.
    auto *control = qobject_cast<kz::TkzDateEdit *>(sender());
    readings.push_back({QString::fromLatin1(signal), control, argument, control->dateTime(), control->date(),
                        control->validate()});
}
