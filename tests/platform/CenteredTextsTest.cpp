#include "kzCenteredTexts_p.h"

#include <QImage>
#include <QLocale>
#include <QPainter>

#include <gtest/gtest.h>

using namespace kz;

namespace {

struct TextCase
{
    const char *name;
    qreal points;
    qreal ratio; // device pixels per pixel
    QSize cell;
    bool bold, struck, underlined;
};

// The pixels of a text centred in a cell, by QPainter::drawText or by CenteredTexts.
QImage drawn(const TextCase &row, const QString &text, CenteredTexts *texts)
{
    QImage image(QSize(row.cell.width() + 8, row.cell.height() + 8) * row.ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(row.ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(row.points);
    font.setBold(row.bold);
    font.setStrikeOut(row.struck);
    font.setUnderline(row.underlined);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRect cell(QPoint(3, 5), row.cell);
    if (texts)
        texts->Draw(painter, cell, text);
    else
        painter.drawText(cell, Qt::AlignCenter, text);
    return image;
}

class CenteredTextsTest : public testing::TestWithParam<TextCase>
{
};

// Every day number and weekday name, drawn twice from the same layouts (the second time
// from the cache), gives drawText's pixels: odd and even leftovers of the cell, half pixels
// of a scaled font, a text wider or taller than its cell (clipped), and the decorations.
TEST_P(CenteredTextsTest, DrawsTheSamePixelsAsDrawText)
{
    const TextCase &row = GetParam();
    QStringList texts{QString()};
    for (int day = 1; day <= 31; ++day)
        texts << QString::number(day);
    for (int weekday = 1; weekday <= 7; ++weekday)
        texts << QLocale(QLocale::Japanese).dayName(weekday, QLocale::ShortFormat)
              << QLocale(QLocale::English).dayName(weekday, QLocale::ShortFormat);
    CenteredTexts centred;
    for (int round = 0; round < 2; ++round) {
        for (const QString &text : texts)
            EXPECT_EQ(drawn(row, text, &centred), drawn(row, text, nullptr)) << qPrintable(text) << " round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cells, CenteredTextsTest,
    testing::Values(TextCase{"plain10", 10, 1, {27, 22}, false, false, false},
                    TextCase{"plain10odd", 10, 1, {28, 21}, false, false, false},
                    TextCase{"scaled", 12.5, 1, {33, 27}, false, false, false},
                    TextCase{"ratio2", 10, 2, {27, 22}, false, false, false},
                    TextCase{"ratio15", 7.3, 1.5, {27, 22}, false, false, false},
                    TextCase{"overflowing", 20, 1, {12, 10}, false, false, false},
                    TextCase{"bold", 10, 1, {27, 22}, true, false, false},
                    TextCase{"struck", 10, 2, {27, 22}, false, true, false},
                    TextCase{"underlined", 9, 1, {54, 44}, false, false, true}),
    [](const testing::TestParamInfo<TextCase> &info) { return std::string(info.param.name); });

} // namespace
