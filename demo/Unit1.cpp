#include "Unit1.h"

#include "ui_Unit1.h"

#include <kzDateEdit/calendar/kzBusinessCalendar.h>
#include <kzDateEdit/calendar/kzFiscalYear.h>
#include <kzDateEdit/picker/kzCompanyCalendarEdit.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>
#include <kzDateEdit/picker/kzDatePeriodPicker.h>
#include <kzDateEdit/platform/kzColor.h>

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

TForm1 *Form1 = nullptr;

namespace {

// The company of the demonstration: closed on Saturdays, Sundays, national holidays and from
// 29 December to 3 January, but at work on the substitute holiday of 24 November 2025.
kz::BusinessCalendar companyCalendar()
{
    kz::BusinessCalendar company;
    company.addYearlyClosedDays(12, 29, 1, 3, QStringLiteral("年末年始休業"));
    company.addWorkingDay(QDate(2025, 11, 24));
    return company;
}

QString dayText(QDate date)
{
    return QLocale(QLocale::Japanese, QLocale::Japan).toString(date, QStringLiteral("yyyy年M月d日(ddd)"));
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    // A system menu and close box only: no minimise or maximise box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // A 12-pixel character height, which the form description cannot hold.
    QFont formFont = font();
    formFont.setPixelSize(12);
    setFont(formFont);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kz::ToQColor(kz::clBtnFace));
    setPalette(colours);
    FormCreate();
}

TForm1::~TForm1() = default;

QPushButton *TForm1::button1() const
{
    return ui->Button1;
}

void TForm1::FormCreate()
{
    kzDatePicker = new kz::TkzDateEditPicker(static_cast<QObject *>(this)); // the form as owner
    kzDatePicker->SetParent(this);
    kzDatePicker->move(20, 40);
    kzDatePicker->SetFormatMonthStr(QStringLiteral("YYYY年 M月"));
    kzDatePicker->SetStartOfWeek(0);
    kzDatePicker->SetGengo(true);

    m_businessDaysLabel = new QLabel(this);
    m_businessDaysLabel->setObjectName(QStringLiteral("businessDaysLabel"));
    m_businessDaysLabel->setGeometry(20, 68, 256, 36);
    connect(kzDatePicker, &kz::TkzDateEditPicker::dateTimeChanged, this, &TForm1::ShowBusinessDays);

    // A period under them, this month at the start, with the business days it holds.
    m_periodPicker = new kz::TkzDatePeriodPicker(this);
    m_periodPicker->setObjectName(QStringLiteral("periodPicker"));
    m_periodPicker->move(20, 108);
    m_periodPicker->setStartOfWeek(0);
    m_periodPicker->setGengo(true);
    const QDate today = QDate::currentDate();
    m_periodPicker->setPeriod(QDate(today.year(), today.month(), 1),
                              QDate(today.year(), today.month(), today.daysInMonth()));

    m_periodDaysLabel = new QLabel(this);
    m_periodDaysLabel->setObjectName(QStringLiteral("periodDaysLabel"));
    m_periodDaysLabel->setGeometry(20, 136, 256, 18);
    connect(m_periodPicker, &kz::TkzDatePeriodPicker::periodChanged, this, &TForm1::ShowPeriodDays);

    SetCompanyCalendar(companyCalendar());

    // Made last, so that Tab goes from Button1 to the picker as before.
    m_companyCalendarButton = new QPushButton(QStringLiteral("会社カレンダー…"), this);
    m_companyCalendarButton->setObjectName(QStringLiteral("companyCalendarButton"));
    m_companyCalendarButton->setGeometry(90, 8, 110, 25);
    connect(m_companyCalendarButton, &QPushButton::clicked, this, &TForm1::OpenCompanyCalendar);
}

// The company's calendar in a window of its own, on the fiscal year of the chosen date; each
// edit goes into the pickers and the days under them.
void TForm1::OpenCompanyCalendar()
{
    if (!m_companyCalendar) {
        m_companyCalendar = new kz::TkzCompanyCalendarEdit(this);
        m_companyCalendar->setWindowFlag(Qt::Window);
        m_companyCalendar->setWindowTitle(QStringLiteral("会社カレンダー"));
        m_companyCalendar->setCalendar(*kzDatePicker->businessCalendar());
        const QDate chosen = kzDatePicker->dateTime().date();
        m_companyCalendar->setYear(kz::FiscalYear().yearOf(chosen.isValid() ? chosen : QDate::currentDate()));
        connect(m_companyCalendar, &kz::TkzCompanyCalendarEdit::calendarChanged, this,
                [this] { SetCompanyCalendar(m_companyCalendar->calendar()); });
    }
    m_companyCalendar->show();
    m_companyCalendar->raise();
    m_companyCalendar->activateWindow();
}

// Both pickers show the company's calendar, and the labels count with it.
void TForm1::SetCompanyCalendar(const kz::BusinessCalendar &company)
{
    kzDatePicker->setBusinessCalendar(company);
    m_periodPicker->setBusinessCalendar(company);
    ShowBusinessDays(kzDatePicker->dateTime());
    ShowPeriodDays();
}

// 営業日: the days the company works within the period, both ends counted; nothing while an
// end is open or the end lies before the start.
void TForm1::ShowPeriodDays()
{
    if (m_periodPicker->days() == 0) {
        m_periodDaysLabel->clear();
        return;
    }
    m_periodDaysLabel->setText(QStringLiteral("営業日 %1日").arg(m_periodPicker->businessDays()));
}

// 納期: five business days after the chosen date; 支払期日: the last business day of the
// month after it.
void TForm1::ShowBusinessDays(const QDateTime &chosen)
{
    const QDate date = chosen.date();
    if (!date.isValid()) {
        m_businessDaysLabel->clear();
        return;
    }
    const kz::BusinessCalendar company = *kzDatePicker->businessCalendar();
    m_businessDaysLabel->setText(QStringLiteral("納期 %1\n支払期日 %2")
                                     .arg(dayText(company.advance(date, 5)),
                                          dayText(company.lastBusinessDayOfMonth(date.addMonths(1)))));
}

// The form opens centred on its screen.
void TForm1::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (std::exchange(m_shown, true))
        return;
    const QRect area = screen()->geometry();
    move(area.x() + (area.width() - frameGeometry().width()) / 2, area.y() + (area.height() - frameGeometry().height()) / 2);
}
