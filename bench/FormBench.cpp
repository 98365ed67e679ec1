// The cost of date edits on a form beside Qt's own QDateEdit with its calendar pop-up: create,
// show and first paint of many controls on one window, its teardown, memory per control, the
// pop-up's openings, the month grid's paints and a date typed at speed; and of period pickers
// beside pairs of QDateEdits. Every kind runs once in each repetition, in an order that
// rotates, so that the machine's drift falls on all of them alike; the ratios are medians of
// the ratios within each repetition. Each form is built on a heap without
// free space below its top (see FreshHeap), so its resident size is its own.
//
// Run in the Release build: cmake --preset release && cmake --build --preset release, then
// build-release/bench/kzform_bench (--repetitions 2 --sizes 1,100,300 for a quick run).
// --profile KIND runs one form of the first size, after a warm-up, inside profiledForm, and
// tears it down inside profiledTeardown, its pixels freed after it as in the figures:
//   valgrind --tool=callgrind --toggle-collect='*profiledForm*' build-release/bench/kzform_bench --profile picker --sizes 100
// --profile-popup SIDE opens one control's pop-up once, then ten times inside profiledOpenings:
//   valgrind --tool=callgrind --toggle-collect='*profiledOpenings*' build-release/bench/kzform_bench --profile-popup period
#include "ControlKinds.h"
#include "FormMeasures.h"
#include "Median.h"

#include <kzDateEdit/platform/kzApplication.h>

#include <QCommandLineParser>
#include <QCursor>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Shared by the counted pop-up measurements and by --profile-popup, so a profile covers as many
// later openings as a figure does.
const int laterOpenings = 10;
const int gridRounds = 40;
const int typingRounds = 20;
// The pop-ups measured, taking turns: QDateEdit's, the picker's of days, months and years, and
// the period picker's.
constexpr Side popupSides[] = {Side::Qt, Side::Kz, Side::KzMonths, Side::KzYears, Side::KzPeriod};

// One figure over the repetitions, and its ratio to the yardstick's figure of the same
// repetition.
template<typename Figures>
struct Series
{
    // Entry i belongs to repetition i. Ratios pair entries by index, so series that are compared
    // must each get exactly one entry per repetition.
    std::vector<Figures> runs;

    // The median of one figure over the runs. The field is a pointer to member such as
    // &FormFigures::paintMicroseconds, which lets one template serve every figures struct.
    template<typename Field>
    double value(Field field) const
    {
        std::vector<double> values;
        for (const Figures &run : runs)
            values.push_back(run.*field);
        return median(values);
    }

    // Divides run by run and takes the median afterwards, so drift between repetitions cancels
    // out. Runs of 30, 44 and 60 against 20, 40 and 30 give 1.5, 1.1 and 2.0, hence 1.5; dividing
    // the medians would give 44 / 30 = 1.47. The yardstick needs at least as many runs as this
    // series, as its index is not checked. A series measured against itself gives 1.
    template<typename Field>
    double ratio(Field field, const Series &yardstick) const
    {
        std::vector<double> ratios;
        for (std::size_t i = 0; i < runs.size(); ++i)
            ratios.push_back(runs[i].*field / (yardstick.runs[i].*field));
        return median(ratios);
    }
};

// What the command line asks for. The parser's default strings overwrite repetitions and sizes
// even when those options are absent, so a new default has to be entered in parseOptions as well,
// and in its help text.
struct Options
{
    int repetitions = 5;
    std::vector<int> sizes{1, 100, 300, 1000, 3000};
    bool profile = false;
    // Read only when profile is true.
    ControlKind profiledKind = ControlKind::QtDateEdit;
    // Empty unless --profile-popup was given; main looks at it before profile, so it wins when
    // both are set.
    std::optional<Side> profiledPopup;
};

// The names of the pop-ups for --profile-popup.
constexpr std::pair<const char *, Side> popupNames[] = {
    {"qdateedit", Side::Qt}, {"picker", Side::Kz}, {"months", Side::KzMonths}, {"years", Side::KzYears}, {"period", Side::KzPeriod},
};

// Returns false on a bad value, when options may already be partly overwritten and must not be
// used. On success sizes holds at least one entry, and every count is 1 or more.
bool parseOptions(const QApplication &app, Options &options)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Date edits on a form beside QDateEdit, offscreen."));
    parser.addHelpOption();
    const QCommandLineOption repetitions(QStringLiteral("repetitions"), QStringLiteral("Repetitions (default 5)."),
                                         QStringLiteral("count"), QStringLiteral("5"));
    const QCommandLineOption sizes(QStringLiteral("sizes"),
                                   QStringLiteral("Controls per window, comma-separated (default 1,100,300,1000,3000)."),
                                   QStringLiteral("list"), QStringLiteral("1,100,300,1000,3000"));
    const QCommandLineOption profile(QStringLiteral("profile"),
                                     QStringLiteral("Run one form of the first size for a profiler: qdateedit, "
                                                    "dateedit, dateedit-hms, picker, dateedit-touched, "
                                                    "picker-touched, parts, parts-button, "
                                                    "qdateedit-pair or period."),
                                     QStringLiteral("kind"));
    const QCommandLineOption profilePopup(QStringLiteral("profile-popup"),
                                          QStringLiteral("Open one pop-up eleven times for a profiler: qdateedit, picker, "
                                                         "months, years or period."),
                                          QStringLiteral("side"));
    parser.addOptions({repetitions, sizes, profile, profilePopup});
    // Ends the program by itself for --help and for unknown options, so the code below only has
    // values to check.
    parser.process(app);

    bool ok = false;
    options.repetitions = parser.value(repetitions).toInt(&ok);
    if (!ok || options.repetitions < 1)
        return false;
    options.sizes.clear();
    // Splitting keeps empty pieces, so "1,,300" or an empty list yields a piece that toInt
    // rejects. That is why sizes cannot come out empty, which runProfile relies on when it takes
    // the first.
    for (const QString &size : parser.value(sizes).split(QLatin1Char(','))) {
        options.sizes.push_back(size.toInt(&ok));
        if (!ok || options.sizes.back() < 1)
            return false;
    }
    if (parser.isSet(profilePopup)) {
        for (const auto &[name, side] : popupNames) {
            if (parser.value(profilePopup) == QLatin1String(name))
                options.profiledPopup = side;
        }
        // An unknown name matched no entry above and left the optional empty.
        if (!options.profiledPopup)
            return false;
    }
    options.profile = parser.isSet(profile);
    // The kind's name is looked up only if --profile was given; an unknown one then fails the
    // whole parse.
    return !options.profile || kindFromName(parser.value(profile), options.profiledKind);
}

// Kept out of line so that the function exists under its own name, which the profiler's toggle
// pattern has to match. Creation, showing and painting happen inside it; the cell size is worked
// out by the caller beforehand.
[[gnu::noinline]] QWidget *profiledForm(ControlKind kind, int count, QSize cell)
{
    QWidget *window = createForm(kind, count, cell);
    showAndPaint(window);
    return window;
}

// Out of line for the same reason as profiledForm, so that teardown can be collected separately.
[[gnu::noinline]] void profiledTeardown(QWidget *window)
{
    tearDown(window);
}

// Builds the same form twice: the first pass takes the cost of first uses, the second is the one
// to be profiled. Only the first entry of sizes counts here.
void runProfile(const Options &options)
{
    const QSize cell = controlCell(options.profiledKind);
    const int count = options.sizes.front();
    QWidget *warmUp = createForm(options.profiledKind, count, cell);
    showAndPaint(warmUp);
    // Deleted directly, not through profiledTeardown, which would add the warm-up's teardown to
    // the collected cost.
    delete warmUp;
    QWidget *form = profiledForm(options.profiledKind, count, cell);
    // Looks unused but must stay: it holds a share of the form's pixels until this function
    // returns, so freeing them does not fall inside profiledTeardown.
    const QImage pixels = sharedPixels(form);
    profiledTeardown(form);
    std::printf("profiled: %s, %d controls\n", qPrintable(kindLabel(options.profiledKind)), count);
}

// Prints how many visible widgets really received a paint event, so that a reader can tell whether
// the timings below include painting. It only reports and never stops the run. The map must hold
// every kind, since at() throws on a missing one.
void printPaintCheck(const std::map<ControlKind, QSize> &cells)
{
    std::printf("Paint check (widgets with a paint event of the visible ones):\n");
    for (ControlKind kind : allControlKinds) {
        const PaintCount count = checkFormPaint(kind, 20, cells.at(kind));
        std::printf("  20 x %-28s %4d of %4d\n", qPrintable(kindLabel(kind)), count.painted, count.visible);
    }
    // Only these two sides get the month step check; the period pop-up follows with its paint
    // count alone.
    for (Side side : {Side::Qt, Side::Kz}) {
        const PaintCount count = checkPopupPaint(side);
        std::printf("  pop-up of %-27s %4d of %4d; grid painted by a month step and a repaint: %s\n",
                    side == Side::Qt ? "QDateEdit" : "TkzDateEditPicker", count.painted, count.visible,
                    checkGridPaint(side) ? "yes" : "NO");
    }
    const PaintCount period = checkPopupPaint(Side::KzPeriod);
    std::printf("  pop-up of %-27s %4d of %4d\n", "TkzDatePeriodPicker", period.painted, period.visible);
}

// Returns a copy that starts at index by modulo the size, with the order otherwise kept. For the
// five pop-up sides, repetition 7 starts at index 7 % 5 = 2, KzMonths. The vector must not be
// empty, as the size is the divisor.
template<typename T>
std::vector<T> rotated(std::vector<T> items, int by)
{
    std::rotate(items.begin(), items.begin() + by % items.size(), items.end());
    return items;
}

using FormSeries = Series<FormFigures>;

// Prints one table per size with a row per kind. The map is not const because operator[] is used
// for the lookups.
void printForms(const Options &options, std::map<std::pair<ControlKind, int>, FormSeries> &forms)
{
    std::printf("\nCreate + show + first paint, per control; teardown and memory less the backing store. Medians of %d "
                "repetitions; x = ratio to QDateEdit.\n",
                options.repetitions);
    for (int size : options.sizes) {
        std::printf("\nN = %d\n%-28s %9s %9s %9s %7s %9s %7s %9s %7s %9s %7s\n", size, "control", "create us",
                    "paint us", "total us", "x", "teardn us", "x", "RSS KiB", "x", "heap KiB", "x");
        // The reference stays valid through the lookups below, since a std::map does not move its
        // elements.
        const FormSeries &yardstick = forms[{ControlKind::QtDateEdit, size}];
        for (ControlKind kind : allControlKinds) {
            const FormSeries &series = forms[{kind, size}];
            std::printf("%-28s %9.1f %9.1f %9.1f %7.2f %9.1f %7.2f %9.1f %7.2f %9.1f %7.2f\n",
                        qPrintable(kindLabel(kind)), series.value(&FormFigures::createMicroseconds),
                        series.value(&FormFigures::paintMicroseconds), series.value(&FormFigures::totalMicroseconds),
                        series.ratio(&FormFigures::totalMicroseconds, yardstick),
                        series.value(&FormFigures::teardownMicroseconds),
                        series.ratio(&FormFigures::teardownMicroseconds, yardstick),
                        series.value(&FormFigures::residentBytes) / 1024,
                        series.ratio(&FormFigures::residentBytes, yardstick),
                        series.value(&FormFigures::heapBytes) / 1024, series.ratio(&FormFigures::heapBytes, yardstick));
        }
    }
}

// The period pickers' figures beside the pairs' of the same repetitions.
void printPeriodForms(const Options &options, std::map<std::pair<ControlKind, int>, FormSeries> &forms)
{
    // Only ratios are printed, as the absolute figures of both kinds are already in the tables by
    // size.
    std::printf("\nPeriod pickers beside pairs of QDateEdits: x = TkzDatePeriodPicker over the pair, medians of "
                "per-repetition ratios\n%-8s %9s %9s %9s %9s\n",
                "N", "total x", "teardn x", "RSS x", "heap x");
    for (int size : options.sizes) {
        const FormSeries &pair = forms[{ControlKind::QtDateEditPair, size}];
        const FormSeries &period = forms[{ControlKind::PeriodPicker, size}];
        std::printf("%-8d %9.2f %9.2f %9.2f %9.2f\n", size, period.ratio(&FormFigures::totalMicroseconds, pair),
                    period.ratio(&FormFigures::teardownMicroseconds, pair), period.ratio(&FormFigures::residentBytes, pair),
                    period.ratio(&FormFigures::heapBytes, pair));
    }
}

// A struct around a single number, because Series reaches its figures through a pointer to member.
struct TouchFigures
{
    double microseconds = 0;
};

// One row per touched kind, with a time and a ratio for each size. The heading is built by the
// same loop over the sizes, so its columns follow the --sizes list. QDateEdit's own row is divided
// by itself and shows 1.00.
void printFirstTouches(const Options &options, std::map<std::pair<ControlKind, int>, Series<TouchFigures>> &touches)
{
    std::printf("\nFirst touch: Tab from a line edit into one untouched control of the form, until its\n"
                "focused field has painted, us; x = ratio to QDateEdit\n%-28s", "control");
    for (int size : options.sizes)
        std::printf(" %9s %6s", qPrintable(QStringLiteral("N=%1").arg(size)), "x");
    std::printf("\n");
    for (ControlKind kind : touchedKinds) {
        std::printf("%-28s", qPrintable(kindLabel(kind)));
        for (int size : options.sizes) {
            const Series<TouchFigures> &series = touches[{kind, size}];
            std::printf(" %9.1f %6.2f", series.value(&TouchFigures::microseconds),
                        series.ratio(&TouchFigures::microseconds, touches[{ControlKind::QtDateEdit, size}]));
        }
        std::printf("\n");
    }
}

// Compares each kind with itself at two form sizes: 60 us per control at 3000 against 50 us at 300
// prints 1.20. A value near 1 means that the cost per control does not grow with the form. Both
// sizes must have been measured, since operator[] would otherwise insert empty series; the caller
// checks this.
void printGrowth(std::map<std::pair<ControlKind, int>, FormSeries> &forms)
{
    std::printf("\nCost per control at N = 3000 over N = 300 (median of per-repetition ratios)\n%-28s %9s %9s\n",
                "control", "total", "teardown");
    for (ControlKind kind : allControlKinds) {
        const FormSeries &large = forms[{kind, 3000}], &small = forms[{kind, 300}];
        std::printf("%-28s %9.2f %9.2f\n", qPrintable(kindLabel(kind)), large.ratio(&FormFigures::totalMicroseconds, small),
                    large.ratio(&FormFigures::teardownMicroseconds, small));
    }
}

// Sets each of our pop-ups against the same QDateEdit pop-up, and the picker's grid against Qt's.
// Every side in popupSides must have been measured, because at() throws for an absent one.
void printPopups(const std::map<Side, Series<PopupFigures>> &popups, const Series<GridFigures> &qtGrid,
                 const Series<GridFigures> &kzGrid)
{
    const Series<PopupFigures> &qt = popups.at(Side::Qt), &kz = popups.at(Side::Kz);
    const Series<PopupFigures> &months = popups.at(Side::KzMonths), &years = popups.at(Side::KzYears);
    const Series<PopupFigures> &period = popups.at(Side::KzPeriod);
    std::printf("\nPop-up and month grid, us; x = picker over QDateEdit's pop-up and its QCalendarWidget\n");
    std::printf("%-28s %12s %12s %7s\n", "", "QDateEdit", "picker", "x");
    // Generic in its series so that the same row prints PopupFigures and GridFigures alike. Qt's
    // series comes first in the arguments but is the divisor of the ratio.
    const auto row = [](const char *name, const auto &qtSeries, const auto &kzSeries, auto field) {
        std::printf("%-28s %12.1f %12.1f %7.2f\n", name, qtSeries.value(field), kzSeries.value(field),
                    kzSeries.ratio(field, qtSeries));
    };
    row("pop-up, first opening", qt, kz, &PopupFigures::firstMicroseconds);
    row("pop-up, later openings", qt, kz, &PopupFigures::laterMicroseconds);
    row("month pop-up, first opening", qt, months, &PopupFigures::firstMicroseconds);
    row("month pop-up, later openings", qt, months, &PopupFigures::laterMicroseconds);
    row("year pop-up, first opening", qt, years, &PopupFigures::firstMicroseconds);
    row("year pop-up, later openings", qt, years, &PopupFigures::laterMicroseconds);
    row("period pop-up, first opening", qt, period, &PopupFigures::firstMicroseconds);
    row("period pop-up, later openings", qt, period, &PopupFigures::laterMicroseconds);
    row("grid repaint", qtGrid, kzGrid, &GridFigures::repaintMicroseconds);
    row("month step", qtGrid, kzGrid, &GridFigures::monthStepMicroseconds);
}

// Wrapped in a struct for the same reason as TouchFigures.
struct TypingFigures
{
    double microseconds = 0;
};

// The first series is the yardstick; swapping the arguments would invert the ratio.
void printTyping(const Series<TypingFigures> &qt, const Series<TypingFigures> &kz)
{
    std::printf("\nTyping 20250503 from the year field until the control reads 2025-05-03 (median of %d per\n"
                "repetition), us; x = picker with AutoAdvance over QDateEdit yyyy/MM/dd\n%-28s %12s %12s %7s\n",
                typingRounds, "", "QDateEdit", "picker", "x");
    std::printf("%-28s %12.1f %12.1f %7.2f\n", "typing 20250503", qt.value(&TypingFigures::microseconds),
                kz.value(&TypingFigures::microseconds), kz.ratio(&TypingFigures::microseconds, qt));
}

// Measures the cells, checks the painting, warms up, runs the counted repetitions and only then
// prints the result tables. Each measurement is appended to its series in the repetition that made
// it, which is what keeps the entries paired for the ratios.
void runBenchmark(const Options &options)
{
    // Each kind's cell size is found once and reused for every form of that kind, so finding it
    // costs nothing in the repetitions.
    std::map<ControlKind, QSize> cells;
    for (ControlKind kind : allControlKinds)
        cells[kind] = controlCell(kind);
    printPaintCheck(cells);

    // A warm-up round, not counted: first uses of fonts, styles and code pages.
    for (ControlKind kind : allControlKinds)
        measureForm(kind, 100, cells[kind]);
    // The results of these warm-up calls are dropped, so small round counts are enough.
    for (Side side : popupSides)
        measurePopup(side, 1);
    for (Side side : {Side::Qt, Side::Kz}) {
        measureGrid(side, 2);
        measureTyping(side, 2);
    }

    // Keyed by kind and size together, so that one kind's series at different sizes can be set
    // against each other in printGrowth.
    std::map<std::pair<ControlKind, int>, FormSeries> forms;
    std::map<std::pair<ControlKind, int>, Series<TouchFigures>> touches;
    std::map<Side, Series<PopupFigures>> popups;
    Series<GridFigures> qtGrid, kzGrid;
    Series<TypingFigures> qtTyping, kzTyping;
    const std::vector<ControlKind> kinds(std::begin(allControlKinds), std::end(allControlKinds));
    for (int repetition = 0; repetition < options.repetitions; ++repetition) {
        // All sizes run within one repetition. The ratio of 3000 to 300 controls therefore pairs
        // runs made close together.
        for (int size : options.sizes) {
            for (ControlKind kind : rotated(kinds, repetition))
                forms[{kind, size}].runs.push_back(measureForm(kind, size, cells[kind]));
            // Touches rotate over their own shorter list: with four kinds, repetition 4 begins
            // with QDateEdit again.
            const std::vector<ControlKind> touched(std::begin(touchedKinds), std::end(touchedKinds));
            for (ControlKind kind : rotated(touched, repetition))
                touches[{kind, size}].runs.push_back({measureFirstTouch(kind, size, cells[kind])});
        }
        for (Side side : rotated(std::vector<Side>(std::begin(popupSides), std::end(popupSides)), repetition)) {
            popups[side].runs.push_back(measurePopup(side, laterOpenings));
            // The grid and typing are measured for these two sides only. Doing it inside the
            // rotated loop lets their order change with the repetitions too.
            if (side == Side::Qt || side == Side::Kz) {
                (side == Side::Qt ? qtGrid : kzGrid).runs.push_back(measureGrid(side, gridRounds));
                (side == Side::Qt ? qtTyping : kzTyping).runs.push_back({measureTyping(side, typingRounds)});
            }
        }
        // Progress goes to stderr, so redirecting stdout captures the report alone.
        std::fprintf(stderr, "repetition %d of %d done\n", repetition + 1, options.repetitions);
    }

    printForms(options, forms);
    printPeriodForms(options, forms);
    printFirstTouches(options, touches);
    // The growth table needs both of its sizes, so a run with --sizes 1,100,300 leaves it out.
    if (std::count(options.sizes.begin(), options.sizes.end(), 300) && std::count(options.sizes.begin(), options.sizes.end(), 3000))
        printGrowth(forms);
    printPopups(popups, qtGrid, kzGrid);
    printTyping(qtTyping, kzTyping);
}

} // namespace

// Prepares the offscreen application, reads the options and runs exactly one of three modes: a
// pop-up profile, a form profile or the full benchmark. Returns 2 for a bad option value and 0
// after a run.
int main(int argc, char **argv)
{
    // Has to come before the application object, which loads the platform plugin in its
    // constructor. It replaces any value already in the environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    kz::TApplication app(argc, argv);
    QCursor::setPos(100000, 100000); // a control under the mouse is touched at its showing
    Options options;
    if (!parseOptions(app, options)) {
        std::fprintf(stderr, "kzform_bench: bad option value; see --help\n");
        return 2;
    }
    // With both profile options given, only the pop-up is profiled.
    if (options.profiledPopup)
        profilePopup(*options.profiledPopup, laterOpenings);
    else if (options.profile)
        runProfile(options);
    else
        runBenchmark(options);
    return 0;
}
