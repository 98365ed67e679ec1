#include "kzDateEditPicker.h"

#include "kzDateEditCalendar.h"
#include "kzDateEditPickerButton_p.h"
#include "kzDateEditPicker_p.h"
#include "kzDateEditPopup_p.h"
#include "kzDateEditSurroundingFont_p.h"

#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/platform/kzAbort.h>

#include <QApplication>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QToolButton>

namespace kz {

TkzDateEditPicker::TkzDateEditPicker(QObject *AOwner)
    : TkzDateEdit(AOwner)
    , d(std::make_unique<TkzDateEditPickerPrivate>())
{
}

// The base constructor cannot create the picker's children, so the parent comes after it.
TkzDateEditPicker::TkzDateEditPicker(QWidget *parent)
    : TkzDateEdit(static_cast<QObject *>(nullptr))
    , d(std::make_unique<TkzDateEditPickerPrivate>())
{
    d->FButtonInside = true;
    if (parent)
        setParent(parent);
    else
        SetUpFields(); // a window of its own
}

// The pop-up goes first; the calendar button goes with the other owned children.
TkzDateEditPicker::~TkzDateEditPicker()
{
    delete std::exchange(d->FPopup, nullptr);
    delete d->FbtnCalendarIcon;
}

// The larger font comes first, so that the fields are laid out once, in it.
void TkzDateEditPicker::SetUpFields()
{
    FollowSurroundingFont();
    if (d->FButtonInside)
        setContentsMargins(0, 0, calendarButtonWidth, 0); // the fields leave the button its room
    TkzDateEdit::SetUpFields();

    // A button outside the picker is no part of what the picker paints: it is made at once.
    if (!d->FButtonInside)
        CreateCalendarButton();
    SetDateTime(Now());
}

// Inside the picker, the button is painted until the picker becomes real.
void TkzDateEditPicker::CreateFieldWidgets()
{
    TkzDateEdit::CreateFieldWidgets();
    if (d->FButtonInside)
        CreateCalendarButton();
}

void TkzDateEditPicker::CreateCalendarButton()
{
    auto *button = new TkzDateEditPickerButton(d->FButtonInside ? static_cast<QWidget *>(this) : parentWidget());
    d->FbtnCalendarIcon = button;
    button->installEventFilter(this);
    connect(button, &QObject::destroyed, this, [this] { d->FbtnCalendarIcon = nullptr; });
    connect(button, &QToolButton::clicked, this, [this, button] {
        if (!button->ClickedByMouse())
            RunAbortable([this] { CalendarIconMouseDown(); });
    });
    PlaceCalendarButton();
    EnableCalendarButton();
    if (d->FButtonInside)
        button->show(); // the picker may be shown already
}

QToolButton *TkzDateEditPicker::CalendarButton() const
{
    const_cast<TkzDateEditPicker *>(this)->MakeReal();
    return d->FbtnCalendarIcon;
}

void TkzDateEditPicker::PlaceCalendarButton()
{
    if (d->FbtnCalendarIcon)
        d->FbtnCalendarIcon->setGeometry(CalendarButtonGeometry());
}

// In the picker's coordinates when the button is inside it, else in its parent's.
QRect TkzDateEditPicker::CalendarButtonGeometry() const
{
    if (d->FButtonInside)
        return {width() - calendarButtonWidth, 0, calendarButtonWidth, height()};
    return {x() + width(), y() - 1, calendarButtonWidth, height() + 2};
}

// The picker paints its own background, not its parent's. It does so in its paint event
// rather than as an opaque widget: on a form of many pickers, Qt's painting would otherwise
// cut every opaque sibling out of the region of every other one.
void TkzDateEditPicker::paintEvent(QPaintEvent *e)
{
    {
        QPainter painter(this);
        painter.fillRect(e->rect(), palette().brush(backgroundRole()));
    }
    TkzDateEdit::paintEvent(e);
    if (d->FButtonInside && !d->FbtnCalendarIcon)
        PaintCalendarButton(this, CalendarButtonGeometry(), !ReadOnly());
}

void TkzDateEditPicker::moveEvent(QMoveEvent *e)
{
    TkzDateEdit::moveEvent(e);
    PlaceCalendarButton();
}

void TkzDateEditPicker::resizeEvent(QResizeEvent *e)
{
    TkzDateEdit::resizeEvent(e);
    PlaceCalendarButton();
}

void TkzDateEditPicker::setVisible(bool visible)
{
    TkzDateEdit::setVisible(visible);
    if (d->FbtnCalendarIcon && !d->FButtonInside)
        d->FbtnCalendarIcon->setVisible(visible);
}

// The picker's 10 pt stand to the platform's default font as its font stands to the font
// around it, its parent's or the application's: a program that sets a larger font on the
// application or on an ancestor gets a picker and a pop-up larger in proportion. A font the
// program sets on the picker itself stays as it is.
void TkzDateEditPicker::FollowSurroundingFont()
{
    // The parent tells of every change of its font, also of a size the picker's own hides.
    QWidget *parent = isWindow() ? nullptr : parentWidget();
    if (parent)
        TkzDateEditSurroundingFont::Watch(parent);
    if (d->FFollowedPointSize > 0 && font().pointSizeF() != d->FFollowedPointSize)
        return;
    const qreal size = FollowingPointSize(parent ? parent->font() : QApplication::font());
    if (size == d->FFollowedPointSize)
        return;
    d->FFollowedPointSize = size;
    QFont own;
    own.setPointSizeF(size);
    setFont(own);
}

// The parent's watcher tells of a change of the parent's font. A new parent brings its font;
// a picker that is a window of its own hears of the application's font here; both once the
// picker has its children and its font.
bool TkzDateEditPicker::event(QEvent *e)
{
    const bool result = TkzDateEdit::event(e);
    const bool newSurrounding = e->type() == QEvent::ParentChange || e->type() == QEvent::ApplicationFontChange;
    if (e->type() == TkzDateEditSurroundingFont::SurroundingFontChange || (newSurrounding && d->FFollowedPointSize > 0))
        FollowSurroundingFont();
    return result;
}

void TkzDateEditPicker::changeEvent(QEvent *e)
{
    const QPointer<TkzDateEditPicker> alive(this);
    TkzDateEdit::changeEvent(e); // disabled, the control is left: a slot may delete it
    if (!alive)
        return;
    if (e->type() == QEvent::FontChange && d->FPopup)
        d->FPopup->SetScale(ScaleOf(font()));
    if (e->type() != QEvent::EnabledChange && e->type() != QEvent::ReadOnlyChange)
        return;
    EnableCalendarButton();
    if (!isEnabled() || ReadOnly())
        ClosePopupSilently();
}

// The button is usable as the picker is: disabled with it, and while it is read-only, as a
// read-only spin box greys its arrows. A button inside the picker is disabled with it by Qt.
void TkzDateEditPicker::EnableCalendarButton()
{
    if (d->FbtnCalendarIcon)
        d->FbtnCalendarIcon->setEnabled(!ReadOnly() && (d->FButtonInside || isEnabledTo(parentWidget())));
}

// Hidden itself or with its window, the picker takes its pop-up along.
void TkzDateEditPicker::hideEvent(QHideEvent *e)
{
    TkzDateEdit::hideEvent(e);
    ClosePopupSilently();
}

// A pop-up that the user can no longer use or see closes without the close-up event.
void TkzDateEditPicker::ClosePopupSilently()
{
    if (d->FPopup)
        d->FPopup->hide();
}

// The filter sees the presses of a disabled button too. A close-up handler that deleted the
// picker took the button along: the press is done with.
bool TkzDateEditPicker::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == d->FbtnCalendarIcon && Event->type() == QEvent::MouseButtonPress
        && d->FbtnCalendarIcon->isEnabled()) {
        const QPointer<QObject> button(Watched);
        RunAbortable([this] { CalendarIconMouseDown(); }); // any mouse button
        return !button;
    }
    return TkzDateEdit::eventFilter(Watched, Event);
}

void TkzDateEditPicker::CalendarIconMouseDown()
{
    if (d->FPopup && d->FPopup->isVisible()) {
        d->FPopup->hide();
        DoCloseUpCalendar();
        return;
    }
    DropDownCalendar();
}

void TkzDateEditPicker::FieldKeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    TkzDateEdit::FieldKeyDown(Sender, Key, Shift); // a handler that deletes the picker swallows the key
    const bool dropDown = (Key == VK_F4 && !Shift) || (Key == VK_DOWN && Shift == ssAlt);
    if (dropDown && qobject_cast<QLineEdit *>(Sender)) {
        Key = 0;
        DropDownCalendar();
    }
}

// Opens the pop-up below the edit (above it where the screen ends), on the edit's value.
void TkzDateEditPicker::DropDownCalendar()
{
    // A disabled or read-only picker, itself or through an ancestor, opens nothing, whatever
    // path led here.
    if (!isEnabled() || ReadOnly())
        return;
    // The input check runs before anything is shown: when it refuses the fields, its
    // message stands over the form and no pop-up opens. A value it commits is signalled,
    // and a slot may delete the picker.
    const QPointer<TkzDateEditPicker> alive(this);
    d->FOpening = true;
    const auto opened = qScopeGuard([&] {
        if (alive)
            d->FOpening = false;
    });
    const TDateTime value = DateTime();
    if (!alive)
        return;
    CreatePopup();
    SyncEraStyle();
    d->FPopup->Open(QRect(mapToGlobal(QPoint(0, 0)), size()), value);
}

// The pop-up, owned by the picker and fed by it with what it shows, as a date edit feeds its
// calendar widget. A program may delete the pop-up (from a slot, say); the next opening
// makes a new one.
void TkzDateEditPicker::CreatePopup()
{
    const auto cells = TkzDateEditPopup::CellsFor(EditStyle());
    if (d->FPopup && d->FPopup->Shows() != cells)
        delete d->FPopup; // the layout changed: the next pop-up shows what it needs
    if (d->FPopup)
        return;
    auto *popup = new TkzDateEditPopup(this, cells);
    d->FPopup = popup;
    connect(popup, &QObject::destroyed, this, [this] { d->FPopup = nullptr; });
    popup->SetScale(ScaleOf(font()));
    popup->SetMonthFormat(d->FFormatMonthStr);
    popup->SetStartOfWeek(d->FStartOfWeek);
    popup->SetDateRange(minimumDate(), maximumDate());
    popup->SetBusinessCalendar(d->FBusinessCalendar);
    popup->SetClosedDayColor(closedDayColor());
    popup->SetFiscalYearStartMonth(d->FFiscalYearStartMonth);
    popup->SetAllowClosedDays(d->FAllowClosedDays);
    popup->SetDateTextFormats(d->FDateTextFormats);
    // Direct connections: an EAbort of the edit ends what the grid was doing, at the grid's
    // own guard, as it ends any handler's work.
    connect(popup, &TkzDateEditPopup::dateShown, this, &TkzDateEditPicker::ShowPopupDate);
    connect(popup, &TkzDateEditPopup::todayClicked, this, &TkzDateEditPicker::ShowToday);
    connect(popup, &TkzDateEditPopup::dayChosen, this, &TkzDateEditPicker::ChooseDay);
    connect(popup, &TkzDateEditPopup::closedUp, this, &TkzDateEditPicker::DoCloseUpCalendar);
    connect(popup, &TkzDateEditPopup::aboutToShowYears, this, &TkzDateEditPicker::SyncEraStyle);
    // After the pop-up closed by a key the picker's window takes the activation back, and with
    // it the focus returns to the input it was opened from, or to where a close-up handler
    // moved it.
    connect(popup, &TkzDateEditPopup::closedByKey, this, [this] { activateWindow(); });
}

// The era style has no notice of its own: the pop-up takes it as it opens and as it lists
// the years.
void TkzDateEditPicker::SyncEraStyle()
{
    if (d->FPopup)
        d->FPopup->SetEraStyle(Gengo(), Gannen());
}

// The pop-up's date goes into the edit: the only way a date of the pop-up reaches the value.
// A year that the era box cannot show is refused as a read refuses it, by the input check.
// A slot of the value's signals may delete the pop-up or the picker: then nothing follows.
void TkzDateEditPicker::ShowPopupDate(const QDate &Date)
{
    const QPointer<TkzDateEditPicker> alive(this);
    SetDateTime(static_cast<TDateTime>(DayNumberOf(Date)));
    if (alive && d->FPopup && Gengo() && Date.year() >= FirstYearWithoutGengo)
        DateTime();
}

// 今日 writes the current date with the current time of day (a layout without time fields
// keeps the date), and the pop-up shows it.
void TkzDateEditPicker::ShowToday()
{
    const QPointer<TkzDateEditPicker> alive(this);
    const TDateTime now = Now();
    SetDateTime(now);
    if (alive && d->FPopup)
        d->FPopup->ShowDate(now);
}

// An open pop-up shows the new range at once.
void TkzDateEditPicker::DateRangeChanged()
{
    TkzDateEdit::DateRangeChanged();
    if (d->FPopup)
        d->FPopup->SetDateRange(minimumDate(), maximumDate());
}

// The pop-up closed on the day it shows. A slot that deletes the pop-up or the picker
// leaves no close-up to tell.
void TkzDateEditPicker::ChooseDay(const QDate &Date)
{
    const QPointer<TkzDateEditPicker> alive(this);
    emit dayChosen(Date);
    if (alive && d->FPopup)
        DoCloseUpCalendar();
}

void TkzDateEditPicker::DoCloseUpCalendar()
{
    if (OnCloseUpCalendar)
        OnCloseUpCalendar(!d->FPopup ? nullptr : d->FPopup->ShownGrid());
}

} // namespace kz
