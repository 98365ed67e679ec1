#include "kzColor.h"

#include <QGuiApplication>
#include <QPalette>

namespace kz {

QColor ToQColor(TColor Color)
{
    if (Color >= 0)
        return QColor(Color & 0xFF, (Color >> 8) & 0xFF, (Color >> 16) & 0xFF);

    const QPalette palette = QGuiApplication::palette();
    switch (Color) {
    case clWindow:
        return palette.color(QPalette::Base);
    case clWindowText:
        return palette.color(QPalette::Text);
    case clBtnFace:
        return palette.color(QPalette::Button);
    case clHighlight:
        return palette.color(QPalette::Highlight);
    case clHighlightText:
        return palette.color(QPalette::HighlightedText);
    default:
        return palette.color(QPalette::Window);
    }
}

TColor FromQColor(const QColor &Color)
{
    return Color.red() | (Color.green() << 8) | (Color.blue() << 16);
}

} // namespace kz
