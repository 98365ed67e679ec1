// Draws the calendar button's glyphs: a 32 x 16 bitmap with 8 bits a pixel and a palette,
// the normal picture on the left and the same in greys on the right. Black, the colour of
// the bottom-left pixel, is drawn as transparent; only the top and bottom rows of the left
// picture use it.
#include <QColor>
#include <QImage>

#include <cstdio>

namespace {

enum Ink { Transparent, Outline, Header, HeaderDark, Page, Line, Marked, MarkedRing, Silver, InkCount };

const QRgb colours[InkCount] = {
    qRgb(0, 0, 0),       // transparent
    qRgb(64, 64, 64),    // outline of the page
    qRgb(208, 48, 40),   // header band
    qRgb(136, 24, 24),   // the rings on the header
    qRgb(255, 255, 255), // day squares
    qRgb(176, 176, 176), // lines between the days
    qRgb(255, 232, 64),  // the marked day
    qRgb(240, 136, 24),  // its ring
    qRgb(200, 200, 200), // the grey picture's top and bottom rows
};

// The normal picture, one ink a pixel: a calendar page with a red header and its two rings,
// three weeks of white days and one day marked in yellow and orange.
Ink pictureAt(int x, int y)
{
    if (y == 0 || y == 15)
        return Transparent;
    if ((x == 4 || x == 11) && y <= 2)
        return HeaderDark;
    if (x == 0 || x == 15 || y == 1 || y == 14)
        return Outline;
    if (y <= 4)
        return Header;
    const bool line = x % 3 == 1 || x == 14 || y % 3 == 2;
    if (x >= 7 && x <= 10 && y >= 8 && y <= 11)
        return line ? MarkedRing : Marked;
    return line ? Line : Page;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.bmp\n", argv[0]);
        return 2;
    }
    QImage image(32, 16, QImage::Format_Indexed8);
    // Palette: the inks, then their greys.
    QList<QRgb> table(colours, colours + InkCount);
    for (int i = 0; i < InkCount; ++i) {
        const int grey = qGray(colours[i]);
        table.append(qRgb(grey, grey, grey));
    }
    image.setColorTable(table);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const Ink ink = pictureAt(x, y);
            image.setPixel(x, y, ink);
            // The grey picture has no transparent pixels: its top and bottom rows are silver.
            image.setPixel(16 + x, y, (ink == Transparent ? Silver : ink) + InkCount);
        }
    }
    return image.save(QString::fromLocal8Bit(argv[1]), "BMP") ? 0 : 1;
}
