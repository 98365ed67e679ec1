#pragma once

#include "kzDateEditTypes.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/dateedit/kzdateedit_export.h>
#include <kzDateEdit/platform/kzAbort.h> // EAbort, which a failed read throws to its caller
#include <kzDateEdit/platform/kzColor.h>
#include <kzDateEdit/platform/kzComponent.h>
#include <kzDateEdit/platform/kzEvents.h>
#include <kzDateEdit/platform/kzOwnerDraw.h>

#include <QString>
#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPainter;

namespace kz {

class TkzDateEditInput;
class TkzDateEditLabel;
struct TkzDateEditFieldSet;

// A date and time entry for Japanese forms: an era box (西暦 or an era of the locale),
// year, month and day fields, an optional 午前/午後 box and hour, minute and second fields,
// each numeric field followed by its caption (年 月 日 時 分 秒).
//
// The control is built in two phases. The constructor creates no children; the first
// parent (SetParent, setParent, or a layout adopting the widget) creates them, writes every
// default and empties the control. Set properties after giving it a parent.
//
// The value is checked when it is read, never while the user types. A read of DateTime,
// Date or a per-field property, a Gengo write and leaving the control with ExitCheck set
// run the input check: a problem shows a message box (with DisplayError), focuses the
// offending field, sets ErrorKinds and ends the operation with the silent abort EAbort.
class KZDATEEDIT_EXPORT TkzDateEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(kz::TkzDateEditStyle EditStyle READ EditStyle WRITE SetEditStyle)
    Q_PROPERTY(bool EditGengo READ EditGengo WRITE SetEditGengo)
    Q_PROPERTY(bool EditAmpm READ EditAmpm WRITE SetEditAmpm)
    Q_PROPERTY(QString LabelYear READ LabelYear WRITE SetLabelYear)
    Q_PROPERTY(QString LabelMonth READ LabelMonth WRITE SetLabelMonth)
    Q_PROPERTY(QString LabelDay READ LabelDay WRITE SetLabelDay)
    Q_PROPERTY(QString LabelHour READ LabelHour WRITE SetLabelHour)
    Q_PROPERTY(QString LabelMinute READ LabelMinute WRITE SetLabelMinute)
    Q_PROPERTY(QString LabelSecond READ LabelSecond WRITE SetLabelSecond)
    Q_PROPERTY(int SpaceWidth READ SpaceWidth WRITE SetSpaceWidth)
    Q_PROPERTY(kz::TkzYeardigitSet Yeardigit READ Yeardigit WRITE SetYeardigit)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE SetAutoSelect)
    Q_PROPERTY(bool CanEmpty READ CanEmpty WRITE SetCanEmpty)
    Q_PROPERTY(bool Gengo READ Gengo WRITE SetGengo)
    Q_PROPERTY(int DisableColor READ DisableColor WRITE SetDisableColor)
    Q_PROPERTY(int DisableFontColor READ DisableFontColor WRITE SetDisableFontColor)
    Q_PROPERTY(bool DropDownKey READ DropDownKey WRITE SetDropDownKey)
    Q_PROPERTY(bool EnterNext READ EnterNext WRITE SetEnterNext)
    Q_PROPERTY(bool ExitCheck READ ExitCheck WRITE SetExitCheck)
    Q_PROPERTY(bool DisplayError READ DisplayError WRITE SetDisplayError)
    Q_PROPERTY(int FocusedColor READ FocusedColor WRITE SetFocusedColor)
    Q_PROPERTY(QString DialogCaption READ DialogCaption WRITE SetDialogCaption)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(int Color READ Color WRITE SetColor)

public:
    // AOwner frees the control when it is destroyed, if nothing freed it before.
    explicit TkzDateEdit(QObject *AOwner = nullptr);
    ~TkzDateEdit() override;

    // Gives the control its parent; the first one creates the children.
    void SetParent(QWidget *AParent);

    // --- Layout (defaults: desYearMonthDay, era box on, AM/PM box off, captions 年 月 日 時 分 秒,
    // SpaceWidth 7 pixels between date and time, a negative value puts the time on a second
    // row; four-digit years).
    TkzDateEditStyle EditStyle() const { return FEditStyle; }
    void SetEditStyle(TkzDateEditStyle Value); // empties the control
    bool EditGengo() const { return FEditGengo; }
    void SetEditGengo(bool Value); // off also turns Gengo off
    bool EditAmpm() const { return FEditAmpm; }
    void SetEditAmpm(bool Value);
    QString LabelYear() const { return FLabelYear; }
    QString LabelMonth() const { return FLabelMonth; }
    QString LabelDay() const { return FLabelDay; }
    QString LabelHour() const { return FLabelHour; }
    QString LabelMinute() const { return FLabelMinute; }
    QString LabelSecond() const { return FLabelSecond; }
    void SetLabelYear(const QString &Value) { SetLabel(1, Value); }
    void SetLabelMonth(const QString &Value) { SetLabel(2, Value); }
    void SetLabelDay(const QString &Value) { SetLabel(3, Value); }
    void SetLabelHour(const QString &Value) { SetLabel(4, Value); }
    void SetLabelMinute(const QString &Value) { SetLabel(5, Value); }
    void SetLabelSecond(const QString &Value) { SetLabel(6, Value); }
    int SpaceWidth() const { return FSpaceWidth; }
    void SetSpaceWidth(int Value);
    TkzYeardigitSet Yeardigit() const { return FYeardigit; }
    void SetYeardigit(TkzYeardigitSet Value);

    // --- Behaviour (defaults: all on but ExitCheck; DialogCaption "日付時刻入力").
    bool AutoSelect() const { return FAutoSelect; }
    void SetAutoSelect(bool Value) { FAutoSelect = Value; }
    bool CanEmpty() const { return FCanEmpty; }
    void SetCanEmpty(bool Value) { FCanEmpty = Value; }
    // The year is shown as an era year; also refuses years from 2088 on. Writing it runs
    // the input check.
    bool Gengo() const { return FGengo; }
    void SetGengo(bool Value);
    bool DropDownKey() const { return FDropDownKey; }
    void SetDropDownKey(bool Value) { FDropDownKey = Value; }
    bool EnterNext() const { return FEnterNext; }
    void SetEnterNext(bool Value) { FEnterNext = Value; }
    bool ExitCheck() const { return FExitCheck; }
    void SetExitCheck(bool Value) { FExitCheck = Value; }
    bool DisplayError() const { return FDisplayError; }
    void SetDisplayError(bool Value) { FDisplayError = Value; }
    QString DialogCaption() const { return FDialogCaption; }
    void SetDialogCaption(const QString &Value) { FDialogCaption = Value; }
    bool TabStop() const { return FTabStop; }
    // Whether the fields take part in the tab order while the control does not have the
    // focus; while it has, they always do. The control itself never takes the focus.
    void SetTabStop(bool Value);

    // --- Colours (defaults: clWhite fields, clAqua focused, clGray with clWhite text disabled).
    TColor Color() const { return FColor; }
    void SetColor(TColor Value);
    TColor FocusedColor() const { return FFocusedColor; }
    void SetFocusedColor(TColor Value) { FFocusedColor = Value; }
    TColor DisableColor() const { return FDisableColor; }
    void SetDisableColor(TColor Value);
    TColor DisableFontColor() const { return FDisableFontColor; }
    void SetDisableFontColor(TColor Value);

    // --- The value. Reads run the input check; DateTime and Date are the same full value.
    // An empty control reads as BaseDate - 1 (31 December 1872).
    TDateTime DateTime();
    void SetDateTime(TDateTime Value);
    TDateTime Date() { return DateTime(); }
    void SetDate(TDateTime Value) { SetDateTime(Value); }
    TDateTime BaseDate() const { return FBaseDate; }

    // The parts of the value as last shown; reading one runs the input check. The hour is
    // 0-11 with EditAmpm.
    QString GengoStr() { return GetStr(0); }
    QString GengoYearStr() { return GetStr(1); }
    QString YearStr() { return GetStr(2); }
    QString MonthStr() { return GetStr(3); }
    QString DayStr() { return GetStr(4); }
    QString AmpmStr() { return GetStr(5); }
    QString HourStr() { return GetStr(6); }
    QString MinuteStr() { return GetStr(7); }
    QString SecondStr() { return GetStr(8); }
    int GengoYear() { return GetInt(1); }
    int Year() { return GetInt(2); }
    int Month() { return GetInt(3); }
    int Day() { return GetInt(4); }
    int Hour() { return GetInt(5); }
    int Minute() { return GetInt(6); }
    int Second() { return GetInt(7); }

    // All eight inputs have empty texts (no check runs).
    bool IsEmpty() const;
    // Clears every field and the value.
    void SetEditEmpty();
    TkzDateEditErrors ErrorKinds() const { return FErrorKinds; }
    // One of the inputs has the focus.
    bool Focused() const { return FFocused; }

    // Whole years and months from Date1 to Date2 (see kzAge.h).
    bool GetAge(TDateTime Date1, TDateTime Date2, int AgeType, int &gAge, int &gMonth) const;

    // The children; null until the first parent.
    QComboBox *GengoCombo() const { return FGengoCombo; }
    QComboBox *AmpmCombo() const { return FAmpmCombo; }
    QLineEdit *YearEdit() const { return FYearEdit; }
    QLineEdit *MonthEdit() const { return FMonthEdit; }
    QLineEdit *DayEdit() const { return FDayEdit; }
    QLineEdit *HourEdit() const { return FHourEdit; }
    QLineEdit *MinuteEdit() const { return FMinuteEdit; }
    QLineEdit *SecondEdit() const { return FSecondEdit; }
    TkzDateEditLabel *YearLabel() const { return FYearLabel; }
    TkzDateEditLabel *MonthLabel() const { return FMonthLabel; }
    TkzDateEditLabel *DayLabel() const { return FDayLabel; }
    TkzDateEditLabel *HourLabel() const { return FHourLabel; }
    TkzDateEditLabel *MinuteLabel() const { return FMinuteLabel; }
    TkzDateEditLabel *SecondLabel() const { return FSecondLabel; }

    // Form reading and design state, which some operations are guarded by.
    TComponentState ComponentState() const { return FComponentState; }
    void SetComponentState(TComponentState State) { FComponentState = State; }

    // The date edit's own events; Sender is the child in which the event happened.
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;
    TNotifyEvent OnChange;
    TNotifyEvent OnClick;
    // The focus enters or leaves the control as a whole; Sender is the control.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void changeEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;

    // Creates the children and writes the defaults, at the first parent.
    virtual void CreateChildren();

    // The handlers of every input's events. Key is the typed character (QChar() swallows
    // it); a key-down Key is a virtual key code (0 swallows it).
    virtual void FieldKeyPress(QObject *Sender, QChar &Key);
    virtual void FieldKeyDown(QObject *Sender, quint16 &Key, TShiftState Shift);
    virtual void FieldChange(QObject *Sender);
    virtual void FieldClick(QObject *Sender);
    virtual void FieldEnter(QObject *Sender);

    // The focus left the control as a whole: fires OnExit, then runs the input check when
    // ExitCheck is set.
    virtual void DoExit();

private:
    void SetupCombo(QComboBox *Combo);
    void SetupMemo(QLineEdit *Field);
    void SetupLabel(TkzDateEditLabel *Label, const QString &Caption);
    void ArrangeControls(bool ClearFirst);
    void PlaceControl(QWidget *Control, int Top, int Height, bool Shown);
    TkzDateEditLabel *labelOf(const QLineEdit *Field) const;
    void SetLabel(int Index, const QString &Value);

    bool CheckDateTime();
    [[noreturn]] void InputError(const QString &Message, const TkzDateEditInput *Input);
    void FocusField(const TkzDateEditInput *Input);
    void DisplayDateTime();
    void DisplayDatePart();
    void DisplayTimePart();
    QString GetStr(int Index);
    int GetInt(int Index);

    bool HasChildren() const { return FGengoCombo != nullptr; }
    std::array<QWidget *, 8> Inputs() const;
    void FieldExit(QObject *Sender);
    void ComboDropDown(QObject *Sender);
    void ApplyEnabledColors();
    void ComboDrawItem(QPainter &Canvas, QComboBox *Control, int Index, QRect Rect, TOwnerDrawState State);
    void FocusChanged(QWidget *Old, QWidget *Now);
    void LeaveWhenDisabled();
    bool FieldKeyEvent(QObject *Field, QKeyEvent *Event);

    friend class TkzDateEditComboDelegate;
    friend class TkzDateEditComboPainter;

    // An input check's message box is open, or its field is taking the focus back.
    static inline bool s_inputErrorActive = false;

    TDateTime FDateTime = 0;
    TDateTime FDate = 0;
    bool FGengo = false;
    TDateTime FBaseDate = 0;
    bool FCanEmpty = false;
    bool FIsEmpty = false;
    bool FAutoSelect = true;
    QString FGengoStr;
    int FGengoYear = 0;
    QString FGengoYearStr;
    QString FAmpmStr;
    int FYear = 0, FMonth = 0, FDay = 0, FHour = 0, FMinute = 0, FSecond = 0;
    QString FYearStr, FMonthStr, FDayStr, FHourStr, FMinuteStr, FSecondStr;
    TkzYeardigitSet FYeardigit = yddigit2;
    TColor FFocusedColor = clBlack;
    TColor FDisableFontColor = clBlack;
    TColor FDisableColor = clBlack;
    QLineEdit *FYearEdit = nullptr, *FMonthEdit = nullptr, *FDayEdit = nullptr;
    QLineEdit *FHourEdit = nullptr, *FMinuteEdit = nullptr, *FSecondEdit = nullptr;
    TkzDateEditLabel *FYearLabel = nullptr, *FMonthLabel = nullptr, *FDayLabel = nullptr;
    TkzDateEditLabel *FHourLabel = nullptr, *FMinuteLabel = nullptr, *FSecondLabel = nullptr;
    QString FLabelYear, FLabelMonth, FLabelDay, FLabelHour, FLabelMinute, FLabelSecond;
    int FSpaceWidth = 0;
    QComboBox *FGengoCombo = nullptr;
    QComboBox *FAmpmCombo = nullptr;
    bool FEditGengo = false;
    bool FEditAmpm = false;
    bool FEnterNext = false;
    bool FExitCheck = false;
    bool FDisplayError = false;
    bool FDropDownKey = false;
    QString FDialogCaption;
    TkzDateEditStyle FEditStyle = desYearMonthDayHMS;
    bool FTabStop = false;
    TColor FColor = clBlack;
    TkzDateEditErrors FErrorKinds;
    bool FFocused = false;
    TComponentState FComponentState;
    int SingleHeight = 0; // height of one row of fields
    bool fgTabStop = false; // TabStop as it was when a field received the focus
    bool FFocusInside = false; // the focus is in one of the inputs, or was when the window lost it
    std::unique_ptr<TkzDateEditFieldSet> FFields;
};

} // namespace kz
