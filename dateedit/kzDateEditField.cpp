#include "kzDateEditField_p.h"

#include "kzDateEdit.h"
#include "kzDateEditCombo_p.h"
#include "kzDateEditLabel.h"
#include "kzDateEditLineEdit_p.h"

namespace kz {

bool layoutHasDate(TkzDateEditStyle style)
{
    return style <= desYear;
}

bool layoutHasTime(TkzDateEditStyle style)
{
    return style <= desYearMonthDayH || style >= desHourMinuteSecond;
}

bool shownInLayout(TkzFieldId id, TkzDateEditStyle style, bool editGengo, bool editAmpm)
{
    const bool date = layoutHasDate(style);
    const bool time = layoutHasTime(style);
    switch (id) {
    case fiGengo:
        return date && editGengo;
    case fiYear:
        return date;
    case fiMonth:
        return date && style != desYear;
    case fiDay:
        return style <= desYearMonthDay;
    case fiAmpm:
        return time && editAmpm;
    case fiHour:
        return time;
    case fiMinute:
        return time && style != desYearMonthDayH && style != desHour;
    case fiSecond:
        return style == desYearMonthDayHMS || style == desHourMinuteSecond;
    }
    return false;
}

TkzDateEditField::TkzDateEditField(TkzDateEdit *owner, TkzFieldId id)
    : m_owner(owner)
    , m_id(id)
{
    ResetCaption();
}

void TkzDateEditField::ResetCaption()
{
    Caption = Kind().caption ? QString::fromUtf16(Kind().caption) : QString();
}

void TkzDateEditField::Create()
{
    const QLatin1String name(Kind().name);
    if (Kind().combo) {
        m_widget = new TkzDateEditCombo(m_owner);
        m_widget->setObjectName(name + QLatin1String("Combo"));
    } else {
        m_widget = new TkzDateEditLineEdit(m_owner);
        m_widget->setObjectName(name + QLatin1String("Edit"));
    }
    m_owner->SetupField(*this);
}

QWidget *TkzDateEditField::Widget()
{
    if (!m_widget)
        Create();
    return m_widget;
}

QComboBox *TkzDateEditField::Combo()
{
    return Kind().combo ? static_cast<QComboBox *>(Widget()) : nullptr;
}

QLineEdit *TkzDateEditField::Edit()
{
    return Kind().combo ? nullptr : static_cast<QLineEdit *>(Widget());
}

TkzDateEditLabel *TkzDateEditField::Label()
{
    if (Kind().combo || m_label)
        return m_label;
    Widget();
    m_label = new TkzDateEditLabel(m_owner);
    m_label->setObjectName(QLatin1String(Kind().name) + QLatin1String("Label"));
    m_owner->SetupCaption(*this);
    return m_label;
}

QString TkzDateEditField::Text() const
{
    if (!m_widget)
        return {};
    return Kind().combo ? static_cast<QComboBox *>(m_widget)->currentText() : static_cast<QLineEdit *>(m_widget)->text();
}

void TkzDateEditField::SetText(const QString &text)
{
    if (!m_widget && text.isEmpty())
        return;
    if (QComboBox *combo = Combo())
        combo->setCurrentIndex(IndexOf(text));
    else if (QLineEdit *edit = Edit(); edit->text() != text) // keeps the caret and undo history
        edit->setText(text);
}

bool TkzDateEditField::IsShown() const
{
    return m_widget && !m_widget->isHidden();
}

bool TkzDateEditField::IsEnabled() const
{
    return m_widget && m_widget->isEnabled();
}

bool TkzDateEditField::IsEnabledInControl() const
{
    return m_widget && m_widget->isEnabledTo(m_owner);
}

void TkzDateEditField::SetFocus()
{
    if (m_widget)
        m_widget->setFocus(Qt::OtherFocusReason);
}

int TkzDateEditField::ItemIndex() const
{
    return m_widget && Kind().combo ? static_cast<QComboBox *>(m_widget)->currentIndex() : -1;
}

void TkzDateEditField::SetItemIndex(int index)
{
    if (!m_widget && index < 0)
        return;
    if (QComboBox *combo = Combo())
        combo->setCurrentIndex(index);
}

int TkzDateEditField::MaxLength() const
{
    return m_widget && !Kind().combo ? static_cast<QLineEdit *>(m_widget)->maxLength() : 0;
}

int TkzDateEditField::IndexOf(const QString &text) const
{
    if (!m_widget || !Kind().combo)
        return -1;
    const auto *combo = static_cast<QComboBox *>(m_widget);
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) == text)
            return i;
    }
    return -1;
}

} // namespace kz
