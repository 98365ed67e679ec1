// What a program open all day keeps of the controls a form creates and destroys: cycles of
// create, focus each input, type, open and close the pop-up, destroy, for a picker and for
// Qt's QDateEdit with its calendar pop-up, in alternating blocks of 1 000 cycles each in
// one process. Reports the heap and the resident size the process gains per cycle after the
// first block of each kind, which warms up what a first control builds once (fonts, the
// style's caches, the glyph).
//
// Run in the Release build: cmake --preset release && cmake --build --preset release, then
// build-release/bench/kzlongrun_bench [CYCLES ...] (default 10000 40000).
#include "ProcessMemory.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int blockCycles = 1000;

// Deferred deletions done, and the form active again after the pop-up took the activation,
// so that the next cycle's focus reaches its inputs.
void settle(QWidget &form)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form))
        std::fprintf(stderr, "the form did not become active\n");
}

void pickerCycle(QWidget &form)
{
    auto *picker = new kz::TkzDateEditPicker(&form);
    picker->setEditStyle(kz::desYearMonthDayHMS);
    picker->setEditAmpm(true);
    picker->setDateTime(QDateTime(QDate(2024, 5, 3), QTime(14, 25, 36)));
    picker->show();
    for (QWidget *input : {static_cast<QWidget *>(picker->GengoCombo()), static_cast<QWidget *>(picker->YearEdit()),
                           static_cast<QWidget *>(picker->MonthEdit()), static_cast<QWidget *>(picker->DayEdit()),
                           static_cast<QWidget *>(picker->AmpmCombo()), static_cast<QWidget *>(picker->HourEdit()),
                           static_cast<QWidget *>(picker->MinuteEdit()), static_cast<QWidget *>(picker->SecondEdit())}) {
        input->setFocus();
        if (qobject_cast<QLineEdit *>(input))
            QTest::keyClick(input, Qt::Key_6); // 令和6年6月6日 午後6時6分6秒
        input->repaint();
    }
    auto *button = picker->findChild<QToolButton *>(QStringLiteral("calendarButton"));
    QTest::mouseClick(button, Qt::LeftButton); // opens the pop-up
    QTest::mouseClick(button, Qt::LeftButton); // and closes it
    delete picker;
    settle(form);
}

void dateEditCycle(QWidget &form)
{
    auto *edit = new QDateEdit(&form);
    edit->setCalendarPopup(true);
    edit->show();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("1"));
    edit->repaint();
    QTest::keyClick(edit, Qt::Key_F4); // opens the calendar
    if (QCalendarWidget *calendar = edit->calendarWidget(); calendar && calendar->isVisible())
        calendar->window()->hide();
    delete edit;
    settle(form);
}

struct Growth
{
    double heap = 0, resident = 0; // bytes per cycle
};

void report(const char *kind, int cycles, const Growth &growth)
{
    std::printf("%-10s %6d cycles: heap %+9.1f B/cycle, resident %+9.1f B/cycle (after the first %d)\n", kind,
                cycles, growth.heap, growth.resident, blockCycles);
}

// The growth of each kind over its blocks after the first, the kinds taking turns block by
// block.
void measure(int cycles)
{
    QWidget form;
    form.resize(800, 200);
    form.show();
    settle(form);
    using Cycle = void (*)(QWidget &);
    const Cycle kinds[] = {pickerCycle, dateEditCycle};
    MemoryUse warm[2];
    const int blocks = cycles / blockCycles;
    for (int block = 0; block < blocks; ++block) {
        for (int kind = 0; kind < 2; ++kind) {
            const MemoryUse before = memoryUse();
            for (int i = 0; i < blockCycles; ++i)
                kinds[kind](form);
            const MemoryUse after = memoryUse();
            if (block > 0) {
                warm[kind].heap += after.heap - before.heap;
                warm[kind].resident += after.resident - before.resident;
            }
        }
    }
    const double counted = double(blocks - 1) * blockCycles;
    report("picker", cycles, {warm[0].heap / counted, warm[0].resident / counted});
    report("QDateEdit", cycles, {warm[1].heap / counted, warm[1].resident / counted});
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    kz::TApplication application(argc, argv);
    kz::UseJapaneseEras();
    // Each cycle types a valid date; a message box would stop the run.
    kz::TApplication::SetMessageBoxHandler([](const QString &text, const QString &, int) {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::exit(1);
        return kz::IDOK;
    });
    std::vector<int> runs;
    for (int i = 1; i < argc; ++i)
        runs.push_back(std::atoi(argv[i]));
    if (runs.empty())
        runs = {10000, 40000};
    for (const int cycles : runs) {
        if (cycles < 2 * blockCycles) {
            std::fprintf(stderr, "a run needs at least %d cycles\n", 2 * blockCycles);
            return 2;
        }
        measure(cycles);
    }
    return 0;
}
