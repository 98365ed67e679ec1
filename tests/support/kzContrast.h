#pragma once

// Reading colours and contrast from rendered pixels, and the light and dark looks that the
// colour tests render under.
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <algorithm>
#include <cmath>
#include <map>

// WCAG relative luminance and the contrast ratio of two colours, 1 to 21.
inline double luminance(const QColor &c)
{
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

inline double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The commonest colour in an area: the background of the text drawn there.
inline QColor backgroundIn(const QImage &picture, QRect inside)
{
    std::map<QRgb, int> counts;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            ++counts[picture.pixel(x, y)];
    return QColor(std::max_element(counts.begin(), counts.end(), [](auto &a, auto &b) {
                      return a.second < b.second;
                  })->first);
}

// The colour of the text drawn in an area: the pixel that stands out most from the background.
inline QColor inkIn(const QImage &picture, QRect inside)
{
    const QColor background = backgroundIn(picture, inside);
    QColor ink = background;
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (const QColor c = picture.pixelColor(x, y); contrast(c, background) > contrast(ink, background))
                ink = c;
    return ink;
}

// The contrast of text against its background, as drawn in an area.
inline double textContrast(const QImage &picture, QRect inside)
{
    return contrast(inkIn(picture, inside), backgroundIn(picture, inside));
}

// A dark desktop's palette for Fusion: light grey text on near-black fields and windows.
inline QPalette darkPalette()
{
    const QColor text(0xe6, 0xe6, 0xe6), base(0x23, 0x23, 0x23), window(0x35, 0x35, 0x35);
    QPalette palette(text, window, window.lighter(150), window.darker(150), window.darker(120), text, Qt::white, base,
                     window);
    palette.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x80, 0x80, 0x80));
    return palette;
}

// The application under a style (Fusion unless named) with a light or a dark palette, for
// as long as it lives; afterwards Fusion with its own light palette again.
class ApplicationLook
{
public:
    explicit ApplicationLook(bool dark, const char *style = "Fusion")
    {
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(style)));
        QApplication::setPalette(dark ? darkPalette() : QApplication::style()->standardPalette());
    }
    ~ApplicationLook()
    {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
    ApplicationLook(const ApplicationLook &) = delete;
    ApplicationLook &operator=(const ApplicationLook &) = delete;
};
