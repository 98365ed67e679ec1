#pragma once

#include <Qt>

class QFont;
class QString;
class QTextLayout;

namespace kz {

// A line of text in a font laid out once, with its glyphs kept, for every date edit of the
// application: an untouched control paints its fields' digits with it as a QLineEdit paints
// its own text layout, without shaping the text again at every paint. The few texts a
// program shows are kept; should it show very many, the list starts over.
const QTextLayout &laidOutLine(const QFont &font, const QString &text, Qt::LayoutDirection direction);

} // namespace kz
