#pragma once

#include "ControlKinds.h"

#include <QImage>
#include <QSize>

class QWidget;

// Figures per control of a form of many controls of one kind on one window.
struct FormFigures
{
    double createMicroseconds = 0;   // constructing the controls on the hidden window
    double paintMicroseconds = 0;    // showing the window until its first paint is done
    double totalMicroseconds = 0;    // both
    double teardownMicroseconds = 0; // deleting the window, the freeing of its backing store left out
    double residentBytes = 0;        // after the first paint, the window's backing store left out
    double heapBytes = 0;            // likewise, of malloc's memory
};

// The room one control takes on a form, its calendar button included.
QSize controlCell(ControlKind kind);

// A hidden window of count controls in rows of cells, about as wide as high.
QWidget *createForm(ControlKind kind, int count, QSize cell);
// Shows the window and returns once its first paint is done.
void showAndPaint(QWidget *window);
// A second reference to the shown window's pixels: held over tearDown, they are freed after
// it, and the teardown is timed without them, as the memory is.
QImage sharedPixels(QWidget *window);
// Deletes the window and whatever its deletion left for later.
void tearDown(QWidget *window);

FormFigures measureForm(ControlKind kind, int count, QSize cell);

// Tab from a line edit into one untouched control in the middle of a form of count controls,
// until the field that takes the focus has painted: the fields made, the focus given.
double measureFirstTouch(ControlKind kind, int count, QSize cell);

// Qt's widget or ours: QDateEdit's calendar pop-up and its QCalendarWidget, or the picker's
// pop-up and its month grid; for the pop-up alone also the pop-ups of a year-month picker (the
// twelve months), of a year picker (twelve years) and of the period picker (two months).
enum class Side { Qt, Kz, KzMonths, KzYears, KzPeriod };

struct PopupFigures
{
    double firstMicroseconds = 0; // the first click on a new control until the pop-up is painted
    double laterMicroseconds = 0; // the median of the openings after it
};

PopupFigures measurePopup(Side side, int laterOpenings);
// Opens a new control's pop-up once, then openings times more inside profiledOpenings, for a
// profiler to count the later openings alone.
void profilePopup(Side side, int openings);

// Typing 20250503 key by key into the focused input from the year field, its text selected,
// of a shown control until it reads 3 May 2025: QDateEdit (yyyy/MM/dd), whose sections advance
// by themselves (Side::Qt), or a picker without the era box and with AutoAdvance (Side::Kz).
// The median of rounds typings, us.
double measureTyping(Side side, int rounds);

struct GridFigures
{
    double repaintMicroseconds = 0;   // a synchronous repaint of the month grid
    double monthStepMicroseconds = 0; // the next month, until its paint is done
};

GridFigures measureGrid(Side side, int rounds);

// How many of the visible widgets got a paint event.
struct PaintCount
{
    int painted = 0;
    int visible = 0;
};

PaintCount checkFormPaint(ControlKind kind, int count, QSize cell);
PaintCount checkPopupPaint(Side side);
// Whether a month step and a repaint of the grid reach the grid's paint event.
bool checkGridPaint(Side side);
