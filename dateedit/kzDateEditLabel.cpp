#include "kzDateEditLabel.h"
#include "kzDateEditLabel_p.h"

#include <kzDateEdit/platform/kzWindowSystem.h>

#include <QPainter>

namespace kz {

TkzDateEditLabel::TkzDateEditLabel(QWidget *parent)
    : QWidget(parent)
{
}

void TkzDateEditLabel::SetText(const QString &Text)
{
    if (FText == Text)
        return;
    FText = Text;
    update();
}

// Any colour written, the default one too, replaces the palette's caption colours.
void TkzDateEditLabel::SetColor(TColor Color)
{
    if (FColor == Color && FColorSet)
        return;
    FColor = Color;
    FColorSet = true;
    update();
}

// A disabled control's captions read as the enabled ones.
QColor captionBackground(const QPalette &Palette)
{
    const QColor window = Palette.color(QPalette::Active, QPalette::Window);
    const QColor text = Palette.color(QPalette::Active, QPalette::WindowText);
    // A light palette's grey 239 window gives the captions' grey 228.
    constexpr double shade = 0.046;
    const auto mix = [](int from, int to) { return qRound(from + (to - from) * shade); };
    return QColor(mix(window.red(), text.red()), mix(window.green(), text.green()), mix(window.blue(), text.blue()));
}

void paintCaption(QPainter &Painter, const QRect &Rect, const QString &Text, const QColor &Background,
                  const QPalette &Palette)
{
    Painter.fillRect(Rect, Background);
    ws::DrawFlatEdge(Painter, Rect);
    Painter.setPen(ReadableTextColor(Background, Palette.color(QPalette::Active, QPalette::WindowText)));
    ws::DrawSingleLineText(Painter, Rect, Text);
}

void TkzDateEditLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!FkzDate) {
        painter.fillRect(rect(), ToQColor(FColor));
        return;
    }
    painter.setFont(font());
    paintCaption(painter, rect(), FText, FColorSet ? ToQColor(FColor) : captionBackground(palette()), palette());
}

} // namespace kz
