#include "kzDateEdit.h"

#include "kzDateEditAccessible_p.h"
#include "kzDateEditCombo_p.h"
#include "kzDateEditLabel.h"
#include "kzDateEditLineEdit_p.h"
#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzAge.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/platform/kzAbort.h>

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace kz {

Q_LOGGING_CATEGORY(lcValue, "kz.dateedit.value", QtInfoMsg)

TkzDateEdit::TkzDateEdit(QObject *AOwner)
    : d(std::make_unique<TkzDateEditPrivate>(this))
{
    setFocusPolicy(Qt::NoFocus); // the fields take the focus; the control only to hand it on
    QAccessible::installFactory(dateEditAccessibleFactory); // once: it is ignored when installed
    d->Focus.FollowApplicationFocus();
    if (AOwner)
        connect(AOwner, &QObject::destroyed, this, [this] { delete this; });
}

TkzDateEdit::TkzDateEdit(QWidget *parent)
    : TkzDateEdit(static_cast<QObject *>(nullptr))
{
    if (parent)
        setParent(parent);
    else
        SetUpFields(); // a window of its own
}

// The children go in QWidget's destructor and may move the focus as they go; by then this
// is no date edit any more, so it leaves the focus first.
TkzDateEdit::~TkzDateEdit()
{
    d->Focus.SetFocusInside(false);
}

void TkzDateEdit::SetParent(QWidget *AParent)
{
    setParent(AParent);
}

bool TkzDateEdit::event(QEvent *e)
{
    if ((e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) && d->PassKeyToInput(static_cast<QKeyEvent *>(e)))
        return true;
    // An event the control sent on to an input and the input left comes back on its way to
    // the parents: it goes on to them.
    if (!d->Forwarding) {
        if (d->TouchedBy(e))
            return true;
        if (d->MouseTarget && (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonRelease)) {
            const QPointer<TkzDateEdit> alive(this);
            d->ForwardToInput(e, d->MouseTarget);
            if (alive && e->type() == QEvent::MouseButtonRelease && !static_cast<QMouseEvent *>(e)->buttons())
                d->MouseTarget = nullptr;
            return true;
        }
    }
    const bool result = QWidget::event(e);
    if (e->type() == QEvent::ParentChange && parentWidget() && !d->HasFields())
        SetUpFields();
    return result;
}

// The inputs that the first layout shows are created by it; the era box always, so that
// every input created later has one before it in the tab chain.
void TkzDateEdit::SetUpFields()
{
    d->Stage = TkzStage::Painted;
    d->FColor = clWhite;
    d->Painter.ColorSet = false;
    d->FEditGengo = true;
    d->FEditAmpm = false;
    d->FEditStyle = desYearMonthDay;
    for (TkzDateEditField &field : d->Fields)
        field.ResetCaption();

    // The process-wide short date format changes with the first parent of every date edit
    // and is never restored.
    FormatSettings().ShortDateFormat = QStringLiteral("YYYY/MM/DD");
    d->FBaseDate = kz::BaseDate;
    d->FDateTime = d->FBaseDate - 1;

    d->FCanEmpty = true;
    d->FGengo = true;
    d->FDisableColor = clGray;
    d->FDisableFontColor = clWhite;
    d->FDropDownKey = true;
    d->FEnterNext = true;
    d->FExitCheck = false;
    d->FDisplayError = true;
    d->FFocusedColor = clAqua;
    d->FDialogCaption = QStringLiteral("日付時刻入力");
    d->FTabStop = true;
    d->FYeardigit = yddigit4;
    d->FSpaceWidth = 7;

    (*d)[fiGengo].Use();
    setAcceptDrops(true); // a drag entering touches the control
    d->Layout.ArrangeControls(true);
}

// Wires a newly made input, which its field made from its record, into the control: its
// events, colours and place in the tab chain, right after the input before it (the first right
// after the control).
void TkzDateEditPrivate::SetupField(TkzDateEditField &Field)
{
    QWidget *input = Field.ExistingWidget();
    input->setAttribute(Qt::WA_InputMethodEnabled, false);
    input->setFocusPolicy(FTabStop || Focus.FFocusInside ? Qt::StrongFocus : Qt::ClickFocus);

    if (auto *combo = qobject_cast<QComboBox *>(input)) {
        combo->setEditable(false);
        // The last signal of a choice, so that a slot may delete the control.
        QObject::connect(combo, &QComboBox::textActivated, q, [this, combo] {
            const QPointer<TkzDateEdit> alive(q);
            RunAbortable([&] {
                q->FieldClick(combo);
                if (alive)
                    q->FieldChange(combo);
                if (alive)
                    q->DoEdited();
            });
        });
        QObject::connect(combo, &QComboBox::currentIndexChanged, q, [this] {
            NotifyDescription();
            ShowFieldsWeekday();
        });
        if (Field.Id() == fiGengo)
            QObject::connect(combo, &QComboBox::currentIndexChanged, q, [this] { EraFromYear = false; });
    } else {
        auto *edit = static_cast<TkzDateEditLineEdit *>(input);
        edit->TakesGannen = [this, edit] { return TakesGannen(edit); };
        edit->SpreadDateTime = [this](QStringView text) { return SpreadDateTime(text); };
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QObject::connect(edit, &QLineEdit::textChanged, q, [this] {
            NotifyDescription();
            ShowFieldsWeekday();
        });
        edit->TextChanged = [this, edit, year = Field.Id() == fiYear](bool userEdit) {
            const QPointer<TkzDateEdit> alive(q); // a slot or OnChange may delete the control
            if (year)
                ShowShortYearsEra();
            if (alive && userEdit)
                q->DoEdited();
            if (alive)
                RunAbortable([&] { q->FieldChange(edit); });
        };
    }
    input->installEventFilter(q);
    if (FReadOnly)
        ApplyReadOnly(Field);
    // A combo box keeps Qt's own colours until the program sets a colour, the control is
    // disabled or read-only, or the box takes the focus.
    if (!Field.Kind().combo || !q->isEnabled() || Painter.ColorSet || FReadOnly)
        Painter.ApplyEnabledColors(Field);

    // Captions take no focus, so only the inputs are chained.
    QWidget *before = q;
    for (int i = Field.Id() - 1; i >= 0; --i) {
        if (QWidget *earlier = Fields[i].ExistingWidget()) {
            before = earlier;
            break;
        }
    }
    QWidget::setTabOrder(before, input);
}

// A caption's widget, asked for: it takes the place where the control painted the caption.
void TkzDateEditPrivate::SetupCaption(TkzDateEditField &Field)
{
    TkzDateEditLabel *label = Field.ExistingLabel();
    label->SetText(Field.Caption);
    label->setFocusPolicy(Qt::NoFocus);
    label->SetDateEdit(q);
    label->setFont(Layout.CaptionFont());
    label->setGeometry(Field.CaptionRect.isNull() ? QRect(0, 0, 0, Layout.SingleHeight) : Field.CaptionRect);
    label->setVisible(Field.CaptionShown);
    q->update(Field.CaptionRect);
}

bool TkzDateEdit::GetAge(TDateTime Date1, TDateTime Date2, int AgeType, int &gAge, int &gMonth) const
{
    return kz::GetAge(Date1, Date2, AgeType, gAge, gMonth);
}

} // namespace kz
