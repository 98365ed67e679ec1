#pragma once

#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

// A widget with its children as they paint themselves, at a device pixel ratio.
inline QImage renderedAt(QWidget *widget, qreal ratio)
{
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

// How many pixels differ between two pictures of one size, and where the first one is.
inline QString pixelDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return QStringLiteral("sizes differ");
    int count = 0;
    QString first;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y) && count++ == 0)
                first = QStringLiteral(" first at %1,%2: %3 vs %4").arg(x).arg(y).arg(a.pixel(x, y), 8, 16).arg(b.pixel(x, y), 8, 16);
        }
    }
    return count == 0 ? QString() : QString::number(count) + QStringLiteral(" pixels differ") + first;
}
