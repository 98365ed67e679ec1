#pragma once

#include <QWidget>

#include <memory>

class QDateTime;
class QLabel;
class QPushButton;

namespace Ui {
class TForm1;
}

namespace kz {
class TkzDateEditPicker;
}

// The demonstration form: a button and, created when the form is, one picker that shows a
// company's calendar, with the delivery and payment dates of the chosen date under it.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    QPushButton *button1() const;
    kz::TkzDateEditPicker *datePicker() const { return kzDatePicker; }
    QLabel *businessDaysLabel() const { return m_businessDaysLabel; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Runs once the form and its contents are built.
    void FormCreate();
    void ShowBusinessDays(const QDateTime &chosen);

    std::unique_ptr<Ui::TForm1> ui;
    kz::TkzDateEditPicker *kzDatePicker = nullptr;
    QLabel *m_businessDaysLabel = nullptr;
    bool m_shown = false;
};

// The main form, once it is created.
extern TForm1 *Form1;
