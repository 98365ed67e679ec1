#pragma once

#include "ui_OrderForm.h"

#include <QDateTime>
#include <QVariant>
#include <QWidget>

#include <vector>

// The form of OrderForm.ui with a slot for every signal of its two controls. Each slot
// reads the control that sent the signal the way a Qt program does, without checks that
// could show a message box or throw, and keeps what it read.
class OrderForm : public QWidget
{
    Q_OBJECT

public:
    struct Reading
    {
        QString signal;
        kz::TkzDateEdit *control;
        QVariant argument; // the signal's own value, if it has one
        QDateTime dateTime;
        QDate date;
        kz::TkzDateEditErrors errors;
    };

    explicit OrderForm(QWidget *parent = nullptr);

    Ui::OrderForm ui;
    std::vector<Reading> readings;

private Q_SLOTS:
    void valueChanged(const QDateTime &dateTime);
    void fieldEdited();
    void editingDone();
    void dayChosen(const QDate &date);

private:
    void read(const char *signal, const QVariant &argument = {});
};
