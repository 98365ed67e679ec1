#include "kzColor.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <array>
#include <cmath>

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

namespace {

// The relative luminance of a colour: 0 for black, 1 for white.
// The linear light of each 8-bit channel value, worked out once: a grid asks for it at every
// cell it paints.
double luminance(const QColor &Color)
{
    static const std::array<double, 256> linearOf = [] {
        std::array<double, 256> values{};
        for (int channel = 0; channel < 256; ++channel) {
            const double v = channel / 255.0; // [0, 1]
            values[channel] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    const auto linear = [](int channel) { return linearOf[channel]; };
    return 0.2126 * linear(Color.red()) + 0.7152 * linear(Color.green()) + 0.0722 * linear(Color.blue());
}

// Black or white, whichever stands out more from Background.
QColor extremeOn(const QColor &Background)
{
    return ContrastRatio(Background, Qt::black) >= ContrastRatio(Background, Qt::white) ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

double ContrastRatio(const QColor &A, const QColor &B)
{
    const double a = luminance(A), b = luminance(B);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableTextColor(const QColor &Background, const QColor &Preferred)
{
    return ContrastRatio(Background, Preferred) >= 4.5 ? Preferred : extremeOn(Background);
}

QColor ReadableInk(const QColor &Background, const QColor &Ink, double Minimum)
{
    const QColor target = extremeOn(Background);
    constexpr int steps = 32;
    QColor mixed = Ink;
    // The first step that is enough; the contrast need not grow at every step, since the
    // ink may start on the other side of the background's luminance.
    for (int step = 1; step <= steps && ContrastRatio(Background, mixed) < Minimum; ++step) {
        const auto mix = [&](int from, int to) { return from + (to - from) * step / steps; };
        mixed = QColor(mix(Ink.red(), target.red()), mix(Ink.green(), target.green()), mix(Ink.blue(), target.blue()));
    }
    return mixed;
}

} // namespace kz
