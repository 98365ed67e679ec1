#pragma once

class QColor;
class QPainter;
class QPalette;
class QRect;
class QString;

namespace kz {

// The captions' background: the palette's window colour a shade towards its text, so that a
// caption stands out a little from the window (the light grey of a light palette).
QColor captionBackground(const QPalette &Palette);

// A caption as a date edit shows it: its text centred in a flat frame on its background, in
// the palette's window text where that reads on it.
void paintCaption(QPainter &Painter, const QRect &Rect, const QString &Text, const QColor &Background,
                  const QPalette &Palette);
// ... in an ink of its own, which the caller keeps readable on the background.
void paintCaptionInInk(QPainter &Painter, const QRect &Rect, const QString &Text, const QColor &Background,
                       const QColor &Ink);

} // namespace kz
