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

} // namespace kz
