#pragma once

#include "kzDateEditTypes.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <array>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kz {

class TkzDateEdit;
class TkzDateEditLabel;
class TkzDateEditPrivate;

inline constexpr int fieldCount = 8; // the inputs of TkzFieldId

// What never changes about an input.
struct TkzFieldKind
{
    const char *name;           // object names: name + "Combo", "Edit", "Label"
    bool combo;                 // a combo box; else a numeric field with a caption
    const char16_t *caption;    // the default caption of a numeric field
    TkzDateEditError emptyError; // what an empty shown input counts as
};

inline constexpr std::array<TkzFieldKind, fieldCount> fieldKinds{{
    {"gengo", true, nullptr, derYearEmpty},
    {"year", false, u"年", derYearEmpty},
    {"month", false, u"月", derMonthEmpty},
    {"day", false, u"日", derDayEmpty},
    {"ampm", true, nullptr, derAMPMEmpty},
    {"hour", false, u"時", derHourEmpty},
    {"minute", false, u"分", derMinuteEmpty},
    {"second", false, u"秒", derSecondEmpty},
}};

// The year field's 元: year 1 of the era selected (元年).
inline constexpr char16_t gannen = u'元';

// What a field holds while it has no widget, and what its widget is made from. Kept small:
// every control holds eight.
struct TkzFieldState
{
    QString text; // numeric fields
    QRect geometry;
    qint16 index = -1;    // combo boxes: the item shown, -1 none
    qint16 maxLength = 2; // numeric fields
    bool shown = false;
    bool enabled = true; // as far as the control goes: the input's own flag
};

// One input of a date edit with its caption: its record, and its widgets once they are made.
// The record is the only store of the input's text, item, length, place, visibility and
// enabled flag:
// until the control is made real (someone touches it) the control paints the input from it;
// once made, the widget is made from it and writes every change back into it, and every
// read comes from it. This is the only way the input check, the display, the value access
// and the paste touch the inputs.
class TkzDateEditField
{
public:
    TkzDateEditField(TkzDateEditPrivate *control, TkzFieldId id);

    TkzFieldId Id() const { return m_id; }
    const TkzFieldKind &Kind() const { return fieldKinds[m_id]; }
    // A layout has shown the input or someone has asked for it: it has a widget once the
    // control is real.
    bool InUse() const { return m_inUse; }
    void Use();
    // The widgets, made on first use; the control is made real first.
    QWidget *Widget();
    QComboBox *Combo();
    QLineEdit *Edit();
    TkzDateEditLabel *Label();
    // The widgets if they exist, else null.
    QWidget *ExistingWidget() const { return m_widget; }
    TkzDateEditLabel *ExistingLabel() const { return m_label; }
    // Makes the widget of an input in use; the control calls it as it becomes real.
    void MakeWidget();
    // The record the widget is made from, and the control paints from while there is none.
    const TkzFieldState &State() const { return m_state; }

    QString Text() const;
    // A numeric field takes any text; a combo box selects the item with that text, or none.
    void SetText(const QString &text);
    // Its own visibility as the layout set it, whether or not the window is shown.
    bool IsShown() const;
    // Where the layout put the input, in the control's coordinates.
    QRect Geometry() const;
    void Place(const QRect &geometry, bool shown);
    bool IsEnabled() const;
    // Enabled as far as the control goes, whether or not the control is.
    bool IsEnabledInControl() const;
    void SetEnabledInControl(bool enabled);
    // The widget's own enabled flag changed: the record takes it.
    void StoreEnabled();
    void SetFocus(Qt::FocusReason reason = Qt::OtherFocusReason);
    // Combo boxes only: -1 is nothing selected and an empty text.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The first item with exactly this text, or -1.
    int IndexOf(const QString &text) const;
    // The box's items, as its widget holds them.
    const QStringList &Items() const { return m_items; }
    // The era box takes the eras added to the era list since its items were made (eras are
    // only ever appended); tells whether it took any.
    bool TakeNewEras();
    // Numeric fields only: the longest text the field takes.
    int MaxLength() const;
    void SetMaxLength(int length);

    void ResetCaption();
    QString Caption;  // the caption property (LabelYear, ...)
    // Where the layout put the caption; the control paints it there until someone asks for
    // its widget (Label()), which then takes its place.
    QRect CaptionRect;
    bool CaptionShown = false;

private:
    bool m_inUse = false; // beside CaptionShown, where it takes no room of its own
    TkzFieldId m_id;

    void MakeWidgetForOnChange();
    // A change of the record shows: in the widget, or where the control paints the input.
    void ShowText();
    void ShowItem();
    void Repaint();

    TkzDateEditPrivate *m_control;
    QWidget *m_widget = nullptr;
    TkzDateEditLabel *m_label = nullptr;
    TkzFieldState m_state;
    QStringList m_items;
};

} // namespace kz
