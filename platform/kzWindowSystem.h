#pragma once

#include <kzDateEdit/platform/kzplatform_export.h>

#include <QRect>
#include <QString>

class QFont;
class QPainter;
class QWidget;

// The few window-system operations the controls rely on, each with the effect its
// callers need.
namespace kz::ws {

// The height of a line of text in the font.
KZPLATFORM_EXPORT int TextHeight(const QFont &Font);

// The width of a line of text in the font.
KZPLATFORM_EXPORT int TextWidth(const QFont &Font, const QString &Text);

// The height of a window border, in pixels.
KZPLATFORM_EXPORT int BorderHeight();

// Draws a flat one-pixel frame along the inside of the rectangle, as themed platforms
// draw a raised outer edge.
KZPLATFORM_EXPORT void DrawFlatEdge(QPainter &Painter, const QRect &Rect);

// Draws one line of text in the rectangle, centred vertically, and horizontally too unless
// Left is set; the background stays as it is.
KZPLATFORM_EXPORT void DrawSingleLineText(QPainter &Painter, const QRect &Rect, const QString &Text, bool Left = false);

// Shows a pop-up, a tool window (Qt::Tool), which window managers keep above its parent's
// window. On X11, where task bars go by the window's state, the pop-up is marked to stay out
// of the task bar; elsewhere a tool window has no task-bar entry anyway.
KZPLATFORM_EXPORT void ShowPopup(QWidget *Popup);

// Queues a Tab keystroke (Shift+Tab with Shift) that reaches the widget that has the
// focus when it arrives, like a typed key.
KZPLATFORM_EXPORT void PostTab(bool Shift);

} // namespace kz::ws
