#include "Unit1.h"

#include "ui_Unit1.h"

#include <kzDateEdit/picker/kzDateEditPicker.h>
#include <kzDateEdit/platform/kzColor.h>

#include <QScreen>

TForm1 *Form1 = nullptr;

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
