#pragma once

#include "kzDateEditTypes.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/dateedit/kzdateedit_export.h>
#include <kzDateEdit/platform/kzAbort.h> // EAbort, which a failed read throws to its caller
#include <kzDateEdit/platform/kzColor.h>
#include <kzDateEdit/platform/kzComponent.h>
#include <kzDateEdit/platform/kzEvents.h>
#include <kzDateEdit/platform/kzOwnerDraw.h>

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <cstddef>
#include <memory>
#include <optional>

class QComboBox;
class QLineEdit;

namespace kz {

class TkzDateEditLabel;
class TkzDateEditPrivate;

// A date and time entry for Japanese forms: an era box (西暦 or an era of the locale),
// year, month and day fields, an optional 午前/午後 box and hour, minute and second fields,
// each numeric field followed by its caption (年 月 日 時 分 秒).
//
// The control is built in two phases. The constructor creates no children; the first
// parent (SetParent, setParent, or a layout adopting the widget) sets the fields up, writes
// every default and empties the control. Set properties after giving it a parent.
//
// Until someone touches it, the control is one widget: it paints its fields and captions as
// their Qt widgets would paint themselves, and has no child widgets. The first touch makes
// the fields' widgets, and they stay: the focus coming to the control or a field (Tab,
// Shift+Tab, a click, setFocus, an input error), the mouse or a drag entering it, the wheel,
// a context menu, an input method's question, an accessor (YearEdit(), GengoCombo(), ...,
// YearLabel(), ...), a style sheet that reaches it, and its showing while an assistive
// technology is active. So findChild<QLineEdit *>("yearEdit") finds a field once the control
// has been touched or a field asked for; the accessors always give the live widget.
//
// The value is checked when it is read, never while the user types. A read of DateTime,
// Date or a per-field property, a Gengo write and leaving the control with ExitCheck set
// run the input check: a problem shows a message box (with DisplayError), focuses the
// offending field, sets ErrorKinds and ends the operation with the silent abort EAbort.
// Leaving the control without ExitCheck commits what its fields form, silently and with the
// fields as typed, and commits nothing while they form no value.
class KZDATEEDIT_EXPORT TkzDateEdit : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(kz::TkzDateEditStyle EditStyle READ EditStyle WRITE setEditStyle)
    Q_PROPERTY(bool EditGengo READ EditGengo WRITE setEditGengo)
    Q_PROPERTY(bool EditAmpm READ EditAmpm WRITE setEditAmpm)
    Q_PROPERTY(QString LabelYear READ LabelYear WRITE setLabelYear)
    Q_PROPERTY(QString LabelMonth READ LabelMonth WRITE setLabelMonth)
    Q_PROPERTY(QString LabelDay READ LabelDay WRITE setLabelDay)
    Q_PROPERTY(QString LabelHour READ LabelHour WRITE setLabelHour)
    Q_PROPERTY(QString LabelMinute READ LabelMinute WRITE setLabelMinute)
    Q_PROPERTY(QString LabelSecond READ LabelSecond WRITE setLabelSecond)
    Q_PROPERTY(int SpaceWidth READ SpaceWidth WRITE setSpaceWidth)
    Q_PROPERTY(kz::TkzYeardigitSet Yeardigit READ Yeardigit WRITE setYeardigit)
    Q_PROPERTY(bool AutoSelect READ AutoSelect WRITE setAutoSelect)
    Q_PROPERTY(bool AutoAdvance READ AutoAdvance WRITE setAutoAdvance)
    Q_PROPERTY(bool ShowWeekday READ ShowWeekday WRITE setShowWeekday)
    Q_PROPERTY(bool CanEmpty READ CanEmpty WRITE setCanEmpty)
    Q_PROPERTY(bool Gengo READ Gengo WRITE setGengo)
    Q_PROPERTY(bool Gannen READ Gannen WRITE setGannen)
    Q_PROPERTY(QColor DisableColor READ disableColor WRITE setDisableColor)
    Q_PROPERTY(QColor DisableFontColor READ disableFontColor WRITE setDisableFontColor)
    Q_PROPERTY(bool DropDownKey READ DropDownKey WRITE setDropDownKey)
    Q_PROPERTY(bool EnterNext READ EnterNext WRITE setEnterNext)
    Q_PROPERTY(kz::TkzUpDownKeys UpDownKeys READ UpDownKeys WRITE setUpDownKeys)
    Q_PROPERTY(bool ExitCheck READ ExitCheck WRITE setExitCheck)
    Q_PROPERTY(bool DisplayError READ DisplayError WRITE setDisplayError)
    Q_PROPERTY(QColor FocusedColor READ focusedColor WRITE setFocusedColor)
    Q_PROPERTY(QString DialogCaption READ DialogCaption WRITE setDialogCaption)
    Q_PROPERTY(bool TabStop READ TabStop WRITE setTabStop)
    Q_PROPERTY(QColor Color READ color WRITE setColor)
    Q_PROPERTY(bool ReadOnly READ ReadOnly WRITE setReadOnly)
    Q_PROPERTY(QColor ReadOnlyColor READ readOnlyColor WRITE setReadOnlyColor)
    Q_PROPERTY(double MinDate READ MinDate WRITE setMinDate)
    Q_PROPERTY(double MaxDate READ MaxDate WRITE setMaxDate)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate RESET clearMinimumDate)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate RESET clearMaximumDate)
    Q_PROPERTY(QDateTime dateTime READ dateTime WRITE setDateTime NOTIFY dateTimeChanged DESIGNABLE false)
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged DESIGNABLE false)
    Q_PROPERTY(QTime time READ time WRITE setTime NOTIFY timeChanged DESIGNABLE false)
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY dateTimeChanged USER true DESIGNABLE false)

public:
    // AOwner frees the control when it is destroyed, if nothing freed it before. The control
    // has no children until its first parent.
    explicit TkzDateEdit(QObject *AOwner = nullptr);
    // As Qt widgets are made: the control is a child of parent at once, with its fields and
    // every default, ready for its properties (new TkzDateEdit(form) needs no SetParent);
    // with a null parent, a window of its own, as ready.
    explicit TkzDateEdit(QWidget *parent);
    // A window of its own, as TkzDateEdit(static_cast<QWidget *>(nullptr)) makes it: a literal
    // nullptr is the null parent, as for Qt's widgets, not the null owner.
    explicit TkzDateEdit(std::nullptr_t)
        : TkzDateEdit(static_cast<QWidget *>(nullptr))
    {
    }
    ~TkzDateEdit() override;

    // Gives the control its parent; the first one creates the children.
    void SetParent(QWidget *AParent);

    // --- Layout (defaults: desYearMonthDay, era box on, AM/PM box off, captions 年 月 日 時 分 秒,
    // SpaceWidth 7 pixels between date and time, a negative value puts the time on a second
    // row; four-digit years). A value outside its enumeration is refused: the property keeps
    // its value and a warning says so. SpaceWidth is clamped to -4096 ... 4096 pixels, and a
    // caption is cut to its first 32 characters.
    TkzDateEditStyle EditStyle() const;
    void SetEditStyle(TkzDateEditStyle Value); // empties the control
    bool EditGengo() const;
    void SetEditGengo(bool Value); // off also turns Gengo off
    bool EditAmpm() const;
    void SetEditAmpm(bool Value);
    QString LabelYear() const;
    QString LabelMonth() const;
    QString LabelDay() const;
    QString LabelHour() const;
    QString LabelMinute() const;
    QString LabelSecond() const;
    void SetLabelYear(const QString &Value);
    void SetLabelMonth(const QString &Value);
    void SetLabelDay(const QString &Value);
    void SetLabelHour(const QString &Value);
    void SetLabelMinute(const QString &Value);
    void SetLabelSecond(const QString &Value);
    int SpaceWidth() const;
    void SetSpaceWidth(int Value);
    TkzYeardigitSet Yeardigit() const;
    void SetYeardigit(TkzYeardigitSet Value);

    // --- Behaviour (defaults: all on but ExitCheck; DialogCaption "日付時刻入力").
    // Whatever they say, Ctrl+; in any input writes today's date into the date fields the
    // layout shows, and Ctrl+: (Ctrl+Shift+;) the time now into its time fields, each as one
    // edit (edited once); a read-only or disabled control refuses them.
    bool AutoSelect() const;
    void SetAutoSelect(bool Value);
    // Typing moves through the inputs; default off, and kept from before the first parent.
    // A digit that fills a numeric field (its maximum length, or a value no further digit
    // can extend: a month 2-9, a day 4-9, an hour 3-9, or 2-9 beside the AM/PM box, a minute
    // or second 6-9) moves the focus to the next input, its text selected; so does a
    // separator ("/", "-", ".", "年", "月", their full-width forms, a space). Backspace in an
    // empty numeric field moves to the input before.
    bool AutoAdvance() const;
    void SetAutoAdvance(bool Value);
    // A caption after the day's caption shows the weekday of the date the fields form,
    // "(土)", as the user types; empty while they form none (a field empty, 2月30日), and a
    // day outside MinDate ... MaxDate has its weekday too. Red on Sundays and holidays, blue
    // on Saturdays, kept readable on the captions' background; a screen reader hears it in
    // the control's description. Only in the layouts with a day; default off, and kept from
    // before the first parent.
    bool ShowWeekday() const;
    void SetShowWeekday(bool Value);
    bool CanEmpty() const;
    void SetCanEmpty(bool Value);
    // The year is shown as an era year; also refuses years from 2088 on. Writing it runs
    // the input check.
    bool Gengo() const;
    void SetGengo(bool Value);
    // Year 1 of an era shows as 元 (元年) in the year field; default off, and kept from before
    // the first parent. Either way the year field takes 元 for year 1 while an era is
    // selected, and every read gives 1.
    bool Gannen() const;
    void SetGannen(bool Value);
    bool DropDownKey() const;
    void SetDropDownKey(bool Value);
    bool EnterNext() const;
    void SetEnterNext(bool Value);
    // What ↑ and ↓ do in a numeric field; default udkNone, and kept from before the first
    // parent. With udkStep they (and the wheel over the focused field) add or subtract one,
    // Page Up and Page Down ten in the year field, within the field's limits and without
    // wrapping; the day stays within the month the year and month fields give. An empty field
    // takes today's year, month or day, or 0 in a time field. A step changes the text as
    // typing does (OnChange, edited) and commits nothing. With udkMove ↑ goes to the input
    // before as Shift+Tab does and ↓ to the one after as Tab does, out of the control at its
    // ends. The boxes keep ↑ and ↓ for their items, and OnKeyDown sees the keys first.
    TkzUpDownKeys UpDownKeys() const;
    void SetUpDownKeys(TkzUpDownKeys Value);
    bool ExitCheck() const;
    void SetExitCheck(bool Value);
    bool DisplayError() const;
    void SetDisplayError(bool Value);
    QString DialogCaption() const;
    void SetDialogCaption(const QString &Value); // cut to its first 128 characters
    bool TabStop() const;
    // Whether the fields take part in the tab order while the control does not have the
    // focus; while it has, they always do. The control itself never takes the focus.
    void SetTabStop(bool Value);

    // --- Colours (defaults: clWhite fields, clAqua focused, clGray with clWhite text disabled).
    // Until Color is written (clWhite too) the fields show the palette's base and text, which
    // is white under a light palette. On the focus colour and on a written Color the text is
    // the palette's where it keeps a contrast of 4.5:1, else black or white.
    TColor Color() const;
    void SetColor(TColor Value);
    TColor FocusedColor() const;
    void SetFocusedColor(TColor Value);
    TColor DisableColor() const;
    void SetDisableColor(TColor Value);
    TColor DisableFontColor() const;
    void SetDisableFontColor(TColor Value);

    // --- Read-only (default off, and kept from before the first parent). The user cannot
    // change a field: typing, pasting, dropping, Delete, the wheel and the boxes' lists
    // change nothing, and a picker's calendar button is disabled. The text can still be
    // selected and copied, Tab enters and leaves, and the program reads and writes the value
    // as before. Unfocused fields show ReadOnlyColor (default clBtnFace). Until it is written
    // they show a shade of the palette's window colour that stands apart from the window and
    // from an editable field, under a light palette and a dark one (as Color follows the
    // base); the focused field keeps the focus colour, so that the keyboard's place shows.
    // Disabled colours come first.
    bool ReadOnly() const;
    void SetReadOnly(bool Value);
    TColor ReadOnlyColor() const;
    void SetReadOnlyColor(TColor Value);

    // --- The value. Reads run the input check; DateTime and Date are the same full value.
    // An empty control reads as BaseDate - 1, the day before the window.
    TDateTime DateTime();
    void SetDateTime(TDateTime Value);
    TDateTime Date();
    void SetDate(TDateTime Value);
    TDateTime BaseDate() const;

    // --- The date range (defaults FirstWindowDate and LastWindowDate of kzDateRules.h, the
    // window the control takes at all). The check refuses a date outside it as derOutOfRange, and a write outside
    // it is refused as derSetDateTimeError; the date of a value is compared, not its time of
    // day. A limit keeps its date only. A value that names no date, or one outside the window,
    // is ignored; a minimum above the maximum moves the maximum to it, and the reverse. A
    // change leaves the value as it is: a value now outside is reported at the next read.
    TDateTime MinDate() const;
    void SetMinDate(TDateTime Value);
    TDateTime MaxDate() const;
    void SetMaxDate(TDateTime Value);

    // The parts of the value as last shown; reading one runs the input check. The hour is
    // 0-11 with EditAmpm.
    QString GengoStr();
    QString GengoYearStr();
    QString YearStr();
    QString MonthStr();
    QString DayStr();
    QString AmpmStr();
    QString HourStr();
    QString MinuteStr();
    QString SecondStr();
    int GengoYear();
    int Year();
    int Month();
    int Day();
    int Hour();
    int Minute();
    int Second();

    // All eight inputs have empty texts (no check runs).
    bool IsEmpty() const;
    // Clears every field and the value.
    void SetEditEmpty();
    TkzDateEditErrors ErrorKinds() const;
    // One of the inputs has the focus.
    bool Focused() const;

    // Whole years and months from Date1 to Date2 (see kzAge.h).
    bool GetAge(TDateTime Date1, TDateTime Date2, int AgeType, int &gAge, int &gMonth) const;

    // The children; null until the first parent. Asking for one makes the control real (see
    // above); an input that the layout hides, and a caption's widget, are made when first
    // asked for.
    QComboBox *GengoCombo() const;
    QComboBox *AmpmCombo() const;
    QLineEdit *YearEdit() const;
    QLineEdit *MonthEdit() const;
    QLineEdit *DayEdit() const;
    QLineEdit *HourEdit() const;
    QLineEdit *MinuteEdit() const;
    QLineEdit *SecondEdit() const;
    TkzDateEditLabel *YearLabel() const;
    TkzDateEditLabel *MonthLabel() const;
    TkzDateEditLabel *DayLabel() const;
    TkzDateEditLabel *HourLabel() const;
    TkzDateEditLabel *MinuteLabel() const;
    TkzDateEditLabel *SecondLabel() const;

    // --- The value, Qt's way: what the fields show now, checked as a read checks it, but
    // with no message box, no focus change, no exception and no change to any field. An
    // invalid value when the control is empty or its fields form no valid date-time. A layout
    // without a date gives the time on 30 December 1899, the day of TDateTime 0.
    QDateTime dateTime() const;
    QDate date() const; // invalid in a layout without a date
    QTime time() const; // invalid in a layout without a time
    // The error kinds that a read would find now; none for a valid or allowed-empty control.
    TkzDateEditErrors validate() const;
    // Whether a read would take what the fields show now, as QLineEdit::hasAcceptableInput
    // tells of its validator: a valid value within the date range, or an empty control that
    // may be empty. Silent as validate().
    bool hasAcceptableInput() const;
    // An invalid value empties the control. A value outside the window, with Gengo
    // one from 2088 on, or one whose date lies outside MinDate ... MaxDate, is refused, as
    // SetDateTime refuses what it cannot show, but without a message box: ErrorKinds becomes
    // derSetDateTimeError and the control keeps its value.
    void setDateTime(const QDateTime &dateTime);
    // Keeps the time of day of the value (midnight for an empty control).
    void setDate(const QDate &date);
    // Keeps the date of the value (30 December 1899 for an empty control).
    void setTime(const QTime &time);
    // The date range, as QDateTimeEdit has it: an invalid date or one outside the window is
    // ignored, setDateRange ignores both when one is; clearing a limit gives back its default.
    QDate minimumDate() const;
    void setMinimumDate(const QDate &min);
    void clearMinimumDate();
    QDate maximumDate() const;
    void setMaximumDate(const QDate &max);
    void clearMaximumDate();
    void setDateRange(const QDate &min, const QDate &max);
    // The value as the layout holds it, for QDataWidgetMapper and item delegates, which read
    // and write the USER property: a QDate without time fields, a QTime without date fields,
    // else a QDateTime; an invalid QVariant when dateTime() is invalid. setValue takes a
    // QDate, QTime or QDateTime, or an ISO 8601 text of one as a model may hold it
    // ("2025-12-31", "10:00:00", "2025-12-31T10:00:00.000"); anything else empties the
    // control. dateTimeChanged tells its changes.
    QVariant value() const;
    void setValue(const QVariant &value);

    // --- The Qt interface. A writer for every published property, named as uic writes it,
    // does what the property's Set writer does; the colours are QColor too. setGengo alone
    // never reports: it shows the value in the new way when the fields hold a valid one,
    // and else leaves them as they are, so that a form loads whatever its fields hold.
    void setEditStyle(TkzDateEditStyle Value);
    void setEditGengo(bool Value);
    void setEditAmpm(bool Value);
    void setLabelYear(const QString &Value);
    void setLabelMonth(const QString &Value);
    void setLabelDay(const QString &Value);
    void setLabelHour(const QString &Value);
    void setLabelMinute(const QString &Value);
    void setLabelSecond(const QString &Value);
    void setSpaceWidth(int Value);
    void setYeardigit(TkzYeardigitSet Value);
    void setAutoSelect(bool Value);
    void setAutoAdvance(bool Value);
    void setShowWeekday(bool Value);
    void setCanEmpty(bool Value);
    void setGengo(bool Value);
    void setGannen(bool Value);
    QColor disableColor() const;
    void setDisableColor(const QColor &Value);
    QColor disableFontColor() const;
    void setDisableFontColor(const QColor &Value);
    void setDropDownKey(bool Value);
    void setEnterNext(bool Value);
    void setUpDownKeys(TkzUpDownKeys Value);
    void setExitCheck(bool Value);
    void setDisplayError(bool Value);
    QColor focusedColor() const;
    void setFocusedColor(const QColor &Value);
    void setDialogCaption(const QString &Value);
    void setTabStop(bool Value);
    QColor color() const;
    void setColor(const QColor &Value);
    bool isReadOnly() const;
    void setReadOnly(bool Value);
    // The colour the unfocused read-only fields show: a shade of the palette's window colour
    // until written.
    QColor readOnlyColor() const;
    void setReadOnlyColor(const QColor &Value);
    void setMinDate(TDateTime Value);
    void setMaxDate(TDateTime Value);

    // The size the fields need, which the control is fixed to: what Qt layouts give it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Form reading and design state, which some operations are guarded by.
    TComponentState ComponentState() const;
    void SetComponentState(TComponentState State);

    // The date edit's own events; Sender is the child in which the event happened.
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyDown;
    TNotifyEvent OnChange;
    TNotifyEvent OnClick;
    // The focus enters or leaves the control as a whole; Sender is the control.
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

public Q_SLOTS:
    // Empties the control as SetEditEmpty does; dateTimeChanged tells it once.
    void clear();

Q_SIGNALS:
    // The committed value changed: by a write, a check that committed another value, a day
    // chosen in the pop-up, the focus leaving the control with another value typed, or the
    // control emptied (then an invalid QDateTime).
    void dateTimeChanged(const QDateTime &dateTime);
    // The date, and the time, of the committed value changed, as date() and time() give them:
    // an invalid one when the control was emptied; none of a part the layout does not have.
    void dateChanged(const QDate &date);
    void timeChanged(const QTime &time);
    // The user changed a field (typing, pasting, choosing from a list, clearing a box).
    void edited();
    // The focus left the control as a whole, after its exit check.
    void editingFinished();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void changeEvent(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Sets the fields up for their first layout and writes the defaults, at the first parent.
    virtual void SetUpFields();
    // Makes the widgets of the inputs in use, as the control becomes real at its first touch.
    virtual void CreateFieldWidgets();
    // Makes the control real, as its first touch does: its inputs get their widgets.
    void MakeReal();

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

    // MinDate or MaxDate changed.
    virtual void DateRangeChanged();

    // Emit dateChanged, edited and editingFinished: a control made of date edits hears of
    // them here, without a connection of its own. Each may delete the control.
    virtual void DoDateChanged(const QDate &Date);
    virtual void DoEdited();
    virtual void DoEditingFinished();

    // The name a screen reader gives the control and its inputs after it ("生年月日 年"),
    // worked out when asked: AccessibleControlName's.
    virtual QString SpokenName() const;

    // A day that the input check refuses as closed (derClosedDay), with the name its message
    // gives it (empty for none); none for a day it takes. The date edit refuses no day.
    virtual std::optional<QString> ClosedDayName(QDate Date) const;

    // A problem that a control made of date edits finds beyond this one's own check, reported
    // as the check reports its own: ErrorKinds becomes Kinds, the message box (with
    // DisplayError and DialogCaption), the focus to the first input, and EAbort.
    [[noreturn]] void ReportInputError(TkzDateEditErrors Kinds, const QString &Message);
    // An input check's message box is open, or its field is taking the focus back: while it
    // is, no exit check runs.
    static bool InputErrorActive();

private:
    Q_DECLARE_PRIVATE_D(d, TkzDateEdit)

    std::unique_ptr<TkzDateEditPrivate> const d;
};

// A control's name as Qt's accessibility names a widget: its accessible name, or else the
// text of a label whose buddy it is, without the mnemonic's ampersand; empty for neither.
// A date edit's inputs are named after it ("生年月日 年").
KZDATEEDIT_EXPORT QString AccessibleControlName(const QWidget *control);

} // namespace kz
