#include "kzDateEditLabel.h"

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

void TkzDateEditLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ToQColor(FColor));
    if (!FkzDate)
        return;
    painter.setFont(font());
    ws::DrawFlatEdge(painter, rect());
    painter.setPen(ToQColor(clBlack));
    ws::DrawSingleLineText(painter, rect(), FText);
}

} // namespace kz
