#pragma once

#include "kzDateEditTypes.h"

#include <QRect>
#include <QString>

#include <array>

class QComboBox;
class QLineEdit;
class QWidget;

namespace kz {

class TkzDateEdit;
class TkzDateEditLabel;

// The eight inputs of a date edit, in screen order (the order of the tab chain).
enum TkzFieldId : quint8 { fiGengo, fiYear, fiMonth, fiDay, fiAmpm, fiHour, fiMinute, fiSecond };
inline constexpr int fieldCount = 8;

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

// Whether a layout has a date part, and a time part.
bool layoutHasDate(TkzDateEditStyle style);
bool layoutHasTime(TkzDateEditStyle style);
// Whether a layout shows the input.
bool shownInLayout(TkzFieldId id, TkzDateEditStyle style, bool editGengo, bool editAmpm);

// One input of a date edit with its caption, and its part of the value as last shown. Its
// input is created when a layout first shows it or someone asks for it, its caption's
// widget only when someone asks for it; until then the input is empty and hidden, and the
// control paints the caption. This is the only way the input check, the display, the value
// access and the paste touch the children: text, own visibility, enabled flag, focus, and for
// a combo box its items and index.
class TkzDateEditField
{
public:
    TkzDateEditField(TkzDateEdit *owner, TkzFieldId id);

    TkzFieldId Id() const { return m_id; }
    const TkzFieldKind &Kind() const { return fieldKinds[m_id]; }
    bool Exists() const { return m_widget != nullptr; }
    // The widgets, created on first use.
    QWidget *Widget();
    QComboBox *Combo();
    QLineEdit *Edit();
    TkzDateEditLabel *Label();
    // The widgets if they exist, else null.
    QWidget *ExistingWidget() const { return m_widget; }
    TkzDateEditLabel *ExistingLabel() const { return m_label; }

    QString Text() const;
    // A numeric field takes any text; a combo box selects the item with that text, or none.
    void SetText(const QString &text);
    // Its own visibility as the layout set it, whether or not the window is shown.
    bool IsShown() const;
    bool IsEnabled() const;
    // Enabled as far as the control goes, whether or not the control is.
    bool IsEnabledInControl() const;
    void SetFocus();
    // Combo boxes only: -1 is nothing selected and an empty text.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The first item with exactly this text, or -1.
    int IndexOf(const QString &text) const;
    // Numeric fields only: the longest text the field takes.
    int MaxLength() const;

    void ResetCaption();
    QString Caption;  // the caption property (LabelYear, ...)
    // Where the layout put the caption; the control paints it there until someone asks for
    // its widget (Label()), which then takes its place.
    QRect CaptionRect;
    bool CaptionShown = false;
    QString Str;      // the part of the committed value as last shown
    int Value = 0;

private:
    void Create();

    TkzDateEdit *m_owner;
    TkzFieldId m_id;
    QWidget *m_widget = nullptr;
    TkzDateEditLabel *m_label = nullptr;
};

} // namespace kz
