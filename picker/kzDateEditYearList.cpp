/*
 * Lays a list of years over a calendar grid and turns a chosen entry into a change of the grid's
 * year. The event filter watches the caption and the common parent to open and close the list,
 * while the list's own key and mouse handlers choose or cancel. Open first lets a slot set the era
 * style, then has Fill rebuild the entries from the grid's range. An entry carries its year and
 * its era's index: Open matches both against the grid's date, Choose passes on the year alone.
 */
#include "kzDateEditYearList_p.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/dateedit/kzDateEditTypes.h>
#include <kzDateEdit/platform/kzAbort.h>
#include <kzDateEdit/platform/kzCalendar.h>

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

namespace kz {

namespace {

// While Gengo is on, the date edit refuses the years after this one.
constexpr int lastYearWithGengo = FirstYearWithoutGengo - 1;

enum ItemRole { yearRole = Qt::UserRole, eraRole }; // eraRole: the index in EraList, -1 for none

int yearOf(TDateTime date)
{
    quint16 y, m, d;
    DecodeDate(date, y, m, d);
    return y;
}

} // namespace

// The grid must have its parent already: the list becomes the grid's sibling, and the parent is
// used here without a null check.
TkzDateEditYearList::TkzDateEditYearList(TCalendar *grid, QLabel *caption)
    : QListWidget(grid->parentWidget())
    , m_grid(grid)
    , m_caption(caption)
{
    setObjectName(QStringLiteral("yearList"));
    setUniformItemSizes(true);
    hide();
    parentWidget()->installEventFilter(this);

    caption->setFocusPolicy(Qt::TabFocus);
    caption->setCursor(Qt::PointingHandCursor);
    caption->installEventFilter(this);
}

// Stores the style for the next Fill; a list already open keeps the entries it has.
void TkzDateEditYearList::SetEraStyle(bool gengo, bool gannen)
{
    m_gengo = gengo;
    m_gannen = gannen;
}

bool TkzDateEditYearList::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        // Hidden explicitly, because a child that is merely covered by its parent's hiding would
        // show again with it.
        if (event->type() == QEvent::Hide)
            hide();
        return false;
    }
    if (watched != m_caption)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        isHidden() ? Open() : Return();
        return true;
    case QEvent::KeyPress:
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Open();
            return true;
        default:
            return false;
        }
    // The caption shows that it has the focus with a frame.
    case QEvent::FocusIn:
        m_caption->setFrameStyle(QFrame::Box | QFrame::Plain);
        return false;
    case QEvent::FocusOut:
        m_caption->setFrameStyle(QFrame::NoFrame);
        return false;
    default:
        return false;
    }
}

// The years of the grid's range, which lies in the date window; with Gengo, not past 2087.
int TkzDateEditYearList::FirstYear() const
{
    return yearOf(m_grid->MinDate());
}

int TkzDateEditYearList::LastYear() const
{
    const int last = yearOf(m_grid->MaxDate());
    return m_gengo ? std::min(last, lastYearWithGengo) : last;
}

void TkzDateEditYearList::Fill()
{
    clear();
    const QList<TEra> &eras = EraList();
    const bool gannen = m_gannen;
    const int first = FirstYear(), last = LastYear();
    const auto add = [this](const QString &text, int year, int era) {
        auto *item = new QListWidgetItem(text, this);
        item->setData(yearRole, year);
        item->setData(eraRole, era);
    };

    // Without eras this lies one past the last year, so the plain loop below runs through the
    // whole range.
    const int firstEraYear = eras.isEmpty() ? last + 1 : yearOf(eras.first().FirstDay);
    for (int year = first; year <= std::min(last, firstEraYear - 1); ++year)
        add(QStringLiteral("%1年").arg(year), year, -1);
    for (qsizetype i = 0; i < eras.size(); ++i) {
        const TEra &era = eras[i];
        // An era ends on the day before the next one begins. Reiwa began on 1 May 2019, so
        // Heisei's last day falls in 2019 and that year is listed under both; an era beginning on
        // 1 January would leave the year to itself.
        const int eraLast = i + 1 < eras.size() ? yearOf(eras[i + 1].FirstDay - 1) : last;
        for (int year = std::max(first, yearOf(era.FirstDay)); year <= std::min(last, eraLast); ++year) {
            const QString shown = EraYearNumber(EraYearOf(era, year), gannen);
            add(QStringLiteral("%1%2年 (%3)").arg(era.Name, shown).arg(year), year, static_cast<int>(i));
        }
    }
}

// On the entry of the grid's year in the era of its date; a year outside the list on its
// nearest end.
// The list covers the grid and the buttons below it, in the grid's font, as they stand now.
void TkzDateEditYearList::Open()
{
    // A slot of aboutToOpen may delete the list, so no member is touched afterwards until this is
    // checked.
    const QPointer<TkzDateEditYearList> alive(this);
    emit aboutToOpen();
    if (!alive)
        return;
    setFont(m_grid->font());
    const QRect client = parentWidget()->contentsRect();
    // QRect::bottom() is the last row inside, hence the + 1: with rows 0 to 199 and the grid at y
    // 30, the height is 170.
    setGeometry(m_grid->x(), m_grid->y(), m_grid->width(), client.bottom() + 1 - m_grid->y());
    Fill();
    // With Gengo, a grid whose range starts after the last Gengo year gives no entries; the list
    // then stays hidden.
    if (count() == 0)
        return;
    const int year = m_grid->Year();
    const TEra *era = EraOfDate(m_grid->CalendarDate());
    // The pointer's distance from the list's first element is the index Fill stored, which relies
    // on EraOfDate pointing into EraList's own data.
    const int eraIndex = era ? static_cast<int>(era - EraList().data()) : -1;
    QListWidgetItem *current = year < FirstYear() ? item(0) : item(count() - 1);
    for (int row = 0; row < count(); ++row) {
        QListWidgetItem *entry = item(row);
        if (entry->data(yearRole).toInt() != year)
            continue;
        // The year alone is enough for a match, and the search goes on for the right era: June
        // 2019 passes the Heisei entry and stops at Reiwa's. A date before the first era, in the
        // year that era begins, finds no equal index and keeps that year's entry.
        current = entry;
        if (entry->data(eraRole).toInt() == eraIndex)
            break;
    }
    setCurrentItem(current);
    scrollToItem(current, QAbstractItemView::PositionAtCenter);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

void TkzDateEditYearList::Return()
{
    hide();
    m_grid->setFocus(Qt::OtherFocusReason);
}

void TkzDateEditYearList::Choose(const QListWidgetItem *item)
{
    // The year is read out first, so the item is not needed once the focus moves and the grid's
    // year changes. Both entries of a year shared by two eras lead to the same SetYear call.
    const int year = item->data(yearRole).toInt();
    Return();
    RunAbortable([&] { m_grid->SetYear(year); });
}

void TkzDateEditYearList::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (currentItem())
            Choose(currentItem());
        break;
    // Not handed to the base class, so the key stays accepted and does not travel on to the
    // parent.
    case Qt::Key_Escape:
        Return();
        break;
    default:
        QListWidget::keyPressEvent(event);
    }
}

void TkzDateEditYearList::mouseReleaseEvent(QMouseEvent *event)
{
    QListWidget::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // Below the last entry itemAt gives null, and the click chooses nothing.
    if (const QListWidgetItem *entry = itemAt(event->position().toPoint()))
        Choose(entry);
}

} // namespace kz
