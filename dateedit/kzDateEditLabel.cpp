#include "kzDateEditLabel.h"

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

} // namespace kz
