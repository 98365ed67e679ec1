#pragma once

#include <QRect>
#include <QString>

class QFont;
class QPainter;

// The few window-system operations the controls rely on, each with the effect its
// callers need.
namespace kz::ws {

// The height of a line of text in the font.
int TextHeight(const QFont &Font);

// The width of a line of text in the font.
int TextWidth(const QFont &Font, const QString &Text);

// The height of a window border, in pixels.
int BorderHeight();

// Draws a flat one-pixel frame along the inside of the rectangle, as themed platforms
// draw a raised outer edge.
void DrawFlatEdge(QPainter &Painter, const QRect &Rect);

// Draws one line of text in the rectangle, centred vertically, and horizontally too unless
// Left is set; the background stays as it is.
void DrawSingleLineText(QPainter &Painter, const QRect &Rect, const QString &Text, bool Left = false);

// Queues a Tab keystroke (Shift+Tab with Shift) that reaches the widget that has the
// focus when it arrives, like a typed key.
void PostTab(bool Shift);

} // namespace kz::ws
