/*
 * Runs the widget in which a user closes and opens days of a whole year by mouse, keyboard and
 * menu. Input is turned into a date, a range is held in anchor and selectionLast, and setSelection
 * hands that range to edit as a change to the calendar. Undo, redo and loading put a whole
 * calendar in place through replaceCalendar, which repaints what differs and sends the signal.
 * Screen, print and PDF all draw through paintYear from a YearSheet filled by sheet. The file
 * methods return false on failure and leave the reason in errorString.
 */
#include "kzCompanyCalendarEdit.h"

#include "kzCompanyCalendarEdit_p.h"
#include "kzCompanyCalendarEdits_p.h"
#include "kzDateEditDayMarks_p.h"

#include <kzDateEdit/calendar/kzBusinessCalendarFile.h>
#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/calendar/kzFiscalYear.h>

#include <QContextMenuEvent>
#include <QFile>
#include <QFontInfo>
#include <QHelpEvent>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QToolTip>

namespace kz {

namespace {

// A file of a calendar is some kilobytes; a larger one is refused unread.
constexpr qint64 maxFileSize = 4 << 20;

} // namespace

// The first year shown is the one from April that holds today: in February 2025 that is 2024.
TkzCompanyCalendarEditPrivate::TkzCompanyCalendarEditPrivate(TkzCompanyCalendarEdit *q)
    : q_ptr(q)
    , year(FiscalYear(4).yearOf(QDate::currentDate()))
    , closedDayColor(Qt::red)
    , current(QDate::currentDate())
{
}

QDate TkzCompanyCalendarEditPrivate::firstMonth() const
{
    return QDate(year, startMonth, 1);
}

QString TkzCompanyCalendarEditPrivate::automaticTitle() const
{
    // A year from January is a plain calendar year and gets just its number; another start month
    // takes the name FiscalYear gives it.
    const QString name = startMonth == 1 ? QStringLiteral("%1年").arg(year) : FiscalYear(startMonth).name(year);
    return name + QStringLiteral(" 会社カレンダー");
}

YearSheet TkzCompanyCalendarEditPrivate::sheet() const
{
    Q_Q(const TkzCompanyCalendarEdit);
    YearSheet sheet;
    sheet.calendar = calendar;
    sheet.firstMonth = firstMonth();
    sheet.title = title.isEmpty() ? automaticTitle() : title;
    sheet.closedDayColor = closedDayColor;
    sheet.today = QDate::currentDate();
    // Without focus the sheet carries no current day, which is why both focus events repaint the
    // widget.
    if (q->hasFocus())
        sheet.current = current;
    if (anchor.isValid()) {
        sheet.selectionFirst = anchor;
        sheet.selectionLast = selectionLast;
    }
    return sheet;
}

const YearLayout &TkzCompanyCalendarEditPrivate::layout() const
{
    Q_Q(const TkzCompanyCalendarEdit);
    // Made on first use and kept until dropLayout. It depends on the font and the number of
    // columns, so a change to either must drop it, and the reference returned must not be held
    // across such a change.
    if (!m_layout)
        m_layout.emplace(q->font(), columns);
    return *m_layout;
}

// Repaints what the new calendar changes: every day whose state or colour changed, the
// counts of their months and of the year; everything after another weekday or holiday rule.
void TkzCompanyCalendarEditPrivate::replaceCalendar(const BusinessCalendar &replacement)
{
    Q_Q(TkzCompanyCalendarEdit);
    // The new calendar is in place before any repaint or signal, so a slot on calendarChanged
    // already reads the new days; the old one is kept just for the comparison.
    const BusinessCalendar before = std::exchange(calendar, replacement);
    if (before.closedWeekdays() != calendar.closedWeekdays()
        || before.nationalHolidaysClosed() != calendar.nationalHolidaysClosed()) {
        q->update();
    } else {
        const DayMarks marksBefore(before, closedDayColor), marksAfter(calendar, closedDayColor);
        for (QDate date = firstMonth(); date <= lastDay(); date = date.addDays(1)) {
            const DayMark was = marksBefore.Of(date), is = marksAfter.Of(date);
            // A change of name alone repaints nothing, as only the closed state and the colour are
            // compared.
            if (was.closed != is.closed || was.ink != is.ink) {
                q->update(dayRect(date));
                // Asking again for the same month or for the summary costs little, since Qt merges
                // update requests into one paint event.
                q->update(layout().monthCountRect(monthIndex(date)));
                q->update(layout().summaryRect());
            }
        }
    }
    emit q->calendarChanged();
}

int TkzCompanyCalendarEditPrivate::monthIndex(QDate date) const
{
    const QDate first = firstMonth();
    // In a year from April 2024, February 2025 gives 12 + 2 - 4 = 10, counting April as 0.
    return (date.year() - first.year()) * 12 + date.month() - first.month();
}

QRect TkzCompanyCalendarEditPrivate::dayRect(QDate date) const
{
    // The empty rectangle matters to setCurrentDate: after a change of year the former current day
    // may lie outside, and updating an empty rectangle does nothing.
    if (date < firstMonth() || date > lastDay())
        return {};
    return layout().dayRect(monthIndex(date), QDate(date.year(), date.month(), 1), date);
}

void TkzCompanyCalendarEditPrivate::updateDays(QDate from, QDate to)
{
    Q_Q(TkzCompanyCalendarEdit);
    if (!from.isValid() || !to.isValid())
        return;
    // The ends may come in either order, as when a drag goes from the 10th back to the 5th.
    if (to < from)
        std::swap(from, to);
    // Cut to the shown year. If the whole range lies in another year, from ends up after to and
    // the loop does not run.
    from = std::max(from, firstMonth());
    to = std::min(to, lastDay());
    QRegion region;
    for (QDate date = from; date <= to; date = date.addDays(1))
        region += dayRect(date);
    q->update(region);
}

void TkzCompanyCalendarEditPrivate::setSelection(bool keepFirst)
{
    // Without a range the current day stands for both ends, which is how the space key changes a
    // single day. The ends are copied here because clearSelection resets the fields they come
    // from.
    const QDate first = anchor.isValid() ? anchor : current;
    const QDate last = anchor.isValid() ? selectionLast : current;
    // The whole range takes one state, decided by its first day. With keepFirst false it is the
    // opposite of that day's: an open first day closes them all. With keepFirst true it is that
    // day's own: an open first day opens them all.
    const bool closed = calendar.isBusinessDay(first) != keepFirst;
    clearSelection();
    edit([&](BusinessCalendar &edited) { setDaysClosed(edited, first, last, closed); });
}

void TkzCompanyCalendarEditPrivate::clearSelection()
{
    // The old range must be marked for repaint before its ends are forgotten. The painting itself
    // comes later, when the fields are already cleared.
    updateDays(anchor, selectionLast);
    anchor = selectionLast = QDate();
}

void TkzCompanyCalendarEditPrivate::extendSelection(QDate last)
{
    // Only the days between the old end and the new one change their look: moving the end from the
    // 5th to the 8th repaints the 5th to the 8th, whatever the anchor.
    updateDays(selectionLast, last);
    selectionLast = last;
}

void TkzCompanyCalendarEditPrivate::moveCurrent(QDate date, bool extend)
{
    Q_Q(TkzCompanyCalendarEdit);
    date = std::clamp(date, firstMonth(), lastDay());
    // The first step with Shift starts the range at the day being left, so this must come before
    // setCurrentDate. Shift and Right on the 10th gives the 10th to the 11th.
    if (extend && !anchor.isValid())
        anchor = selectionLast = current;
    if (extend)
        extendSelection(date);
    else
        clearSelection();
    q->setCurrentDate(date);
}

void TkzCompanyCalendarEditPrivate::showSpanMenu(QDate date, QPoint globalPos)
{
    Q_Q(TkzCompanyCalendarEdit);
    // The menu's actions are about closed days, so an open day has none.
    if (readOnly || calendar.isBusinessDay(date))
        return;
    // Named copies: clang 14 captures no structured binding.
    const auto run = closedRunAround(calendar, date);
    const QDate first = run.first, last = run.second;
    auto *menu = new QMenu(q);
    menu->setObjectName(QStringLiteral("closedDaysMenu"));
    // The menu is shown by popup, which returns at once, so it has to delete itself when closed.
    // For the same reason the actions capture the dates by value: they run after this method has
    // ended.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addAction(QStringLiteral("名前を付ける…"), q, [this, first, last] { askName(first, last, false); })
        ->setObjectName(QStringLiteral("nameAction"));
    menu->addAction(QStringLiteral("毎年の休業期間にする…"), q, [this, first, last] { askName(first, last, true); })
        ->setObjectName(QStringLiteral("yearlyAction"));
    menu->addAction(QStringLiteral("会社の休業日を消す"), q, [this, first, last] {
            edit([&](BusinessCalendar &edited) { clearCompanyDays(edited, first, last); });
        })->setObjectName(QStringLiteral("clearAction"));
    menu->popup(globalPos);
}

// The name is asked in a window-modal dialog that does not block: the edit is made when it
// is accepted.
void TkzCompanyCalendarEditPrivate::askName(QDate first, QDate last, bool yearly)
{
    Q_Q(TkzCompanyCalendarEdit);
    auto *dialog = new QInputDialog(q);
    dialog->setObjectName(QStringLiteral("closedDaysNameDialog"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(yearly ? QStringLiteral("毎年の休業期間") : QStringLiteral("休業日の名前"));
    dialog->setLabelText(QStringLiteral("%1 – %2 の名前:")
                             .arg(first.toString(QStringLiteral("M月d日")), last.toString(QStringLiteral("M月d日"))));
    // The first day's name is offered for the whole span; it may be empty.
    dialog->setTextValue(calendar.closedDayName(first));
    // Sent when the dialog is accepted, so cancelling changes nothing. With q as the context, the
    // connection ends with the widget.
    QObject::connect(dialog, &QInputDialog::textValueSelected, q, [this, first, last, yearly](const QString &name) {
        edit([&](BusinessCalendar &edited) {
            if (yearly)
                makeYearlyClosedDays(edited, first, last, name);
            else
                nameClosedDays(edited, first, last, name);
        });
    });
    dialog->open();
}

TkzCompanyCalendarEdit::TkzCompanyCalendarEdit(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new TkzCompanyCalendarEditPrivate(this))
{
    InstallCellTableAccessibility();
    setFocusPolicy(Qt::StrongFocus);
    // Qt then does not clear the background, so paintEvent has to fill all of the area it is asked
    // to paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The widget keeps to the size of its layout, so whatever changes that size must call
    // updateGeometry.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCurrentDate(QDate::currentDate());
}

TkzCompanyCalendarEdit::~TkzCompanyCalendarEdit() = default;

BusinessCalendar TkzCompanyCalendarEdit::calendar() const
{
    return d_func()->calendar;
}

void TkzCompanyCalendarEdit::setCalendar(const BusinessCalendar &calendar)
{
    Q_D(TkzCompanyCalendarEdit);
    // The stacks hold whole calendars, so an undo after this call would bring back the one just
    // replaced. They are emptied before the signal goes out, so that a slot asking canUndo gets
    // false.
    d->undoStack.clear();
    d->redoStack.clear();
    d->replaceCalendar(calendar);
}

QList<Qt::DayOfWeek> TkzCompanyCalendarEdit::closedWeekdays() const
{
    return d_func()->calendar.closedWeekdays();
}

void TkzCompanyCalendarEdit::setClosedWeekdays(const QList<Qt::DayOfWeek> &days)
{
    Q_D(TkzCompanyCalendarEdit);
    // The flag is lifted for this one edit and then put back: read-only is meant for the user's
    // input, not for a call from the program.
    const bool readOnly = std::exchange(d->readOnly, false);
    d->edit([&](BusinessCalendar &edited) { edited.setClosedWeekdays(days); });
    d->readOnly = readOnly;
}

int TkzCompanyCalendarEdit::year() const
{
    return d_func()->year;
}

void TkzCompanyCalendarEdit::setYear(int year)
{
    Q_D(TkzCompanyCalendarEdit);
    // A year that begins after January ends in the next calendar year, so its highest number is
    // one lower.
    year = std::clamp(year, FirstWindowYear, d->startMonth == 1 ? LastWindowYear : LastWindowYear - 1);
    if (year == d->year)
        return;
    const QDate current = d->current;
    d->year = year;
    d->clearSelection();
    // The cells are renewed before the current day is set, because setCurrentDate tells of the
    // current cell, whose place depends on the new year.
    TellCellsRenewed(this);
    // Brings the day into the new year: 10 May 2024 becomes 1 April 2025 when a year from April
    // moves on to 2025.
    setCurrentDate(current);
    update();
    emit yearChanged(year);
}

int TkzCompanyCalendarEdit::fiscalYearStartMonth() const
{
    return d_func()->startMonth;
}

void TkzCompanyCalendarEdit::setFiscalYearStartMonth(int month)
{
    Q_D(TkzCompanyCalendarEdit);
    if (month < 1 || month > 12 || month == d->startMonth)
        return;
    d->startMonth = month;
    d->clearSelection();
    const int year = d->year;
    // The number may stay the same while the months change, and setYear returns early on an equal
    // year. The 0 makes it differ, so that limits, cells, current day and signal are all dealt
    // with there.
    d->year = 0;
    setYear(year);
}

int TkzCompanyCalendarEdit::columns() const
{
    return d_func()->columns;
}

void TkzCompanyCalendarEdit::setColumns(int columns)
{
    Q_D(TkzCompanyCalendarEdit);
    // Only numbers that divide the twelve months into full rows are taken; others are ignored.
    if ((columns != 3 && columns != 4 && columns != 6) || columns == d->columns)
        return;
    d->columns = columns;
    // sizeHint reads the size from the layout, so the old one goes before updateGeometry.
    d->dropLayout();
    updateGeometry();
    update();
}

QString TkzCompanyCalendarEdit::title() const
{
    Q_D(const TkzCompanyCalendarEdit);
    return d->title.isEmpty() ? d->automaticTitle() : d->title;
}

void TkzCompanyCalendarEdit::setTitle(const QString &title)
{
    d_func()->title = title;
    update();
}

void TkzCompanyCalendarEdit::resetTitle()
{
    // An empty title stands for the automatic one, so setTitle with an empty string does the same.
    setTitle(QString());
}

bool TkzCompanyCalendarEdit::isReadOnly() const
{
    return d_func()->readOnly;
}

void TkzCompanyCalendarEdit::setReadOnly(bool readOnly)
{
    Q_D(TkzCompanyCalendarEdit);
    d->readOnly = readOnly;
    d->clearSelection();
}

QColor TkzCompanyCalendarEdit::closedDayColor() const
{
    return d_func()->closedDayColor;
}

void TkzCompanyCalendarEdit::setClosedDayColor(const QColor &color)
{
    d_func()->closedDayColor = color;
    update();
}

QDate TkzCompanyCalendarEdit::currentDate() const
{
    return d_func()->current;
}

void TkzCompanyCalendarEdit::setCurrentDate(QDate date)
{
    Q_D(TkzCompanyCalendarEdit);
    if (!date.isValid())
        return;
    // A date outside the year is moved to its nearest end, not refused. If that is the current day
    // already, there is no signal.
    date = std::clamp(date, d->firstMonth(), d->lastDay());
    if (date == d->current)
        return;
    update(d->dayRect(d->current));
    d->current = date;
    update(d->dayRect(date));
    TellCurrentCell(this);
    emit currentDateChanged(date);
}

bool TkzCompanyCalendarEdit::canUndo() const
{
    return !d_func()->undoStack.isEmpty();
}

bool TkzCompanyCalendarEdit::canRedo() const
{
    return !d_func()->redoStack.isEmpty();
}

void TkzCompanyCalendarEdit::undo()
{
    Q_D(TkzCompanyCalendarEdit);
    if (d->readOnly || d->undoStack.isEmpty())
        return;
    // The present calendar goes to the other stack before it is replaced, or redo would have
    // nothing to return to. takeLast has shortened the undo stack by the time the signal is sent.
    d->redoStack.append(d->calendar);
    d->replaceCalendar(d->undoStack.takeLast());
}

void TkzCompanyCalendarEdit::redo()
{
    Q_D(TkzCompanyCalendarEdit);
    if (d->readOnly || d->redoStack.isEmpty())
        return;
    d->undoStack.append(d->calendar);
    d->replaceCalendar(d->redoStack.takeLast());
}

// Writes the whole file or, on failure, leaves the one there was.
bool TkzCompanyCalendarEditPrivate::writeFile(const QString &path, const QByteArray &contents)
{
    QSaveFile file(path);
    // The chain stops at the first failure, so commit is not reached after a failed open or write,
    // and QSaveFile then discards its temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) < 0 || !file.commit()) {
        errorString = file.errorString();
        return false;
    }
    errorString.clear();
    return true;
}

bool TkzCompanyCalendarEdit::saveTo(const QString &path)
{
    Q_D(TkzCompanyCalendarEdit);
    return d->writeFile(path, BusinessCalendarToJson(d->calendar));
}

bool TkzCompanyCalendarEdit::loadFrom(const QString &path)
{
    Q_D(TkzCompanyCalendarEdit);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        d->errorString = file.errorString();
        return false;
    }
    // The limit is 4 * 1048576 = 4194304 bytes; a file of just that size is still read.
    if (file.size() > maxFileSize) {
        d->errorString = QStringLiteral("ファイルが %1 バイトを超えています").arg(maxFileSize);
        return false;
    }
    const BusinessCalendarRead read = BusinessCalendarFromJson(file.readAll());
    // Up to here the shown calendar is untouched, so a file that cannot be read leaves it and its
    // undo history as they were.
    if (!read.isValid()) {
        d->errorString = read.errorString;
        return false;
    }
    d->errorString.clear();
    setCalendar(read.calendar);
    return true;
}

bool TkzCompanyCalendarEdit::exportCsv(const QString &path)
{
    Q_D(TkzCompanyCalendarEdit);
    // Covers the shown year alone, whereas saveTo writes the calendar as a whole.
    return d->writeFile(path, BusinessCalendarClosedDaysCsv(d->calendar, d->firstMonth(), d->lastDay()));
}

QString TkzCompanyCalendarEdit::errorString() const
{
    return d_func()->errorString;
}

// The page's palette: black on white, whatever the screen's. The year fills the page's width
// with four or six months in a row.
void TkzCompanyCalendarEdit::print(QPagedPaintDevice *device) const
{
    Q_D(const TkzCompanyCalendarEdit);
    // Set before the painter begins, since the painter starts the first page.
    device->setPageOrientation(QPageLayout::Landscape);
    QPainter painter(device);
    if (!painter.isActive())
        return;
    YearSheet sheet = d->sheet();
    // The sheet is filled for the screen, so the marks that mean nothing on paper are taken out:
    // today, the current day and the selection.
    sheet.today = QDate();
    sheet.current.reset();
    sheet.selectionFirst = sheet.selectionLast = QDate();
    sheet.hatched = true;
    QPalette palette(Qt::black, Qt::white, Qt::white, Qt::darkGray, Qt::gray, Qt::black, Qt::white, Qt::white, Qt::white);
    palette.setColor(QPalette::AlternateBase, QColor(0xee, 0xee, 0xee));
    palette.setColor(QPalette::Text, Qt::black);
    // A font in pixels keeps to the layout's units under the page's scale, whatever the
    // device's resolution.
    QFont pageFont = font();
    // QFontInfo gives the size in pixels even for a font set in points, for which QFont itself
    // would answer -1.
    pageFont.setPixelSize(QFontInfo(font()).pixelSize());
    const YearLayout layout(pageFont, std::max(d->columns, 4)); // three in a row would leave the page's sides empty
    const QRect page = painter.viewport();
    // The smaller ratio lets the whole year fit: a page of 2000 x 1000 and a layout of 800 x 500
    // give 2.5 and 2, so 2 is used. The year is then 1600 wide and starts 200 from the left.
    const double scale = std::min(double(page.width()) / layout.size().width(),
                                  double(page.height()) / layout.size().height());
    // The offset is in the device's pixels, so it must come before the scale.
    painter.translate((page.width() - scale * layout.size().width()) / 2, 0);
    painter.scale(scale, scale);
    painter.fillRect(QRect(QPoint(), layout.size()), palette.color(QPalette::Base));
    paintYear(painter, layout, sheet, palette, QRect(QPoint(), layout.size()));
}

// Written whole through a save file, so that a failed export leaves the file there was.
bool TkzCompanyCalendarEdit::exportPdf(const QString &path)
{
    Q_D(TkzCompanyCalendarEdit);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        d->errorString = file.errorString();
        return false;
    }
    {
        // The block ends the writer's life before commit, so that nothing more is written once the
        // file is put in place.
        QPdfWriter writer(&file);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        writer.setTitle(title());
        writer.setCreator(QStringLiteral("kzDateEdit"));
        print(&writer);
    }
    if (!file.commit()) {
        d->errorString = file.errorString();
        return false;
    }
    d->errorString.clear();
    return true;
}

QSize TkzCompanyCalendarEdit::sizeHint() const
{
    return d_func()->layout().size();
}

QSize TkzCompanyCalendarEdit::minimumSizeHint() const
{
    return sizeHint();
}

bool TkzCompanyCalendarEdit::event(QEvent *e)
{
    Q_D(TkzCompanyCalendarEdit);
    if (e->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(e);
        const std::optional<QDate> date = d->layout().dateAt(help->pos(), d->firstMonth());
        // The name is empty when the point hits no day, and then the tip of the day before is
        // taken away.
        if (const QString name = date ? d->calendar.closedDayName(*date) : QString(); !name.isEmpty())
            QToolTip::showText(help->globalPos(), name, this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

void TkzCompanyCalendarEdit::paintEvent(QPaintEvent *e)
{
    Q_D(TkzCompanyCalendarEdit);
    QPainter painter(this);
    painter.fillRect(e->rect(), palette().color(QPalette::Base));
    // The sheet is made anew for each paint, so the mark on today moves on at the first repaint
    // after midnight.
    paintYear(painter, d->layout(), d->sheet(), palette(), e->rect());
}

void TkzCompanyCalendarEdit::mousePressEvent(QMouseEvent *e)
{
    Q_D(TkzCompanyCalendarEdit);
    if (e->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(e);
    const QPoint at = e->position().toPoint();
    if (const std::optional<QDate> date = d->layout().dateAt(at, d->firstMonth())) {
        const bool extend = e->modifiers().testFlag(Qt::ShiftModifier) && !d->readOnly;
        if (extend) {
            // From the current day, which takes its own state, to the one clicked.
            d->anchor = d->current;
            d->selectionLast = *date;
            // anchor already holds the former current day, so moving on does not lose the start of
            // the range. With the 3rd closed and a click on the 7th, the 3rd to the 7th are closed
            // at once.
            setCurrentDate(*date);
            d->setSelection(true);
        } else {
            setCurrentDate(*date);
            // In read-only mode a click moves the current day and starts no range. Otherwise the
            // press just marks the day; its state changes on release.
            d->anchor = d->selectionLast = d->readOnly ? QDate() : *date;
            d->updateDays(d->anchor, d->anchor);
            d->dragging = !d->readOnly;
        }
        // On a plain click this comes before the day is changed, on a Shift click after
        // setSelection has run.
        emit dayActivated(*date);
        return;
    }
    // Reached only when the point is on no day; a weekday's heading then changes that weekday
    // throughout the calendar.
    if (const std::optional<int> column = d->layout().weekdayAt(at))
        d->edit([&](BusinessCalendar &edited) { toggleWeekday(edited, *column); });
}

void TkzCompanyCalendarEdit::mouseMoveEvent(QMouseEvent *e)
{
    Q_D(TkzCompanyCalendarEdit);
    if (!d->dragging)
        return;
    // A move within the same day is skipped, and off the days the range keeps the last day it
    // reached.
    if (const std::optional<QDate> date = d->layout().dateAt(e->position().toPoint(), d->firstMonth());
        date && *date != d->selectionLast) {
        d->extendSelection(*date);
        setCurrentDate(*date);
    }
}

void TkzCompanyCalendarEdit::mouseReleaseEvent(QMouseEvent *e)
{
    Q_D(TkzCompanyCalendarEdit);
    if (e->button() != Qt::LeftButton || !d->dragging)
        return QWidget::mouseReleaseEvent(e);
    d->dragging = false;
    // A click without a move is a range of one day, so it simply reverses that day.
    d->setSelection(false);
}

void TkzCompanyCalendarEdit::keyPressEvent(QKeyEvent *e)
{
    Q_D(TkzCompanyCalendarEdit);
    if (e->matches(QKeySequence::Undo))
        return undo();
    // Ctrl+Y is added by hand because the platform's own redo keys need not include it.
    if (e->matches(QKeySequence::Redo) || (e->key() == Qt::Key_Y && e->modifiers() == Qt::ControlModifier))
        return redo();
    // In read-only mode Shift is ignored, so the keys still move the current day but mark nothing.
    const bool extend = e->modifiers().testFlag(Qt::ShiftModifier) && !d->readOnly;
    const QDate current = d->current;
    switch (e->key()) {
    case Qt::Key_Left:
        return d->moveCurrent(current.addDays(-1), extend);
    case Qt::Key_Right:
        return d->moveCurrent(current.addDays(1), extend);
    case Qt::Key_Up:
        return d->moveCurrent(current.addDays(-7), extend);
    case Qt::Key_Down:
        return d->moveCurrent(current.addDays(7), extend);
    case Qt::Key_PageUp:
        // QDate shortens the day where the month is shorter: 31 March goes to the last day of
        // February.
        return d->moveCurrent(current.addMonths(-1), extend);
    case Qt::Key_PageDown:
        return d->moveCurrent(current.addMonths(1), extend);
    case Qt::Key_Home:
        return d->moveCurrent(QDate(current.year(), current.month(), 1), extend);
    case Qt::Key_End:
        return d->moveCurrent(QDate(current.year(), current.month(), current.daysInMonth()), extend);
    case Qt::Key_Space:
        // Reverses the range made with Shift, or the current day if there is none.
        d->setSelection(false);
        emit dayActivated(current);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit dayActivated(current);
        return;
    case Qt::Key_Menu:
        return d->showSpanMenu(current, mapToGlobal(d->dayRect(d->current).bottomLeft()));
    default:
        // Keys not used here go to the base class, so that a parent can still act on them.
        QWidget::keyPressEvent(e);
    }
}

void TkzCompanyCalendarEdit::contextMenuEvent(QContextMenuEvent *e)
{
    Q_D(TkzCompanyCalendarEdit);
    if (e->reason() == QContextMenuEvent::Mouse) {
        const std::optional<QDate> date = d->layout().dateAt(e->pos(), d->firstMonth());
        if (!date)
            return;
        // The clicked day becomes the current one, so the mark shows which day the menu was opened
        // on.
        setCurrentDate(*date);
        d->showSpanMenu(*date, e->globalPos());
    } else {
        // Opened from the keyboard, the menu belongs to the current day and appears under it,
        // wherever the mouse is.
        d->showSpanMenu(d->current, mapToGlobal(d->dayRect(d->current).bottomLeft()));
    }
}

void TkzCompanyCalendarEdit::focusInEvent(QFocusEvent *e)
{
    QWidget::focusInEvent(e);
    update();
    // Focus arrives without a change of date, so setCurrentDate would say nothing; the current
    // cell is told of here.
    TellCurrentCell(this);
}

void TkzCompanyCalendarEdit::focusOutEvent(QFocusEvent *e)
{
    QWidget::focusOutEvent(e);
    update();
}

void TkzCompanyCalendarEdit::changeEvent(QEvent *e)
{
    Q_D(TkzCompanyCalendarEdit);
    if (e->type() == QEvent::FontChange) {
        // Day sizes follow the font, so the layout is made again at its next use.
        d->dropLayout();
        updateGeometry();
    }
    QWidget::changeEvent(e);
}

} // namespace kz
