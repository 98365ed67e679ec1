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
class BusinessCalendar;
class TkzCompanyCalendarEdit;
class TkzDateEditPicker;
class TkzDatePeriodPicker;
}

// The demonstration form: a button and, created when the form is, one picker that shows a
// company's calendar, with the delivery and payment dates of the chosen date under it, a
// period picker under them with the period's business days, and a button that opens the
// company's calendar in a window of its own to be edited; the pickers and the days follow
// each edit.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    QPushButton *button1() const;
    kz::TkzDateEditPicker *datePicker() const { return kzDatePicker; }
    QLabel *businessDaysLabel() const { return m_businessDaysLabel; }
    kz::TkzDatePeriodPicker *periodPicker() const { return m_periodPicker; }
    QLabel *periodDaysLabel() const { return m_periodDaysLabel; }
    QPushButton *companyCalendarButton() const { return m_companyCalendarButton; }
    // The calendar's window, made at the button's first click.
    kz::TkzCompanyCalendarEdit *companyCalendarWindow() const { return m_companyCalendar; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Runs once the form and its contents are built.
    void FormCreate();
    void ShowBusinessDays(const QDateTime &chosen);
    void ShowPeriodDays();
    void SetCompanyCalendar(const kz::BusinessCalendar &company);
    void OpenCompanyCalendar();

    std::unique_ptr<Ui::TForm1> ui;
    kz::TkzDateEditPicker *kzDatePicker = nullptr;
    QLabel *m_businessDaysLabel = nullptr;
    kz::TkzDatePeriodPicker *m_periodPicker = nullptr;
    QLabel *m_periodDaysLabel = nullptr;
    QPushButton *m_companyCalendarButton = nullptr;
    kz::TkzCompanyCalendarEdit *m_companyCalendar = nullptr;
    bool m_shown = false;
};

// The main form, once it is created.
extern TForm1 *Form1;
