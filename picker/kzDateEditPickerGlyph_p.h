#pragma once

class QIcon;

namespace kz {

// The calendar button's two 16 x 16 glyphs, normal and disabled, decoded once for every
// picker of the application.
const QIcon &CalendarGlyph();

} // namespace kz
