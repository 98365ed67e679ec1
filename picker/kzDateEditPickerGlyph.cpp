#include "kzDateEditPickerGlyph_p.h"

#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QLocale>
#include <QPixmap>
#include <QResource>

#include <utility>

namespace kz {

namespace {

// The glyphs from the Japanese resource KZDATEEDITPICKERBMP. The colour of its bottom-left
// pixel is transparent.
QIcon decodeCalendarGlyph()
{
    const QResource resource(QStringLiteral(":/KZDATEEDITPICKERBMP"), QLocale(QLocale::Japanese, QLocale::Japan));
    QImage bitmap;
    if (!bitmap.loadFromData(resource.uncompressedData(), "BMP"))
        return {};
    const QRgb transparent = bitmap.pixel(0, bitmap.height() - 1);
    QImage glyphs = bitmap.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < glyphs.height(); ++y) {
        for (int x = 0; x < glyphs.width(); ++x) {
            if (bitmap.pixel(x, y) == transparent)
                glyphs.setPixel(x, y, qRgba(0, 0, 0, 0));
        }
    }
    const int size = glyphs.height();
    QIcon icon;
    for (const auto &[mode, left] : {std::pair{QIcon::Normal, 0}, std::pair{QIcon::Disabled, size}}) {
        const QImage glyph = glyphs.copy(left, 0, size, size);
        icon.addPixmap(QPixmap::fromImage(glyph), mode);
        // On a screen of twice the pixels each pixel of the glyph is doubled, sharp as it is.
        QImage doubled = glyph.scaled(2 * size, 2 * size);
        doubled.setDevicePixelRatio(2);
        icon.addPixmap(QPixmap::fromImage(doubled), mode);
    }
    return icon;
}

} // namespace

// Let go with the application, before the pixmaps' platform goes (not by a static
// destructor, since the application may outlive those).
const QIcon &CalendarGlyph()
{
    static QIcon *glyph = nullptr;
    if (!glyph) {
        glyph = new QIcon(decodeCalendarGlyph());
        qAddPostRoutine([] { delete std::exchange(glyph, nullptr); });
    }
    return *glyph;
}

} // namespace kz
