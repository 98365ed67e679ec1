#pragma once

#include "kzDateEdit.h"
#include "kzDateEditCheck_p.h"
#include "kzDateEditConversion_p.h"
#include "kzDateEditField_p.h"
#include "kzDateEditFocusTracker_p.h"
#include "kzDateEditLayout_p.h"
#include "kzDateEditPainter_p.h"

#include <QDateTime>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QPointer>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

class QKeyEvent;
class QWheelEvent;

namespace kz {

// "kz.dateedit.value": a debug line for each display of the value and each input check, to
// follow how a value walks through the control; off unless QT_LOGGING_RULES turns it on
// ("kz.dateedit.value.debug=true").
Q_DECLARE_LOGGING_CATEGORY(lcValue)

// The longest caption and message-box caption kept: what a form can show.
inline constexpr qsizetype maxCaptionLength = 32;
inline constexpr qsizetype maxDialogCaptionLength = 128;
// The widest gap between the date and the time, either way.
inline constexpr int maxSpaceWidth = 4096;

// The first characters of a text, at most length of them, never half a surrogate pair.
QString cutText(const QString &text, qsizetype length);

// Whether a value is a member of its enumeration; a property writer given any other keeps
// its value, and says so.
template <typename Enum>
bool isMember(Enum value, const char *writer)
{
    if (QMetaEnum::fromType<Enum>().valueToKey(static_cast<int>(value)))
        return true;
    qWarning("kz::TkzDateEdit::%s: %d is no value of the property, which keeps its value", writer,
             static_cast<int>(value));
    return false;
}

// The parts of the committed value as last shown, which the part readers (YearStr(), Year(),
// ...) give: the texts and numbers of the fields, and the era year.
struct TkzShownParts
{
    std::array<QString, fieldCount> texts;
    std::array<int, fieldCount> numbers{};
    int eraYear = 0;
    QString eraYearText;
};

// The life of a date edit: made by its owner, with no fields; given its first parent, with
// fields the control paints; touched, with the fields' widgets. It never goes back.
enum class TkzStage : quint8 { Owned, Painted, Real };

// The state of a date edit: the control's settings, its field table and the parts with one
// job each, which share them.
class TkzDateEditPrivate
{
public:
    explicit TkzDateEditPrivate(TkzDateEdit *q)
        : q(q)
        , Fields(makeFields(this, std::make_integer_sequence<int, fieldCount>()))
        , Layout(*this)
        , Painter(*this)
        , Focus(*this)
        , Check(*this)
    {
    }

    static TkzDateEditPrivate *get(TkzDateEdit *edit) { return edit->d_func(); }
    static const TkzDateEditPrivate *get(const TkzDateEdit *edit) { return edit->d_func(); }
    QString SpokenName() const { return q->SpokenName(); }

    TkzDateEdit *const q;

    TkzDateEditField &operator[](TkzFieldId id) { return Fields[id]; }
    const TkzDateEditField &operator[](TkzFieldId id) const { return Fields[id]; }
    // The field whose input is Widget, or nullptr for any other object.
    TkzDateEditField *FieldOf(const QObject *Widget)
    {
        const auto field = std::find_if(Fields.begin(), Fields.end(),
                                        [Widget](const TkzDateEditField &f) { return f.ExistingWidget() == Widget; });
        return field != Fields.end() ? &*field : nullptr;
    }
    // The digits a numeric field takes: four in the year field with Yeardigit 4, else two.
    int Digits(TkzFieldId id) const { return id == fiYear && FYeardigit == yddigit4 ? 4 : 2; }
    // The control's exit (OnExit and the exit check), protected for its subclasses: the
    // parts reach it through here.
    void DoExit() { q->DoExit(); }
    void DoEditingFinished() { q->DoEditingFinished(); }

    std::array<TkzDateEditField, fieldCount> Fields;
    TkzDateEditLayout Layout;
    TkzDateEditPainter Painter;
    TkzDateEditFocusTracker Focus;
    TkzDateEditCheck Check;
    // Where the control is in its life: it has fields from its first parent on, painted by
    // the control until its first touch makes their widgets.
    TkzStage Stage = TkzStage::Owned;
    bool HasFields() const { return Stage != TkzStage::Owned; }
    bool IsReal() const { return Stage == TkzStage::Real; }
    bool Forwarding = false;       // an event is on its way to an input
    QPointer<QWidget> MouseTarget; // the input a press on the untouched control went on to

    // Until the first parent the properties that it writes (SetUpFields) read as the owner
    // made them: zero, false and empty. Their defaults are written there only.
    TDateTime FDateTime = 0;
    TDateTime FBaseDate = 0;
    bool FGengo = false;
    bool FCanEmpty = false;
    TkzYeardigitSet FYeardigit{};
    TColor FFocusedColor{};
    TColor FDisableFontColor{};
    TColor FDisableColor{};
    int FSpaceWidth = 0;
    bool FEditGengo = false;
    bool FEditAmpm = false;
    bool FEnterNext = false;
    bool FExitCheck = false;
    bool FDisplayError = false;
    bool FDropDownKey = false;
    QString FDialogCaption;
    TkzDateEditStyle FEditStyle{};
    bool FTabStop = false;
    TColor FColor{};

    // The properties the first parent leaves as they are, at their defaults.
    bool FGannen = false;
    bool FAutoSelect = true;
    bool FAutoAdvance = false;
    bool FShowWeekday = false;
    TkzUpDownKeys FUpDownKeys = udkNone;

    TkzShownParts Shown;
    int WheelRemainder = 0; // of a wheel's turn, in eighths of a degree, not yet a step
    bool FReadOnly = false;
    TColor FReadOnlyColor = clBtnFace;
    TkzDateEditErrors FErrorKinds;
    bool FFocused = false;
    TComponentState FComponentState;
    const QEvent *KeyLeftByInput = nullptr; // a key that an input has had, on its way up to the control
    std::pair<QDate, QTime> NotifiedDateTime; // the value dateTimeChanged last told of
    QDate NotifiedDate;          // ... dateChanged
    QTime NotifiedTime;          // ... timeChanged
    bool ShowMidnight = false;   // a Qt write: midnight shows as 0:00:00 in every layout
    bool EraFromYear = false;    // the era box shows the era a short year in its blank reads in
    DateRange Range; // MinDate ... MaxDate

    // --- The value and the field table (kzDateEditCheck.cpp, kzDateEditDisplay.cpp,
    // kzDateEditRange.cpp, kzDateEditValue.cpp, kzDateEditPaste.cpp, kzDateEditStep.cpp).
    // The settings the conversion between the value and the field texts follows, and what
    // the fields hold for it.
    TkzConversionSettings ConversionSettings() const;
    TkzFieldInput FieldInput() const;
    // What the fields form, as the input check reads them.
    // A day the control refuses as closed is an error of its own.
    TkzFieldReading ReadFields() const;
    // The date of the value lies in MinDate ... MaxDate.
    bool InDateRange(TDateTime Value) const;
    // What the check says of a date outside the range, the limits written as the fields
    // write dates.
    QString DateRangeMessage() const;
    // A date as the check's messages write it: 令和6年5月3日 with Gengo, 2024年5月3日 without.
    QString WrittenDate(const QDate &Date) const;
    // What the check says of a closed day it refuses.
    QString ClosedDayMessage(const QDate &Date) const;
    // The value shown in the fields; each part that its conversion refuses stops silently.
    void DisplayDateTime();
    void DisplayDatePart();
    void DisplayTimePart();
    void ClearFields();
    // A blank era box shows the era a short year typed reads in, until the year grows longer.
    void ShowShortYearsEra();
    // Tells dateTimeChanged when the committed value differs from the one last told.
    void NotifyValue();
    // The value the Qt interface reads, none while the fields hold no valid one; and its
    // writing of a date and a time of day.
    std::optional<TDateTime> QtValue() const;
    void SetQtValue(QDate date, QTime time);
    // Runs the input check for the read of a part of the value; true when there is none.
    bool NoPartToRead();
    // The year field while the era box shows an era: 元 (year 1) gets in, whichever way it comes.
    bool TakesGannen(const QLineEdit *Field) const;
    // A whole date and time pasted or dropped into a numeric field.
    bool SpreadDateTime(QStringView Text);
    // Writes the parts into the inputs the layout shows, as one edit: edited once.
    void WriteShownInputs(const TkzFieldTexts &Shown);
    // Ctrl+; writes today's date, Ctrl+: the time now (kzDateEditClockKeys.cpp); true when
    // the key is one of them, taken or refused.
    bool ClockKey(const QKeyEvent *Event);
    // ↑, ↓, Page Up and Page Down in a numeric field as UpDownKeys asks, and the wheel over
    // the focused one; true when the control took them.
    bool UpDownKeyDown(QObject *Sender, quint16 Key, TShiftState Shift);
    bool WheelStep(QObject *Watched, QWheelEvent *Event);
    // The one place where a step changes a field's text.
    void StepField(TkzDateEditField &Field, int Steps);

    // --- The first touch (kzDateEditTouch.cpp, kzDateEdit.cpp): the control becomes real,
    // and a newly made input's widget, or a caption's, is wired into it.
    void MakeReal();
    bool TouchedBy(QEvent *Event);
    bool ForwardToInput(QEvent *Event, QWidget *Input);
    void SetupField(TkzDateEditField &Field);
    void SetupCaption(TkzDateEditField &Field);
    // ReadOnly on an input's widget (kzDateEditReadOnly.cpp).
    void ApplyReadOnly(TkzDateEditField &Field);

    // --- Keys (kzDateEditEvents.cpp).
    bool FieldKeyEvent(QObject *Field, QKeyEvent *Event);
    bool TypeDigitIntoYear(QObject *Field, QKeyEvent *Event);
    bool InputKeyEvent(QObject *Input, QKeyEvent *Event);

    // --- Typing through the inputs (kzDateEditAdvance.cpp), with AutoAdvance. Each takes
    // the key in a numeric field and says whether it did.
    bool AdvanceOnDigit(QLineEdit *Field, QKeyEvent *Key, QChar Digit);
    bool AdvanceOnSeparator(QLineEdit *Field, QChar Typed);
    bool BackOnBackspace(QLineEdit *Field, QChar Typed);
    void FocusNeighbour(QLineEdit *From, int Direction);
    QPointer<QLineEdit> AdvancedTo; // the field a digit's filling moved to, until it takes a key
    bool PassKeyToInput(QKeyEvent *Event);

    // --- The weekday caption after the day's caption, with ShowWeekday (kzDateEditWeekday.cpp):
    // the control paints it, before and after its first touch.
    QRect WeekdayRect;   // where the layout put it; empty while the layout shows none
    QString WeekdayText; // "(土)"; empty while the fields form no date
    std::optional<QColor> WeekdayInk; // red or blue; none on the other days
    // Puts the caption at TopLeft where the layout shows a day, and gives the width it takes.
    int PlaceWeekday(QPoint TopLeft);
    // The caption follows what the fields show now.
    void ShowFieldsWeekday();
    void PaintWeekday(QPainter &Painter, const QRect &Exposed) const;

    // --- Accessibility (kzDateEditAccessible.cpp).
    void NotifyDescription();
    void NotifyInputName(const TkzDateEditField &Field);

private:
    template <int... ids>
    static std::array<TkzDateEditField, fieldCount> makeFields(TkzDateEditPrivate *control,
                                                               std::integer_sequence<int, ids...>)
    {
        return {TkzDateEditField(control, static_cast<TkzFieldId>(ids))...};
    }
};

} // namespace kz
