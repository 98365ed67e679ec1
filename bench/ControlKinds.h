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
};

inline constexpr ControlKind allControlKinds[] = {ControlKind::QtDateEdit, ControlKind::DateEdit,
                                                  ControlKind::DateEditEightFields, ControlKind::Picker};

// The label of the kind in the report.
QString kindLabel(ControlKind kind);
// Finds the kind by its name on the command line (qdateedit, dateedit, dateedit-hms, picker).
bool kindFromName(const QString &name, ControlKind &kind);

// Creates one control of the kind on the window at the position, showing 15 March 2024
// 14:25:36 (the time where the layout shows it).
void addControl(ControlKind kind, QWidget *window, QPoint position);
