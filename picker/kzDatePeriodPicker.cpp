#include "kzDatePeriodPicker.h"

#include "kzDateEditPickerButton_p.h"
#include "kzDateEditSettingChecks_p.h"
#include "kzDatePeriodPicker_p.h"
#include "kzDatePeriodPopup_p.h"

#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/platform/kzAbort.h>

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>

#include <algorithm>

namespace kz {

namespace {

const QString separator = QStringLiteral("〜");

} // namespace

TkzDatePeriodEnd::TkzDatePeriodEnd(TkzDatePeriodPicker *picker, TkzDatePeriodPickerPrivate *period,
                                   const QString &name)
    : TkzDateEdit(static_cast<QWidget *>(picker))
    , m_period(period)
{
    setObjectName(name);
}

// The first touch of either end touches the control: its button is made with the fields.
void TkzDatePeriodEnd::CreateFieldWidgets()
{
    TkzDateEdit::CreateFieldWidgets();
    m_period->MakeButton();
}

// F4 and Alt+Down in a numeric field drop the period's pop-up down, as on the picker.
void TkzDatePeriodEnd::FieldKeyDown(QObject *Sender, quint16 &Key, TShiftState Shift)
{
    TkzDateEdit::FieldKeyDown(Sender, Key, Shift);
    const bool dropDown = (Key == VK_F4 && !Shift) || (Key == VK_DOWN && Shift == ssAlt);
    if (dropDown && qobject_cast<QLineEdit *>(Sender)) {
        Key = 0;
        m_period->DropDown();
    }
}

// A field that takes the focus has the button named after the control as it is named now.
void TkzDatePeriodEnd::FieldEnter(QObject *Sender)
{
    m_period->NameButton();
    TkzDateEdit::FieldEnter(Sender);
}

// The period hears of a commit, an edit and the end being left before anyone else does.
void TkzDatePeriodEnd::DoDateChanged(const QDate &Date)
{
    const QPointer<TkzDatePeriodEnd> alive(this); // a slot of periodChanged may delete the control
    if (m_period)
        m_period->EndCommitted(this, Date);
    if (alive)
        TkzDateEdit::DoDateChanged(Date);
}

void TkzDatePeriodEnd::DoEdited()
{
    const QPointer<TkzDatePeriodEnd> alive(this);
    if (m_period) {
        m_period->refused = false;
        emit m_period->q->edited();
    }
    if (alive)
        TkzDateEdit::DoEdited();
}

void TkzDatePeriodEnd::DoEditingFinished()
{
    const QPointer<TkzDatePeriodEnd> alive(this);
    if (m_period)
        m_period->EndLeft();
    if (alive)
        TkzDateEdit::DoEditingFinished();
}

// The end and its inputs are named when a screen reader asks, so that they follow the
// control's name and its label without looking for the label at every event.
QString TkzDatePeriodEnd::SpokenName() const
{
    if (!accessibleName().isEmpty() || !m_period)
        return accessibleName();
    return m_period->SpokenName() + (this == m_period->start ? QStringLiteral(" 開始") : QStringLiteral(" 終了"));
}

TkzDatePeriodPickerPrivate::TkzDatePeriodPickerPrivate(TkzDatePeriodPicker *q)
    : q(q)
    , start(new TkzDatePeriodEnd(q, this, QStringLiteral("startEdit")))
    , end(new TkzDatePeriodEnd(q, this, QStringLiteral("endEdit")))
{
}

TkzDatePeriodPicker::TkzDatePeriodPicker(QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<TkzDatePeriodPickerPrivate>(this))
{
    // A focus given to the control (a label's mnemonic, setFocus) goes to the start; Tab goes
    // through the ends' inputs, the control's own children.
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(d->start);
    d->start->setCanEmpty(false); // an open end is one the program allows
    d->end->setCanEmpty(false);
    d->Place();
}

// The pop-up and the button go first, and the ends tell the control nothing more: the
// state they would tell goes before QWidget's destructor takes the children.
TkzDatePeriodPicker::~TkzDatePeriodPicker()
{
    delete std::exchange(d->popup, nullptr);
    delete std::exchange(d->button, nullptr);
    d->start->LeavePeriod();
    d->end->LeavePeriod();
}

TkzDateEdit *TkzDatePeriodPicker::startEdit() const { return d->start; }
TkzDateEdit *TkzDatePeriodPicker::endEdit() const { return d->end; }

QToolButton *TkzDatePeriodPicker::calendarButton() const
{
    d->MakeButton();
    return d->button;
}

// --- Layout and painting: the start, "〜", the end and the button, on one line.

int TkzDatePeriodPickerPrivate::SeparatorWidth() const
{
    if (separatorWidth < 0) {
        const QFontMetrics metrics = q->fontMetrics();
        separatorWidth = metrics.horizontalAdvance(separator) + 2 * metrics.horizontalAdvance(u' ');
    }
    return separatorWidth;
}

QRect TkzDatePeriodPickerPrivate::SeparatorRect() const
{
    return {start->geometry().right() + 1, 0, SeparatorWidth(), q->height()};
}

QRect TkzDatePeriodPickerPrivate::ButtonRect() const
{
    return {end->geometry().right() + 1, 0, calendarButtonWidth, q->height()};
}

// The ends keep the size their fields need, and the control the size its parts need, as
// high as the higher end: what Qt layouts give it.
void TkzDatePeriodPickerPrivate::Place()
{
    const QSize startSize = start->sizeHint(), endSize = end->sizeHint();
    q->setFixedSize(q->sizeHint());
    start->move(0, (q->height() - startSize.height()) / 2);
    end->move(startSize.width() + SeparatorWidth(), (q->height() - endSize.height()) / 2);
    if (button)
        button->setGeometry(ButtonRect());
    q->update();
}

QSize TkzDatePeriodPicker::sizeHint() const
{
    const QSize startSize = d->start->sizeHint(), endSize = d->end->sizeHint();
    return {startSize.width() + d->SeparatorWidth() + endSize.width() + calendarButtonWidth,
            std::max(startSize.height(), endSize.height())};
}

QSize TkzDatePeriodPicker::minimumSizeHint() const
{
    return sizeHint();
}

void TkzDatePeriodPicker::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    d->Place();
}

// Until the control is touched its button is painted, as the tool button paints itself.
void TkzDatePeriodPicker::paintEvent(QPaintEvent *)
{
    {
        QPainter painter(this);
        style()->drawItemText(&painter, d->SeparatorRect(), Qt::AlignCenter, palette(), isEnabled(), separator,
                              foregroundRole());
    }
    if (!d->button)
        PaintCalendarButton(this, d->ButtonRect(), isEnabled());
}

void TkzDatePeriodPickerPrivate::MakeButton()
{
    if (button)
        return;
    auto *made = new TkzDateEditPickerButton(q);
    button = made;
    QObject::connect(made, &QObject::destroyed, q, [this] { button = nullptr; });
    // A press opens the pop-up as soon as it comes; a click without the mouse (an assistive
    // technology's) presses the button too.
    QObject::connect(made, &QAbstractButton::pressed, q, [this] { RunAbortable([this] { ToggleDropDown(); }); });
    made->setGeometry(ButtonRect());
    NameButton();
    made->show(); // the control may be shown already
}

QString TkzDatePeriodPickerPrivate::SpokenName() const
{
    const QString name = AccessibleControlName(q);
    return name.isEmpty() ? QStringLiteral("期間") : name;
}

// The button, once made, is named after the control, "期間 カレンダーを開く"; a screen reader
// hears of a name only when it changes.
void TkzDatePeriodPickerPrivate::NameButton()
{
    if (!button)
        return;
    const QString name = SpokenName() + QStringLiteral(" カレンダーを開く");
    if (button->accessibleName() != name)
        button->setAccessibleName(name);
}

// The mouse entering the control, or a screen reader that may look at it, makes the button;
// a new size of an end places the ends again, and a showing names the button again.
bool TkzDatePeriodPicker::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::Enter:
        d->MakeButton();
        break;
    case QEvent::MouseButtonPress: {
        // A press on the painted button opens the pop-up, as a press on the button does.
        const bool onButton = !d->button && d->ButtonRect().contains(static_cast<QMouseEvent *>(e)->position().toPoint());
        d->MakeButton();
        if (onButton && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
            RunAbortable([this] { d->ToggleDropDown(); });
            return true;
        }
        break;
    }
    case QEvent::Show:
        if (QAccessible::isActive())
            d->MakeButton();
        d->NameButton();
        d->Place();
        break;
    case QEvent::LayoutRequest:
        d->Place();
        break;
    case QEvent::Hide:
        d->ClosePopup();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

void TkzDatePeriodPicker::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::FontChange) {
        d->separatorWidth = -1;
        d->Place();
        d->FeedPopup();
    }
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        d->ClosePopup();
}

// --- The period.

QDate TkzDatePeriodPickerPrivate::StartOf(QDate date) const
{
    if (!date.isValid() || style == desYearMonthDay)
        return date;
    return QDate(date.year(), style == desYear ? 1 : date.month(), 1);
}

QDate TkzDatePeriodPickerPrivate::EndOf(QDate date) const
{
    if (!date.isValid() || style == desYearMonthDay)
        return date;
    const QDate first(date.year(), style == desYear ? 12 : date.month(), 1);
    return first.addDays(first.daysInMonth() - 1);
}

QDate TkzDatePeriodPicker::startDate() const { return d->StartOf(d->start->date()); }
QDate TkzDatePeriodPicker::endDate() const { return d->EndOf(d->end->date()); }

void TkzDatePeriodPicker::setStartDate(const QDate &date)
{
    d->start->setDate(date);
    d->refused = d->start->ErrorKinds().testFlag(derSetDateTimeError);
}

void TkzDatePeriodPicker::setEndDate(const QDate &date)
{
    d->end->setDate(date);
    d->refused = d->end->ErrorKinds().testFlag(derSetDateTimeError);
}

void TkzDatePeriodPicker::setPeriod(const QDate &start, const QDate &end)
{
    const bool bothEnds = start.isValid() && end.isValid();
    d->refused = (bothEnds && d->PeriodProblem(d->StartOf(start), d->EndOf(end))) || !d->WriteBoth(start, end);
}

namespace {

QVariant valueOf(const QDate &date)
{
    return date.isValid() ? QVariant(date) : QVariant();
}

} // namespace

QVariant TkzDatePeriodPicker::startDateValue() const { return valueOf(startDate()); }
void TkzDatePeriodPicker::setStartDateValue(const QVariant &date) { setStartDate(date.toDate()); }
QVariant TkzDatePeriodPicker::endDateValue() const { return valueOf(endDate()); }
void TkzDatePeriodPicker::setEndDateValue(const QVariant &date) { setEndDate(date.toDate()); }

QVariantList TkzDatePeriodPicker::period() const
{
    return {startDate(), endDate()};
}

// An empty list (a NULL of a model) empties both ends; a list of anything but two dates is
// refused.
void TkzDatePeriodPicker::setPeriod(const QVariantList &period)
{
    if (period.isEmpty())
        clear();
    else if (period.size() == 2)
        setPeriod(period[0].toDate(), period[1].toDate());
    else
        d->refused = true;
}

void TkzDatePeriodPicker::clear()
{
    d->refused = !d->WriteBoth(QDate(), QDate());
}

bool TkzDatePeriodPickerPrivate::WriteBoth(const QDate &startDate, const QDate &endDate)
{
    const QPointer<TkzDatePeriodPicker> alive(q);
    const QDate startBefore = start->date();
    ++writing;
    start->setDate(startDate);
    bool written = !start->ErrorKinds().testFlag(derSetDateTimeError);
    if (written) {
        end->setDate(endDate);
        written = !end->ErrorKinds().testFlag(derSetDateTimeError);
        if (!written)
            start->setDate(startBefore);
    }
    if (!alive)
        return written;
    --writing;
    TellPeriod();
    return written;
}

void TkzDatePeriodPickerPrivate::EndCommitted(TkzDatePeriodEnd *edit, const QDate &date)
{
    (edit == start ? committedStart : committedEnd) = date;
    if (!writing)
        TellPeriod();
}

// Tells the committed period when it differs from the one last told.
void TkzDatePeriodPickerPrivate::TellPeriod()
{
    const std::pair period{StartOf(committedStart), EndOf(committedEnd)};
    if (period == told)
        return;
    told = period;
    emit q->periodChanged(period.first, period.second);
}

// An end has been left. Unless the focus went to the other end, it has left the control as
// a whole: the check with ExitCheck (never while another check's message is up, nor for a
// disabled control), then editingFinished. A check that takes the focus back tells nothing.
// The control's own focus-out is what a mapper of its properties commits on, as the date
// edits' is for theirs; a period that is no valid one is left for the user to put right.
void TkzDatePeriodPickerPrivate::EndLeft()
{
    const QWidget *now = QApplication::focusWidget();
    if (now && q->isAncestorOf(now))
        return;
    const QPointer<TkzDatePeriodPicker> alive(q);
    if (exitCheck && q->isEnabled() && !TkzDatePeriodEnd::InputErrorActive() && !checking
        && !RunAbortable([this] { Check(); }))
        return;
    if (alive && !q->validate()) {
        QFocusEvent focusOut(QEvent::FocusOut, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(q, &focusOut);
    }
    if (alive)
        emit q->editingFinished();
}

// --- Settings, given to both ends.

namespace {

template <typename Value>
void giveBoth(TkzDatePeriodPickerPrivate &d, void (TkzDateEdit::*write)(Value), Value value)
{
    (d.start->*write)(value);
    (d.end->*write)(value);
    d.Place();
}

} // namespace

TkzDateEditStyle TkzDatePeriodPicker::EditStyle() const { return d->style; }

void TkzDatePeriodPicker::setEditStyle(TkzDateEditStyle style)
{
    if (style != desYearMonthDay && style != desYearMonth && style != desYear) {
        qWarning("kz::TkzDatePeriodPicker::setEditStyle: %d is no layout of dates (desYearMonthDay, desYearMonth, "
                 "desYear); it stays %d",
                 static_cast<int>(style), static_cast<int>(d->style));
        return;
    }
    d->style = style;
    d->ClosePopup(); // it shows the cells of the layout before
    ++d->writing; // the ends empty themselves: one change
    giveBoth(*d, &TkzDateEdit::setEditStyle, style);
    --d->writing;
    d->TellPeriod();
}

bool TkzDatePeriodPicker::Gengo() const { return d->start->Gengo(); }
void TkzDatePeriodPicker::setGengo(bool on)
{
    giveBoth(*d, &TkzDateEdit::setGengo, on);
    d->FeedPopup();
}
bool TkzDatePeriodPicker::EditGengo() const { return d->start->EditGengo(); }
void TkzDatePeriodPicker::setEditGengo(bool on) { giveBoth(*d, &TkzDateEdit::setEditGengo, on); }
bool TkzDatePeriodPicker::Gannen() const { return d->start->Gannen(); }
void TkzDatePeriodPicker::setGannen(bool on)
{
    giveBoth(*d, &TkzDateEdit::setGannen, on);
    d->FeedPopup();
}
TkzYeardigitSet TkzDatePeriodPicker::Yeardigit() const { return d->start->Yeardigit(); }
void TkzDatePeriodPicker::setYeardigit(TkzYeardigitSet digits) { giveBoth(*d, &TkzDateEdit::setYeardigit, digits); }
bool TkzDatePeriodPicker::CanEmptyStart() const { return d->start->CanEmpty(); }
void TkzDatePeriodPicker::setCanEmptyStart(bool on) { d->start->setCanEmpty(on); }
bool TkzDatePeriodPicker::CanEmptyEnd() const { return d->end->CanEmpty(); }
void TkzDatePeriodPicker::setCanEmptyEnd(bool on) { d->end->setCanEmpty(on); }

int TkzDatePeriodPicker::maximumSpan() const { return d->maximumSpan; }
void TkzDatePeriodPicker::setMaximumSpan(int days)
{
    d->maximumSpan = std::max(days, 0);
    d->FeedPopup();
}

bool TkzDatePeriodPicker::ExitCheck() const { return d->exitCheck; }
void TkzDatePeriodPicker::setExitCheck(bool on) { d->exitCheck = on; }

QDate TkzDatePeriodPicker::minimumDate() const { return d->start->minimumDate(); }
QDate TkzDatePeriodPicker::maximumDate() const { return d->start->maximumDate(); }
void TkzDatePeriodPicker::setMinimumDate(const QDate &min) { setDateRange(min, maximumDate()); }
void TkzDatePeriodPicker::setMaximumDate(const QDate &max) { setDateRange(minimumDate(), max); }
void TkzDatePeriodPicker::clearMinimumDate() { setMinimumDate(FirstWindowDate); }
void TkzDatePeriodPicker::clearMaximumDate() { setMaximumDate(LastWindowDate); }
void TkzDatePeriodPicker::setDateRange(const QDate &min, const QDate &max)
{
    d->start->setDateRange(min, max);
    d->end->setDateRange(min, max);
    d->FeedPopup();
}

int TkzDatePeriodPicker::StartOfWeek() const { return d->startOfWeek; }
void TkzDatePeriodPicker::setStartOfWeek(int weekday)
{
    if (!TakesWeekday("kz::TkzDatePeriodPicker::setStartOfWeek", weekday, d->startOfWeek))
        return;
    d->startOfWeek = weekday;
    d->FeedPopup();
}

int TkzDatePeriodPicker::fiscalYearStartMonth() const { return d->fiscalYearStartMonth; }
void TkzDatePeriodPicker::setFiscalYearStartMonth(int month)
{
    if (!TakesMonth("kz::TkzDatePeriodPicker::setFiscalYearStartMonth", month, d->fiscalYearStartMonth))
        return;
    d->fiscalYearStartMonth = month;
    d->FeedPopup();
}

void TkzDatePeriodPicker::setBusinessCalendar(const BusinessCalendar &calendar)
{
    d->businessCalendar = calendar;
    d->FeedPopup();
}

void TkzDatePeriodPicker::clearBusinessCalendar()
{
    d->businessCalendar.reset();
    d->FeedPopup();
}

std::optional<BusinessCalendar> TkzDatePeriodPicker::businessCalendar() const { return d->businessCalendar; }
QColor TkzDatePeriodPicker::closedDayColor() const { return ToQColor(d->closedDayColor); }
void TkzDatePeriodPicker::setClosedDayColor(const QColor &color)
{
    d->closedDayColor = FromQColor(color);
    d->FeedPopup();
}

} // namespace kz
