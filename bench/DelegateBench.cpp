// The date delegate in a QTableView of 10 000 rows with two date columns beside
// QStyledItemDelegate's own drawing of QDate: the paint time per cell while the table is
// scrolled from top to bottom, the two views taking turns in each repetition, and the ratio
// as the median of the ratios within each repetition. Then the time to open an editor on a
// cell: createEditor, setEditorData, show and its first paint.
//
// Run in the Release build: cmake --preset release && cmake --build --preset release, then
// build-release/bench/kzdelegate_bench [repetitions] [--platform-font]. Profile one scroll
// of our view with
//   valgrind --tool=callgrind --toggle-collect='*scrollThrough*' build-release/bench/kzdelegate_bench 1
#include "Median.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/picker/kzDateEditDelegate.h>

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QFont>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>

#include <cstdio>
#include <vector>

namespace {

const int rows = 10'000;
const int editorOpenings = 200;

// Scrolls a view page by page from top to bottom, painting each page at once. Returns the
// nanoseconds per painted cell.
__attribute__((noinline)) double scrollThrough(QTableView &view)
{
    QScrollBar *bar = view.verticalScrollBar();
    const int visibleRows = view.viewport()->height() / view.rowHeight(0);
    qint64 cells = 0;
    QElapsedTimer timer;
    timer.start();
    for (int value = 0;; value += visibleRows) {
        bar->setValue(value);
        view.viewport()->repaint();
        cells += qint64(visibleRows + 1) * view.model()->columnCount();
        if (value >= bar->maximum())
            break;
    }
    return double(timer.nsecsElapsed()) / double(cells);
}

// Nanoseconds per displayText call over the model's first column.
double displayTextTime(const QStyledItemDelegate &delegate, const QAbstractItemModel &model)
{
    const QLocale locale;
    qsizetype length = 0;
    QElapsedTimer timer;
    timer.start();
    for (int row = 0; row < rows; ++row)
        length += delegate.displayText(model.index(row, 0).data(), locale).size();
    const double time = double(timer.nsecsElapsed()) / rows;
    return length > 0 ? time : 0;
}

// Microseconds to open an editor on a cell and paint it, each time on another row.
std::vector<double> editorOpeningTimes(QTableView &view)
{
    std::vector<double> times;
    for (int i = 0; i < editorOpenings; ++i) {
        const QModelIndex index = view.model()->index(i % 20, i % 2);
        QElapsedTimer timer;
        timer.start();
        view.openPersistentEditor(index);
        QWidget *editor = view.indexWidget(index);
        editor->repaint();
        times.push_back(double(timer.nsecsElapsed()) / 1000);
        view.closePersistentEditor(index);
        QApplication::processEvents(); // the editor's deferred deletion
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kz::UseJapaneseEras();
    // Both views in the font of a Japanese desktop, which has the kanji of era dates itself.
    // With --platform-font they keep the platform's default, which here has none: every era
    // date then goes through the fallback fonts, which cost most of its painting.
    QStringList arguments = QApplication::arguments();
    if (!arguments.removeAll(QStringLiteral("--platform-font")))
        QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 9));
    const int repetitions = arguments.size() > 1 ? std::max(1, arguments[1].toInt()) : 9;

    QStandardItemModel model(rows, 2);
    for (int row = 0; row < rows; ++row) {
        const QDate ordered = QDate(2019, 4, 1).addDays(row % 2500);
        model.setData(model.index(row, 0), ordered);
        model.setData(model.index(row, 1), ordered.addDays(14));
    }
    kz::TkzDateEditDelegate delegate;       // "令和6年5月3日"
    kz::TkzDateEditDelegate westernDelegate; // "2024/05/03", as short as Qt's text
    westernDelegate.setGengo(false);
    QTableView ours;
    QTableView western;
    QTableView qts;
    ours.setItemDelegate(&delegate);
    western.setItemDelegate(&westernDelegate);
    for (QTableView *view : {&ours, &western, &qts}) {
        view->setModel(&model);
        view->resize(500, 800);
        view->show();
    }
    QApplication::processEvents();

    std::vector<double> ourTimes, westernTimes, qtTimes, ratios, westernRatios;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        // The view that goes first alternates, so that drift falls on all alike.
        const bool qtFirst = repetition % 2 == 0;
        if (qtFirst)
            qtTimes.push_back(scrollThrough(qts));
        ourTimes.push_back(scrollThrough(ours));
        westernTimes.push_back(scrollThrough(western));
        if (!qtFirst)
            qtTimes.push_back(scrollThrough(qts));
        ratios.push_back(ourTimes.back() / qtTimes.back());
        westernRatios.push_back(westernTimes.back() / qtTimes.back());
    }
    std::printf("paint per cell, %d rows scrolled top to bottom, %d repetitions (medians)\n", rows, repetitions);
    std::printf("  TkzDateEditDelegate, Gengo     %8.0f ns   ratio %.2f (target <= 1.5)\n", median(ourTimes), median(ratios));
    std::printf("  TkzDateEditDelegate, no Gengo  %8.0f ns   ratio %.2f\n", median(westernTimes), median(westernRatios));
    std::printf("  QStyledItemDelegate, QDate     %8.0f ns\n", median(qtTimes));

    const QStyledItemDelegate qtDelegate;
    std::printf("displayText alone: TkzDateEditDelegate %.0f ns, QStyledItemDelegate %.0f ns\n",
                displayTextTime(delegate, model), displayTextTime(qtDelegate, model));

    const std::vector<double> openings = editorOpeningTimes(ours);
    std::printf("opening an editor (create, fill, show, first paint), %d openings\n", editorOpenings);
    std::printf("  first                      %8.0f us\n", openings.front());
    std::printf("  median of the others       %8.0f us   (target <= 2000)\n",
                median(std::vector<double>(openings.begin() + 1, openings.end())));
    return 0;
}
