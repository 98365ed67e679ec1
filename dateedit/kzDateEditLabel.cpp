#include "kzDateEditLabel.h"
#include "kzDateEditLabel_p.h"

#include "kzWindowSystem.h"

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

void TkzDateEditLabel::SetColor(TColor Color)
{
    if (FColor == Color)
        return;
    FColor = Color;
    update();
}

void paintCaption(QPainter &Painter, const QRect &Rect, const QString &Text, TColor Color)
{
    Painter.fillRect(Rect, ToQColor(Color));
    ws::DrawFlatEdge(Painter, Rect);
    Painter.setPen(ToQColor(clBlack));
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
    paintCaption(painter, rect(), FText, FColor);
}

} // namespace kz
