#include "kzDateEditField_p.h"

#include "kzDateEdit.h"
#include "kzDateEditCombo_p.h"
#include "kzDateEditLabel.h"
#include "kzDateEditLineEdit_p.h"
#include "kzDateEdit_p.h"

#include <kzDateEdit/calendar/kzEraList.h>

namespace kz {

namespace {

// The items of a box: 西暦 and the locale's eras, or 午前 and 午後. Every box of the
// application shares one list while the eras stay the same.
QStringList comboItems(TkzFieldId id)
{
    if (id == fiAmpm) {
        static const QStringList ampm{QStringLiteral("午前"), QStringLiteral("午後")};
        return ampm;
    }
    QStringList eras{QStringLiteral("西暦")};
    for (const TEra &era : EraList()) {
        if (era.Name.isEmpty())
            break;
        eras.append(era.Name);
    }
    static QStringList shared;
    if (shared != eras)
        shared = eras;
    return shared;
}

// The captions as the control starts, one string for every control.
QString defaultCaption(TkzFieldId id)
{
    static const std::array<QString, fieldCount> captions = [] {
        std::array<QString, fieldCount> texts;
        for (int i = 0; i < fieldCount; ++i) {
            if (fieldKinds[i].caption)
                texts[i] = QString::fromUtf16(fieldKinds[i].caption);
        }
        return texts;
    }();
    return captions[id];
}

} // namespace

TkzDateEditField::TkzDateEditField(TkzDateEdit *owner, TkzFieldId id)
    : m_owner(owner)
    , m_id(id)
{
    ResetCaption();
}

void TkzDateEditField::ResetCaption()
{
    Caption = defaultCaption(m_id);
}

void TkzDateEditField::Use()
{
    if (m_inUse)
        return;
    m_inUse = true;
    if (Kind().combo)
        m_items = comboItems(m_id);
    if (m_owner->d->Real)
        MakeWidget();
}

void TkzDateEditField::MakeWidget()
{
    if (m_widget || !m_inUse)
        return;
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
    if (!m_widget) {
        m_owner->MakeReal();
        Use();
    }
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

bool TkzDateEditField::ChangesThroughWidget() const
{
    return m_widget || m_owner->OnChange;
}

void TkzDateEditField::Changed()
{
    if (m_state.shown)
        m_owner->update(m_state.geometry);
    m_owner->NotifyDescription();
}

QString TkzDateEditField::Text() const
{
    if (m_widget)
        return Kind().combo ? static_cast<QComboBox *>(m_widget)->currentText() : static_cast<QLineEdit *>(m_widget)->text();
    if (Kind().combo)
        return m_state.index >= 0 && m_state.index < m_items.size() ? m_items[m_state.index] : QString();
    return m_state.text;
}

void TkzDateEditField::SetText(const QString &text)
{
    if (!m_inUse && text.isEmpty())
        return;
    Use();
    if (Kind().combo) {
        SetItemIndex(IndexOf(text));
    } else if (ChangesThroughWidget()) {
        if (QLineEdit *edit = Edit(); edit->text() != text) { // keeps the caret and undo history
            const TkzDateEditLineEdit::HeldChange held(edit);
            edit->setText(text);
        }
    } else if (m_state.text != text) {
        m_state.text = text;
        Changed();
    }
}

bool TkzDateEditField::IsShown() const
{
    return m_widget ? !m_widget->isHidden() : m_state.shown;
}

QRect TkzDateEditField::Geometry() const
{
    return m_widget ? m_widget->geometry() : m_state.geometry;
}

void TkzDateEditField::Place(const QRect &geometry, bool shown)
{
    m_state.geometry = geometry;
    m_state.shown = shown;
    if (m_widget) {
        m_widget->setGeometry(geometry);
        m_widget->setVisible(shown);
    }
}

bool TkzDateEditField::IsEnabled() const
{
    if (m_widget)
        return m_widget->isEnabled();
    return m_inUse && m_owner->isEnabled();
}

bool TkzDateEditField::IsEnabledInControl() const
{
    return m_widget ? m_widget->isEnabledTo(m_owner) : m_inUse;
}

void TkzDateEditField::SetFocus(Qt::FocusReason reason)
{
    if (m_inUse)
        Widget()->setFocus(reason);
}

int TkzDateEditField::ItemIndex() const
{
    if (!Kind().combo)
        return -1;
    return m_widget ? static_cast<QComboBox *>(m_widget)->currentIndex() : m_state.index;
}

bool TkzDateEditField::TakeNewEras()
{
    if (m_id != fiGengo || !m_inUse || m_items.size() == EraList().size() + 1)
        return false;
    const QStringList items = comboItems(m_id);
    if (items.size() <= m_items.size())
        return false;
    if (m_widget)
        static_cast<QComboBox *>(m_widget)->addItems(items.mid(m_items.size()));
    m_items = items;
    return true;
}

void TkzDateEditField::SetItemIndex(int index)
{
    if (!Kind().combo || (!m_inUse && index < 0))
        return;
    Use();
    // An era the program added since the box was filled: the box takes it, and its width.
    if (index >= m_items.size() && TakeNewEras())
        m_owner->PlaceControls();
    if (ChangesThroughWidget()) {
        Combo()->setCurrentIndex(index);
        return;
    }
    if (index < 0 || index >= m_items.size())
        index = -1; // as a box takes an index it has no item for
    if (m_state.index != index) {
        m_state.index = index;
        Changed();
    }
}

int TkzDateEditField::MaxLength() const
{
    if (Kind().combo)
        return 0;
    return m_widget ? static_cast<QLineEdit *>(m_widget)->maxLength() : m_state.maxLength;
}

// Setting the length of a line edit rewrites its text, which would drop its undo history.
void TkzDateEditField::SetMaxLength(int length)
{
    m_state.maxLength = length;
    if (m_widget && !Kind().combo && static_cast<QLineEdit *>(m_widget)->maxLength() != length)
        static_cast<QLineEdit *>(m_widget)->setMaxLength(length);
    else if (!m_widget)
        m_state.text.truncate(length);
}

int TkzDateEditField::IndexOf(const QString &text) const
{
    if (!Kind().combo)
        return -1;
    if (m_widget)
        return static_cast<QComboBox *>(m_widget)->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return static_cast<int>(m_items.indexOf(text));
}

} // namespace kz
