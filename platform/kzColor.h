#pragma once

#include <kzDateEdit/platform/kzplatform_export.h>

#include <QColor>

namespace kz {

// A colour as 0x00BBGGRR; negative values name system colours (0x80000000 | index).
using TColor = qint32;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clAqua = 0xFFFF00;

inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000);
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;

// The colour as Qt draws it; system colours come from the application's palette.
KZPLATFORM_EXPORT QColor ToQColor(TColor Color);

// The colour as a TColor (its alpha is dropped).
KZPLATFORM_EXPORT TColor FromQColor(const QColor &Color);

// The contrast of two colours as readability guidelines measure it: from 1, the same
// luminance, to 21, black and white.
KZPLATFORM_EXPORT double ContrastRatio(const QColor &A, const QColor &B);

// The colour for text on Background: Preferred while it keeps a contrast of 4.5:1, else
// black or white, whichever stands out more.
KZPLATFORM_EXPORT QColor ReadableTextColor(const QColor &Background, const QColor &Preferred);

// Ink (a coloured mark) on Background: itself while it keeps a contrast of Minimum, else
// moved just far enough towards white or black, whichever stands out more, so that it keeps
// its hue.
KZPLATFORM_EXPORT QColor ReadableInk(const QColor &Background, const QColor &Ink, double Minimum);

} // namespace kz
