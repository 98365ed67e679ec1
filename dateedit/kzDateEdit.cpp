#include "kzDateEdit.h"

#include "kzDateEditColors_p.h"
#include "kzDateEditCombo_p.h"
#include "kzDateEditFieldSet_p.h"
#include "kzDateEditLabel.h"

#include <kzDateEdit/calendar/kzAge.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/platform/kzAbort.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

namespace kz {

TkzDateEdit::TkzDateEdit(QObject *AOwner)
{
    setFocusPolicy(Qt::NoFocus); // the fields take the focus, never the control itself
    connect(qApp, &QApplication::focusChanged, this, &TkzDateEdit::FocusChanged);
    if (AOwner)
        connect(AOwner, &QObject::destroyed, this, [this] { delete this; });
}

// The children go in QWidget's destructor and may move the focus as they go; by then this
// is no date edit any more, so it stops listening first.
TkzDateEdit::~TkzDateEdit()
{
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TkzDateEdit::SetParent(QWidget *AParent)
{
    setParent(AParent);
}

bool TkzDateEdit::event(QEvent *e)
{
    const bool result = QWidget::event(e);
    if (e->type() == QEvent::ParentChange && parentWidget() && !HasChildren())
        CreateChildren();
    return result;
}

void TkzDateEdit::CreateChildren()
{
    FColor = clWhite;

    FGengoCombo = new QComboBox(this);
    FGengoCombo->setObjectName(QStringLiteral("gengoCombo"));
    SetupCombo(FGengoCombo);
    FEditGengo = true;
    FEditAmpm = false;
    FEditStyle = desYearMonthDay;

    // Each numeric field with its caption; created in screen order, the order of the tab chain.
    const auto addField = [this](QLineEdit *&field, TkzDateEditLabel *&label, const char *name, const QString &caption) {
        field = new QLineEdit(this);
        field->setObjectName(QLatin1String(name) + QLatin1String("Edit"));
        label = new TkzDateEditLabel(this);
        label->setObjectName(QLatin1String(name) + QLatin1String("Label"));
        SetupMemo(field);
        SetupLabel(label, caption);
    };
    addField(FYearEdit, FYearLabel, "year", QStringLiteral("年"));
    addField(FMonthEdit, FMonthLabel, "month", QStringLiteral("月"));
    addField(FDayEdit, FDayLabel, "day", QStringLiteral("日"));

    FAmpmCombo = new QComboBox(this);
    FAmpmCombo->setObjectName(QStringLiteral("ampmCombo"));
    SetupCombo(FAmpmCombo);

    addField(FHourEdit, FHourLabel, "hour", QStringLiteral("時"));
    addField(FMinuteEdit, FMinuteLabel, "minute", QStringLiteral("分"));
    addField(FSecondEdit, FSecondLabel, "second", QStringLiteral("秒"));

    FFields = std::make_unique<TkzDateEditFieldSet>(TkzDateEditFieldSet{
        TkzDateEditInput(FGengoCombo), TkzDateEditInput(FYearEdit), TkzDateEditInput(FMonthEdit),
        TkzDateEditInput(FDayEdit), TkzDateEditInput(FAmpmCombo), TkzDateEditInput(FHourEdit),
        TkzDateEditInput(FMinuteEdit), TkzDateEditInput(FSecondEdit)});

    // The process-wide short date format changes with the first parent of every date edit
    // and is never restored.
    FormatSettings().ShortDateFormat = QStringLiteral("YYYY/MM/DD");
    FBaseDate = kz::BaseDate;
    FDate = FBaseDate - 1;
    FDateTime = FDate;

    FCanEmpty = true;
    FGengo = true;
    FDisableColor = clGray;
    FDisableFontColor = clWhite;
    FDropDownKey = true;
    FIsEmpty = true;
    FEnterNext = true;
    FExitCheck = false;
    FDisplayError = true;
    FFocusedColor = clAqua;
    FLabelYear = FYearLabel->Text();
    FLabelMonth = FMonthLabel->Text();
    FLabelDay = FDayLabel->Text();
    FLabelHour = FHourLabel->Text();
    FLabelMinute = FMinuteLabel->Text();
    FLabelSecond = FSecondLabel->Text();
    FDialogCaption = QStringLiteral("日付時刻入力");
    FTabStop = true;
    FYeardigit = yddigit4;
    FSpaceWidth = 7;

    ArrangeControls(true);
}

void TkzDateEdit::SetupCombo(QComboBox *Combo)
{
    Combo->setEditable(false);
    Combo->setAttribute(Qt::WA_InputMethodEnabled, false);
    Combo->installEventFilter(this);
    Combo->view()->installEventFilter(this);
    Combo->setItemDelegate(new TkzDateEditComboDelegate(this, Combo));
    connect(Combo, &QComboBox::activated, this, [this, Combo] {
        RunAbortable([&] {
            FieldClick(Combo);
            FieldChange(Combo);
        });
    });
    Combo->clear();
    if (Combo == FGengoCombo) {
        Combo->addItem(QStringLiteral("西暦"));
        for (const TEra &era : EraList()) {
            if (era.Name.isEmpty())
                break;
            Combo->addItem(era.Name);
        }
    } else {
        Combo->addItems({QStringLiteral("午前"), QStringLiteral("午後")});
    }
}

void TkzDateEdit::SetupMemo(QLineEdit *Field)
{
    Field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Field->setAttribute(Qt::WA_InputMethodEnabled, false);
    Field->setMaxLength(2);
    setBackground(Field, FColor);
    Field->installEventFilter(this);
    connect(Field, &QLineEdit::textChanged, this, [this, Field] { RunAbortable([&] { FieldChange(Field); }); });
}

void TkzDateEdit::SetupLabel(TkzDateEditLabel *Label, const QString &Caption)
{
    Label->SetText(Caption);
    Label->SetColor(0xE4E4E4); // light grey
    Label->setFocusPolicy(Qt::NoFocus);
    Label->SetDateEdit(this);
}

bool TkzDateEdit::GetAge(TDateTime Date1, TDateTime Date2, int AgeType, int &gAge, int &gMonth) const
{
    return kz::GetAge(Date1, Date2, AgeType, gAge, gMonth);
}

} // namespace kz
