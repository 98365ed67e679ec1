/*
 * Shows a page of up to twelve cells, each a run of consecutive days, and turns keys and clicks
 * into signals. A derived class decides which cell holds a day and where a page starts; pages are
 * then built by walking from one cell's end to the next cell's start. Each new page goes through
 * ShowPage, which settles the current cell, tells a screen reader and emits pageShown.
 * SetDateRange and SetSpan only repaint, so the current cell is matched to them at the next
 * ShowPage, for example through SetValue.
 */
#include "kzDateEditCellGrid_p.h"

#include "kzDateEditCellLook_p.h"

#include <kzDateEdit/calendar/kzDateRules.h>
#include <kzDateEdit/platform/kzAbort.h>
#include <kzDateEdit/platform/kzColor.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

#include <algorithm>

namespace kz {

namespace {

constexpr int lineWidth = 1; // between the cells, as in the day grid

} // namespace

TkzDateEditCellGrid::TkzDateEditCellGrid(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    InstallCellTableAccessibility();
}

void TkzDateEditCellGrid::SetDateRange(QDate minimum, QDate maximum)
{
    DateRange range;
    range.setRange(minimum, maximum);
    m_minimum = range.minimum();
    m_maximum = range.maximum();
    update();
}

// Without a value (an empty control) the page of today, in the range, with no cell framed.
void TkzDateEditCellGrid::SetValue(QDate value)
{
    // A date outside the window counts as no value, so no cell is painted as the value's.
    m_value = IsInDateWindow(value) ? value : QDate();
    ShowPage(PageFrom(PageStart(ShownDate())), -1);
}

QDate TkzDateEditCellGrid::ShownDate() const
{
    // A valid value is shown even outside the range; only today is clamped into it, which needs
    // the minimum not to be after the maximum.
    return m_value.isValid() ? m_value : std::clamp(QDate::currentDate(), m_minimum, m_maximum);
}

void TkzDateEditCellGrid::SetSpan(const GridSpan &span)
{
    m_span = span;
    update();
}

void TkzDateEditCellGrid::SetEraStyle(bool gengo, bool gannen)
{
    m_gengo = gengo;
    m_gannen = gannen;
    Rebuild();
}

void TkzDateEditCellGrid::Rebuild()
{
    // Before the first SetValue there is no page to write again. Otherwise the page is rebuilt
    // from its own first day and the current index is asked for again.
    if (!m_page.isEmpty())
        ShowPage(PageFrom(m_page.first().first), m_current);
}

// A page of twelve cells from a day on; it ends early at the window's end.
QList<TkzDateEditCellGrid::Cell> TkzDateEditCellGrid::PageFrom(QDate start) const
{
    // Each step asks for the cell of the day after the last one. With month cells from 1 January,
    // the first ends on 31 January, the next is looked up for 1 February, and the twelfth is
    // December.
    QList<Cell> page;
    for (QDate day = std::max(start, FirstWindowDate); page.size() < CellCount && day <= LastWindowDate;
         day = page.last().last.addDays(1))
        page.append(CellOf(day));
    return page;
}

// The twelve cells that end the day before a page's start.
QList<TkzDateEditCellGrid::Cell> TkzDateEditCellGrid::PageBefore(QDate start) const
{
    QList<Cell> page;
    for (QDate day = start.addDays(-1); page.size() < CellCount && day >= FirstWindowDate;
         day = page.first().first.addDays(-1))
        page.prepend(CellOf(day));
    // Near the window's start fewer than twelve cells may lie before. With five found, the page
    // starts at the first of them and is filled up with seven of the cells from the start day on.
    return PageFrom(page.isEmpty() ? start : page.first().first);
}

// The current cell is the value's where the page holds it, else the cell asked for, moved to
// the nearest cell the range takes.
void TkzDateEditCellGrid::ShowPage(QList<Cell> page, int current)
{
    m_page = std::move(page);
    // A negative index asks for the cell of the value, or of today without one, and for cell 0 if
    // the page holds neither. An index of 0 or more is used as given.
    if (current < 0)
        current = std::max(IndexOf(ShownDate()), 0);
    // The page must hold at least one cell for the clamp's bounds to be in order. On a page of
    // five cells, index 11 becomes 4 before the search for an enabled one.
    m_current = NearestEnabled(std::clamp(current, 0, int(m_page.size()) - 1));
    update();
    TellCellsRenewed(this);
    TellCurrentCell(this);
    emit pageShown();
}

int TkzDateEditCellGrid::IndexOf(QDate day) const
{
    // An invalid day sorts before all valid ones, so it is found in no cell and gives -1.
    for (int i = 0; i < m_page.size(); ++i) {
        if (day >= m_page[i].first && day <= m_page[i].last)
            return i;
    }
    return -1;
}

int TkzDateEditCellGrid::NearestEnabled(int index) const
{
    // The earlier cell wins a tie: from 5 the order is 5, 4, 6, 3, 7. If no cell is enabled the
    // index comes back unchanged, so users of the current cell still check IsCellEnabled.
    for (int distance = 0; distance < CellCount; ++distance) {
        for (const int i : {index - distance, index + distance}) {
            if (IsCellEnabled(i))
                return i;
        }
    }
    return index;
}

bool TkzDateEditCellGrid::IsCellEnabled(int index) const
{
    if (index < 0 || index >= m_page.size())
        return false;
    const Cell &cell = m_page[index];
    // The period is asked about one day only, the cell's last day within the range. With a maximum
    // of 15 May, the cell of May is judged by 15 May.
    return InRange(cell) && !(m_span && m_span->Refuses(std::min(cell.last, m_maximum)));
}

bool TkzDateEditCellGrid::InRange(const Cell &cell) const
{
    // One shared day is enough: a minimum of 20 May still takes the cell of May, as it ends on the
    // 31st.
    return cell.last >= m_minimum && cell.first <= m_maximum;
}

bool TkzDateEditCellGrid::CanStep(int pages) const
{
    if (m_page.isEmpty())
        return false;
    return pages < 0 ? m_page.first().first > m_minimum : m_page.last().last < m_maximum;
}

void TkzDateEditCellGrid::Step(int pages)
{
    if (!CanStep(pages))
        return;
    // Only the sign of the argument counts; any number moves a single page.
    if (pages < 0)
        ShowPageBefore(m_page.first().first);
    else
        ShowPageAfter(m_page.last().last);
}

void TkzDateEditCellGrid::ShowPageAfter(QDate day)
{
    // The window is the limit here, not the range, so the page shown may lie wholly outside the
    // range.
    if (day >= FirstWindowDate && day < LastWindowDate)
        ShowPage(PageFrom(day.addDays(1)), m_current);
}

void TkzDateEditCellGrid::ShowPageBefore(QDate day)
{
    if (day > FirstWindowDate && day <= LastWindowDate)
        ShowPage(PageBefore(day), m_current);
}

QDate TkzDateEditCellGrid::ChosenDate(int index) const
{
    if (!IsCellEnabled(index))
        return {};
    // With a minimum of 20 May, choosing the cell of May gives 20 May, not the 1st.
    return std::max(m_page[index].first, m_minimum);
}

// A cell the range does not take is never current: the move is refused.
void TkzDateEditCellGrid::MoveTo(int index)
{
    // Within the page a disabled target stops the move; it is not skipped to reach an enabled cell
    // behind it.
    if (index >= 0 && index < m_page.size()) {
        if (IsCellEnabled(index) && index != m_current) {
            m_current = index;
            update();
            TellCurrentCell(this);
            emit pageShown();
        }
        return;
    }
    const int pages = index < 0 ? -1 : 1;
    if (!CanStep(pages))
        return;
    const QList<Cell> page =
        pages < 0 ? PageBefore(m_page.first().first) : PageFrom(m_page.last().last.addDays(1));
    // Wraps the index onto the new page in the same column: Up from 1 gives -3, which becomes 9 in
    // the bottom row; Down from 10 gives 14, which becomes 2 in the top row.
    const int target = (index + CellCount) % CellCount;
    // Only the range is tested here. A target that the period refuses still turns the page, and
    // ShowPage then moves to the nearest enabled cell.
    if (target < page.size() && InRange(page[target]))
        ShowPage(page, target);
}

void TkzDateEditCellGrid::keyPressEvent(QKeyEvent *event)
{
    const QPointer<TkzDateEditCellGrid> alive(this);
    RunAbortable([&] {
        switch (event->key()) {
        case Qt::Key_Left:
            MoveTo(m_current - 1);
            break;
        case Qt::Key_Right:
            MoveTo(m_current + 1);
            break;
        case Qt::Key_Up:
            MoveTo(m_current - Columns);
            break;
        case Qt::Key_Down:
            MoveTo(m_current + Columns);
            break;
        case Qt::Key_PageUp:
            Step(-1);
            break;
        case Qt::Key_PageDown:
            Step(1);
            break;
        case Qt::Key_Home:
            // Goes to the first enabled cell, which need not be cell 0.
            MoveTo(NearestEnabled(0));
            break;
        case Qt::Key_End:
            MoveTo(NearestEnabled(int(m_page.size()) - 1));
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (IsCellEnabled(m_current))
                emit chosen(ChosenDate(m_current), true);
            break;
        case Qt::Key_Escape:
            emit escaped();
            break;
        default:
            // Lets a key the grid does not use go on to the parent widget.
            event->ignore();
        }
    });
}

void TkzDateEditCellGrid::mousePressEvent(QMouseEvent *event)
{
    const int index = CellAt(event->position().toPoint());
    // Remembers the cell for the release; -1 means that the release chooses nothing.
    m_pressed = event->button() == Qt::LeftButton && IsCellEnabled(index) ? index : -1;
    if (m_pressed >= 0)
        MoveTo(m_pressed);
}

void TkzDateEditCellGrid::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || m_pressed < 0)
        return;
    // Cleared before the signal, so the press is used up whatever a slot does. A release over
    // another cell chooses nothing, though the press has already moved the current cell.
    const int index = std::exchange(m_pressed, -1);
    if (CellAt(event->position().toPoint()) == index)
        RunAbortable([&] { emit chosen(ChosenDate(index), false); });
}

QString TkzDateEditCellGrid::CellName(int ACol, int ARow) const
{
    const int index = ARow * Columns + ACol;
    return index >= 0 && index < m_page.size() ? m_page[index].name : QString();
}

QString TkzDateEditCellGrid::CellDescription(int ACol, int ARow) const
{
    const int index = ARow * Columns + ACol;
    if (!m_span || index < 0 || index >= m_page.size())
        return {};
    return SpanDescription(m_span->PartOf(m_page[index].first, m_page[index].last));
}

bool TkzDateEditCellGrid::TableCellAt(const QPoint &APoint, int &ACol, int &ARow) const
{
    // A miss leaves column -1 and row 0, so the result must be checked before the two are used.
    const int index = CellAt(APoint);
    ACol = index % Columns;
    ARow = index / Columns;
    return index >= 0;
}

// Qt tells of the grid taking the focus once this returns; the current cell follows it.
void TkzDateEditCellGrid::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    QMetaObject::invokeMethod(this, [this] { TellCurrentCell(this); }, Qt::QueuedConnection);
}

QRect TkzDateEditCellGrid::CellRect(int index) const
{
    if (index < 0 || index >= CellCount)
        return {};
    // Whole pixels only: a width of 205 less three lines leaves 202, so cells are 50 wide and two
    // pixels stay over at the right.
    const int w = (width() - (Columns - 1) * lineWidth) / Columns;
    const int h = (height() - (Rows - 1) * lineWidth) / Rows;
    return QRect(index % Columns * (w + lineWidth), index / Columns * (h + lineWidth), w, h);
}

int TkzDateEditCellGrid::CellAt(const QPoint &point) const
{
    for (int i = 0; i < m_page.size(); ++i) {
        if (CellRect(i).contains(point))
            return i;
    }
    return -1;
}

// The day grid's colours: cells on the base, lines in the palette's mid colour, the value's
// cell pale (or the period's band and ends), the current cell framed in the highlight colour
// (with a period, only while the grid has the focus).
void TkzDateEditCellGrid::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &colours = palette();
    painter.fillRect(rect(), colours.base());
    // The lines are what shows of this between the cells.
    painter.fillRect(CellRect(0).united(CellRect(CellCount - 1)), colours.mid());
    const int today = IndexOf(QDate::currentDate());
    const int valueIndex = IndexOf(m_value);
    for (int i = 0; i < CellCount; ++i) {
        const QRect cell = CellRect(i);
        painter.fillRect(cell, colours.base());
        if (i >= m_page.size())
            continue;
        QColor background = colours.color(QPalette::Base);
        QColor text = colours.color(QPalette::Text);
        if (!IsCellEnabled(i)) {
            text = colours.color(QPalette::Disabled, QPalette::Text);
        } else if (m_span) {
            background = PaintSpanCell(painter, cell, colours, m_span->PartOf(m_page[i].first, m_page[i].last));
            // The text colour is fitted to the background the painting returned, so the cell has
            // to be painted first.
            text = ReadableTextColor(background, text);
        } else if (i == valueIndex) {
            background = PaintValueCell(painter, cell);
            text = ReadableTextColor(background, text);
        }
        if (i == m_current && IsCellEnabled(i) && m_span && hasFocus())
            PaintSpanCurrentFrame(painter, cell, colours, background);
        else if (i == m_current && IsCellEnabled(i) && !m_span)
            PaintCurrentFrame(painter, cell, colours);
        if (m_span && i == today)
            PaintTodayFrame(painter, cell, colours, background);
        QFont font = this->font();
        // The painter keeps its font from cell to cell, so bold and underline are set for each
        // one, on or off.
        font.setBold(i == today);
        font.setUnderline(i == today);
        painter.setFont(font);
        painter.setPen(text);
        painter.drawText(cell, Qt::AlignCenter, m_page[i].text);
    }
}

} // namespace kz
