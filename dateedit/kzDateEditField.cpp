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
        // An era without a name ends the list; entries after it are not taken.
        if (era.Name.isEmpty())
            break;
        eras.append(era.Name);
    }
    static QStringList shared;
    // Assigning only on a difference keeps one implicitly shared copy for all boxes. If the eras
    // change, boxes filled earlier still hold their old list.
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
            // The boxes have a null caption pointer and keep a null string.
            if (fieldKinds[i].caption)
                texts[i] = QString::fromUtf16(fieldKinds[i].caption);
        }
        return texts;
    }();
    return captions[id];
}

} // namespace

TkzDateEditField::TkzDateEditField(TkzDateEditPrivate *control, TkzFieldId id)
    : m_id(id)
    , m_control(control)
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
    if (m_control->IsReal())
        MakeWidget();
}

// The widget is made from the record, and from then on writes every change of its text or
// item back into it before anyone hears of the change.
void TkzDateEditField::MakeWidget()
{
    if (m_widget || !m_inUse)
        return;
    const QLatin1String name(Kind().name);
    if (Kind().combo) {
        auto *combo = new TkzDateEditCombo(m_control->q, *this);
        combo->setObjectName(name + QLatin1String("Combo"));
        // A box takes its items only when they are needed; from then on it writes its item back.
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [this, combo](int index) {
            if (combo->Filled())
                m_state.index = index;
        });
        m_widget = combo;
    } else {
        auto *edit = new TkzDateEditLineEdit(m_control->q, [this](const QString &text) { m_state.text = text; });
        edit->setObjectName(name + QLatin1String("Edit"));
        edit->setMaxLength(m_state.maxLength);
        edit->setText(m_state.text);
        m_widget = edit;
    }
    m_widget->setGeometry(m_state.geometry);
    m_widget->setVisible(m_state.shown);
    if (!m_state.enabled)
        m_widget->setEnabled(false);
    m_control->SetupField(*this);
}

QWidget *TkzDateEditField::Widget()
{
    if (!m_widget) {
        m_control->MakeReal();
        Use();
    }
    return m_widget;
}

QComboBox *TkzDateEditField::Combo()
{
    // The kind is tested first, so asking a numeric field for its box returns null without making
    // a widget.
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
    m_label = new TkzDateEditLabel(m_control->q);
    m_label->setObjectName(QLatin1String(Kind().name) + QLatin1String("Label"));
    m_control->SetupCaption(*this);
    return m_label;
}

// A program that follows changes through OnChange gets the widget as their sender, so a
// change made for it makes the widget first.
void TkzDateEditField::MakeWidgetForOnChange()
{
    if (m_control->q->OnChange)
        Widget();
}

// The widget shows the record's text, or the control paints it.
void TkzDateEditField::ShowText()
{
    if (auto *edit = static_cast<QLineEdit *>(m_widget)) {
        const TkzDateEditLineEdit::HeldChange held(edit); // keeps the caret and undo history
        edit->setText(m_state.text);
        return;
    }
    Repaint();
}

// A box not yet filled shows the record's item as the control paints an untouched one.
void TkzDateEditField::ShowItem()
{
    auto *combo = static_cast<TkzDateEditCombo *>(m_widget);
    if (combo && combo->Filled()) {
        combo->setCurrentIndex(m_state.index);
        return;
    }
    if (combo)
        combo->update();
    Repaint();
}

void TkzDateEditField::Repaint()
{
    if (m_state.shown)
        m_control->q->update(m_state.geometry);
    m_control->NotifyDescription();
    m_control->ShowFieldsWeekday();
}

QString TkzDateEditField::Text() const
{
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
        return;
    }
    MakeWidgetForOnChange();
    if (m_state.text == text)
        return;
    m_state.text = text;
    ShowText();
}

bool TkzDateEditField::IsShown() const
{
    return m_state.shown;
}

QRect TkzDateEditField::Geometry() const
{
    return m_state.geometry;
}

void TkzDateEditField::Place(const QRect &geometry, bool shown)
{
    // The state is kept up to date even beside a widget, so State() gives the current place in
    // both cases.
    m_state.geometry = geometry;
    m_state.shown = shown;
    if (m_widget) {
        m_widget->setGeometry(geometry);
        m_widget->setVisible(shown);
    }
}

bool TkzDateEditField::IsEnabled() const
{
    return IsEnabledInControl() && m_control->q->isEnabled();
}

bool TkzDateEditField::IsEnabledInControl() const
{
    return m_inUse && m_state.enabled;
}

void TkzDateEditField::SetEnabledInControl(bool enabled)
{
    m_state.enabled = enabled;
    if (m_widget)
        m_widget->setEnabled(enabled);
}

// A widget disabled while the control is disabled too hears nothing of it (Qt sends no
// EnabledChange), so the control writes its own changes through SetEnabledInControl.
void TkzDateEditField::StoreEnabled()
{
    m_state.enabled = m_widget->isEnabledTo(m_control->q);
}

void TkzDateEditField::SetFocus(Qt::FocusReason reason)
{
    // Focus needs a widget, so this makes the control real if it was not.
    if (m_inUse)
        Widget()->setFocus(reason);
}

int TkzDateEditField::ItemIndex() const
{
    return Kind().combo ? m_state.index : -1;
}

bool TkzDateEditField::TakeNewEras()
{
    if (m_id != fiGengo || !m_inUse || m_items.size() == EraList().size() + 1)
        return false;
    const QStringList items = comboItems(m_id);
    if (items.size() <= m_items.size())
        return false;
    if (auto *combo = static_cast<TkzDateEditCombo *>(m_widget); combo && combo->Filled())
        combo->addItems(items.mid(m_items.size()));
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
        m_control->Layout.PlaceControls();
    MakeWidgetForOnChange();
    if (index < 0 || index >= m_items.size())
        index = -1; // as a box takes an index it has no item for
    if (m_state.index == index)
        return;
    m_state.index = index;
    ShowItem();
}

int TkzDateEditField::MaxLength() const
{
    return Kind().combo ? 0 : m_state.maxLength;
}

// Setting the length of a line edit rewrites its text, which would drop its undo history,
// so the widget is only told of a new length; the text without a widget is cut at once.
void TkzDateEditField::SetMaxLength(int length)
{
    const bool changed = m_state.maxLength != length;
    m_state.maxLength = length;
    if (auto *edit = static_cast<QLineEdit *>(Kind().combo ? nullptr : m_widget)) {
        if (changed)
            edit->setMaxLength(length);
    } else {
        m_state.text.truncate(length);
    }
}

int TkzDateEditField::IndexOf(const QString &text) const
{
    return Kind().combo ? static_cast<int>(m_items.indexOf(text)) : -1;
}

} // namespace kz
