#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// The controls the form benchmark compares, each set up as a form would hold it.
enum class ControlKind {
    QtDateEdit,          // QDateEdit with its calendar pop-up
    DateEdit,            // TkzDateEdit, default layout
    DateEditEightFields, // TkzDateEdit, desYearMonthDayHMS with the AM/PM box
    Picker,              // TkzDateEditPicker, default layout
    DateEditTouched,     // TkzDateEdit, default layout, its inputs made real as a touch makes them
    PickerTouched,       // TkzDateEditPicker likewise, its calendar button too
    // The Qt widgets of the default layout alone, as plain as Qt makes them, in a plain
    // widget: an era box and three line edits; and with a tool button, as in the picker. What
    // any control built of these widgets costs at least.
    PlainParts,
    PlainPartsWithButton,
    // A period: two QDateEdits with their calendar pop-ups side by side, as a form puts them,
    // and the period picker, untouched.
    QtDateEditPair,
    PeriodPicker,
};

inline constexpr ControlKind allControlKinds[] = {
    ControlKind::QtDateEdit, ControlKind::DateEdit,        ControlKind::DateEditEightFields,
    ControlKind::Picker,     ControlKind::DateEditTouched, ControlKind::PickerTouched,
    ControlKind::PlainParts, ControlKind::PlainPartsWithButton, ControlKind::QtDateEditPair,
    ControlKind::PeriodPicker};

// The kinds whose first touch the benchmark times: Qt's, and ours untouched.
inline constexpr ControlKind touchedKinds[] = {ControlKind::QtDateEdit, ControlKind::DateEdit,
                                               ControlKind::DateEditEightFields, ControlKind::Picker};

// The label of the kind in the report.
QString kindLabel(ControlKind kind);
// Finds the kind by its name on the command line (qdateedit, dateedit, dateedit-hms, picker,
// parts, parts-button, qdateedit-pair, period).
bool kindFromName(const QString &name, ControlKind &kind);

// Creates one control of the kind on the window at the position, showing 15 March 2024
// 14:25:36 (the time where the layout shows it; a period 15 March to 14 April 2024), and
// returns it (of a pair of QDateEdits, the first).
QWidget *addControl(ControlKind kind, QWidget *window, QPoint position);
