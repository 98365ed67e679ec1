#include "FormMeasures.h"

#include "Median.h"
#include "ProcessMemory.h"

#include <kzDateEdit/calendar/kzDateTime.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>
#include <kzDateEdit/platform/kzCalendar.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QBackingStore>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QSet>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double microseconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::micro>(to - from).count();
}

// Runs the event loop until done() holds; what never happens within ten seconds ends the
// program, since every figure after it would be wrong.
template<typename Predicate>
void processEventsUntil(Predicate done, const char *what)
{
    QApplication::processEvents();
    const QDeadlineTimer deadline(10000);
    // The condition is tested before the deadline, so one met during the last pass still counts.
    // The loop polls instead of sleeping, which adds little delay to a timing.
    while (!done()) {
        if (deadline.hasExpired())
            qFatal("%s did not happen", what);
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

// Notices the paint event of one widget.
class PaintWatch : public QObject
{
public:
    explicit PaintWatch(QWidget *widget) { widget->installEventFilter(this); }
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter runs before the widget handles the event, so the flag is set just ahead of
        // the painting. It is read after event processing has returned. Returning false lets the
        // event reach the widget.
        painted = painted || event->type() == QEvent::Paint;
        return false;
    }
};

// Records every widget of the application that gets a paint event while it lives.
class PaintRecorder : public QObject
{
public:
    PaintRecorder() { qApp->installEventFilter(this); }
    ~PaintRecorder() override { qApp->removeEventFilter(this); }
    QSet<QObject *> painted;

    PaintCount countIn(QWidget *top) const
    {
        PaintCount count;
        QList<QWidget *> widgets = top->findChildren<QWidget *>();
        widgets.append(top);
        for (QWidget *widget : widgets) {
            // A widget that is wholly covered or clipped gets no paint event, so counting it would
            // make a complete paint look incomplete.
            if (widget->isVisible() && !widget->visibleRegion().isEmpty()) {
                ++count.visible;
                count.painted += painted.contains(widget);
            }
        }
        return count;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }
};

std::int64_t backingStoreBytes(QWidget *window)
{
    // The window must have been shown, since its backing store comes with the native window. A
    // store of 400 by 300 at 32 bits per pixel gives 480,000 bytes.
    const QPaintDevice *device = window->backingStore()->paintDevice();
    return std::int64_t(device->width()) * device->height() * device->depth() / 8;
}


// A shown window with one control whose pop-up is opened by a click, as a user does.
class PopupHost
{
public:
    explicit PopupHost(Side side) : m_window(std::make_unique<QWidget>())
    {
        m_window->resize(400, 300);
        addControl(side == Side::Qt         ? ControlKind::QtDateEdit
                   : side == Side::KzPeriod ? ControlKind::PeriodPicker
                                            : ControlKind::Picker,
                   m_window.get(), QPoint(20, 30));
        if (side == Side::KzMonths || side == Side::KzYears) {
            auto *picker = m_window->findChild<kz::TkzDateEditPicker *>();
            picker->SetEditStyle(side == Side::KzMonths ? kz::desYearMonth : kz::desYear);
            picker->setDate(QDate::currentDate());
        }
        showAndPaint(m_window.get());
        m_window->activateWindow();
        QApplication::processEvents();
        m_control = m_window->findChild<QWidget *>();
        if (side == Side::Qt) {
            m_dateEdit = qobject_cast<QDateEdit *>(m_control);
        }
    }

    // Clicks the drop-down arrow or the calendar button and returns the pop-up once it is
    // shown and painted.
    QWidget *open()
    {
        // Where the arrow or the button is: on a control that nobody touched yet it is painted,
        // and the pointer's coming or the click makes the control real. The pointer comes
        // first and the click goes to the widget under it, as the window system's do.
        const QPoint arrow(m_control->width() - 5, m_control->height() / 2);
        QTest::mouseMove(m_control, arrow);
        QWidget *under = m_control->childAt(arrow);
        QWidget *target = under ? under : m_control;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(m_control, arrow));
        QWidget *popup = nullptr;
        processEventsUntil([&] { return (popup = shownPopup()) != nullptr; }, "the opening of the pop-up");
        return popup;
    }

    void close(QWidget *popup)
    {
        popup->hide();
        m_window->activateWindow();
        QApplication::processEvents();
    }

    QCalendarWidget *qtCalendar() const { return m_dateEdit->calendarWidget(); }

private:
    // The pop-up is a window among the control's children. (QApplication::topLevelWidgets
    // would walk every widget the process ever held at once.)
    QWidget *shownPopup() const
    {
        for (QWidget *child : m_control->findChildren<QWidget *>()) {
            if (child->isWindow() && child->isVisible() && child->windowHandle() && child->windowHandle()->isExposed())
                return child;
        }
        return nullptr;
    }

    std::unique_ptr<QWidget> m_window;
    QWidget *m_control = nullptr;
    QDateEdit *m_dateEdit = nullptr;
};

// The month grid of an open pop-up: the picker's grid or QCalendarWidget's table.
class OpenGrid
{
public:
    explicit OpenGrid(Side side) : m_side(side), m_host(side), m_popup(m_host.open())
    {
        if (side == Side::Qt) {
            m_calendar = m_host.qtCalendar();
            // An item view paints its cells on its viewport, not on itself. If the view is not
            // found under this object name, m_cells stays null and the program ends below.
            if (auto *view = m_calendar->findChild<QAbstractItemView *>(QStringLiteral("qt_calendar_calendarview")))
                m_cells = view->viewport();
        } else {
            m_cells = m_kzGrid = m_popup->findChild<kz::TCalendar *>();
        }
        if (!m_cells)
            qFatal("the pop-up has no month grid");
    }

    // Where the grid's cells are painted.
    QWidget *cells() const { return m_cells; }

    void showMarch2024()
    {
        if (m_side == Side::Qt)
            m_calendar->setCurrentPage(2024, 3);
        else
            m_kzGrid->SetCalendarDate(kz::EncodeDate(2024, 3, 15));
        QApplication::processEvents();
    }

    // One month forward, until its paint is done.
    void nextMonth()
    {
        if (m_side == Side::Qt)
            m_calendar->showNextMonth();
        else
            m_kzGrid->NextMonth();
        QApplication::processEvents();
    }

    bool stillOpen() const { return m_popup->isVisible(); }

private:
    Side m_side;
    // Members are initialised in this order: the host must exist before m_popup is opened from it,
    // and it owns the window under which the widgets below live.
    PopupHost m_host;
    QWidget *m_popup;
    QCalendarWidget *m_calendar = nullptr;
    kz::TCalendar *m_kzGrid = nullptr;
    QWidget *m_cells = nullptr;
};

// A shown window with one control, ready for a date typed into it from its year field.
class TypingHost
{
public:
    explicit TypingHost(Side side) : m_window(std::make_unique<QWidget>())
    {
        m_window->resize(400, 100);
        QWidget *control = addControl(side == Side::Qt ? ControlKind::QtDateEdit : ControlKind::Picker,
                                      m_window.get(), QPoint(20, 30));
        if (side == Side::Qt) {
            m_qt = static_cast<QDateEdit *>(control);
            m_qt->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
        } else {
            m_kz = static_cast<kz::TkzDateEditPicker *>(control);
            m_kz->SetEditGengo(false);
            m_kz->SetAutoAdvance(true);
        }
        showAndPaint(m_window.get());
        m_window->activateWindow();
        QApplication::processEvents();
    }

    // 15 March 2024 again, the focus in the year field with its text selected.
    void reset()
    {
        if (m_qt) {
            m_qt->setDate(QDate(2024, 3, 15));
            m_qt->setFocus();
            m_qt->setSelectedSection(QDateTimeEdit::YearSection);
        } else {
            m_kz->setDate(QDate(2024, 3, 15));
            m_kz->YearEdit()->setFocus();
            m_kz->YearEdit()->selectAll();
        }
        QApplication::processEvents();
    }

    // Each key to the widget that has the focus when it comes, as the window system sends it;
    // then the paints the keys asked for.
    void type(const char *keys)
    {
        for (const char *key = keys; *key; ++key)
            QTest::keyClick(QApplication::focusWidget(), *key);
        QApplication::processEvents();
    }

    QDate date() const { return m_qt ? m_qt->date() : m_kz->date(); }

private:
    std::unique_ptr<QWidget> m_window;
    QDateEdit *m_qt = nullptr;
    kz::TkzDateEditPicker *m_kz = nullptr;
};

} // namespace

QSize controlCell(ControlKind kind)
{
    const int margin = 2;
    QWidget window;
    addControl(kind, &window, QPoint(margin, margin));
    showAndPaint(&window);
    const QRect used = window.childrenRect();
    // QRect::right() and bottom() name the last pixel inside, hence the + 1. A control of 100 by
    // 22 at (2, 2) ends at (101, 23), which gives a cell of 104 by 26.
    return QSize(used.right() + 1 + margin, used.bottom() + 1 + margin);
}

QWidget *createForm(ControlKind kind, int count, QSize cell)
{
    // For a square window, columns is the root of count * height / width. With 100 controls and
    // cells of 104 by 26 that is the root of 25: 5 columns, 20 rows, 520 by 520 pixels. A count of
    // 0 still gives one column, which keeps the next division valid.
    const int columns = std::max(1, int(std::ceil(std::sqrt(double(count) * cell.height() / cell.width()))));
    const int rows = (count + columns - 1) / columns;
    auto *window = new QWidget;
    window->resize(columns * cell.width(), rows * cell.height());
    for (int i = 0; i < count; ++i)
        addControl(kind, window, QPoint(i % columns * cell.width(), i / columns * cell.height()));
    return window;
}

void showAndPaint(QWidget *window)
{
    // The watch goes in before show(), which may already deliver the paint event.
    PaintWatch watch(window);
    window->show();
    processEventsUntil([&] { return watch.painted; }, "the first paint of a window");
}

// The pixels' size follows the window's, not its controls', and so does the cost of freeing
// them: malloc hands an image over 32 MiB (1000 eight-field date edits, but not 1000
// QDateEdits) a mapping of its own and unmaps it in free, milliseconds on one side only.
QImage sharedPixels(QWidget *window)
{
    QPaintDevice *device = window->backingStore()->paintDevice();
    return device->devType() == QInternal::Image ? *static_cast<QImage *>(device) : QImage();
}

void tearDown(QWidget *window)
{
    delete window;
    // deleteLater() only posts an event, which may stay pending for long. Sending these events
    // here counts them in the teardown time and keeps them out of the next measurement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

FormFigures measureForm(ControlKind kind, int count, QSize cell)
{
    const FreshHeap freshHeap;
    const MemoryUse before = memoryUse();
    const Clock::time_point start = Clock::now();
    QWidget *window = createForm(kind, count, cell);
    const Clock::time_point created = Clock::now();
    showAndPaint(window);
    const Clock::time_point painted = Clock::now();
    const MemoryUse after = memoryUse();
    const std::int64_t store = backingStoreBytes(window);
    const QImage pixels = sharedPixels(window);
    const Clock::time_point teardown = Clock::now();
    tearDown(window);
    const Clock::time_point gone = Clock::now();

    FormFigures figures;
    figures.createMicroseconds = microseconds(start, created) / count;
    figures.paintMicroseconds = microseconds(created, painted) / count;
    figures.totalMicroseconds = microseconds(start, painted) / count;
    figures.teardownMicroseconds = microseconds(teardown, gone) / count;
    figures.residentBytes = double(after.resident - before.resident - store) / count;
    figures.heapBytes = double(after.heap - before.heap - store) / count;
    return figures;
}

double measureFirstTouch(ControlKind kind, int count, QSize cell)
{
    QWidget *window = createForm(kind, count, cell);
    auto *before = new QLineEdit(window);
    before->move(0, window->height());
    window->resize(window->width(), window->height() + before->height());
    // The line edit was added last, so this index picks a control: with 100 controls, the one at
    // index 50.
    QWidget *target = window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly).value(count / 2);
    QWidget::setTabOrder(before, target);
    showAndPaint(window);
    before->setFocus();
    QApplication::processEvents();

    // Recording starts after the line edit was given the focus, so paints from showing the form
    // cannot satisfy the wait below.
    PaintRecorder recorder;
    const Clock::time_point start = Clock::now();
    QTest::keyClick(before, Qt::Key_Tab);
    // The focus widget is looked up on each test, because the key press may move the focus to a
    // field made only then.
    processEventsUntil([&] { return target->isAncestorOf(QApplication::focusWidget()) && recorder.painted.contains(QApplication::focusWidget()); },
                       "the paint of the touched control's focused field");
    const double elapsed = microseconds(start, Clock::now());
    tearDown(window);
    return elapsed;
}

PopupFigures measurePopup(Side side, int laterOpenings)
{
    PopupHost host(side);
    PopupFigures figures;
    Clock::time_point start = Clock::now();
    QWidget *popup = host.open();
    figures.firstMicroseconds = microseconds(start, Clock::now());
    host.close(popup);
    std::vector<double> later;
    for (int i = 0; i < laterOpenings; ++i) {
        start = Clock::now();
        popup = host.open();
        later.push_back(microseconds(start, Clock::now()));
        // Closing lies outside the timed span. The host is kept, so these openings exclude what
        // the first one had to build.
        host.close(popup);
    }
    figures.laterMicroseconds = median(later);
    return figures;
}

[[gnu::noinline]] void profiledOpenings(PopupHost &host, int openings)
{
    for (int i = 0; i < openings; ++i)
        host.close(host.open());
}

void profilePopup(Side side, int openings)
{
    PopupHost host(side);
    host.close(host.open());
    profiledOpenings(host, openings);
}

double measureTyping(Side side, int rounds)
{
    TypingHost host(side);
    std::vector<double> typings;
    for (int i = 0; i < rounds; ++i) {
        host.reset();
        const Clock::time_point start = Clock::now();
        host.type("20250503");
        const QDate typed = host.date();
        typings.push_back(microseconds(start, Clock::now()));
        if (typed != QDate(2025, 5, 3))
            qFatal("20250503 typed gave %s", qPrintable(typed.toString(Qt::ISODate)));
    }
    return median(typings);
}

GridFigures measureGrid(Side side, int rounds)
{
    OpenGrid grid(side);
    std::vector<double> repaints, steps;
    for (int i = 0; i < rounds; ++i) {
        const Clock::time_point start = Clock::now();
        grid.cells()->repaint();
        repaints.push_back(microseconds(start, Clock::now()));
    }
    grid.showMarch2024();
    for (int i = 0; i < rounds; ++i) {
        const Clock::time_point start = Clock::now();
        grid.nextMonth();
        steps.push_back(microseconds(start, Clock::now()));
    }
    // A hidden grid ignores repaints and would yield tiny times. Nothing here reopens the pop-up,
    // so one check at the end covers both loops.
    if (!grid.stillOpen())
        qFatal("the pop-up closed while its grid was measured");
    return {median(repaints), median(steps)};
}

PaintCount checkFormPaint(ControlKind kind, int count, QSize cell)
{
    PaintRecorder recorder;
    QWidget *window = createForm(kind, count, cell);
    showAndPaint(window);
    const PaintCount result = recorder.countIn(window);
    tearDown(window);
    return result;
}

PaintCount checkPopupPaint(Side side)
{
    PopupHost host(side);
    PaintRecorder recorder;
    return recorder.countIn(host.open());
}

bool checkGridPaint(Side side)
{
    OpenGrid grid(side);
    grid.showMarch2024();
    PaintRecorder recorder;
    grid.nextMonth();
    const bool stepped = recorder.painted.contains(grid.cells());
    // Without this, the paint of the month step would also pass for that of the repaint.
    recorder.painted.clear();
    grid.cells()->repaint();
    return stepped && recorder.painted.contains(grid.cells());
}
