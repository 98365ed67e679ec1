#include "kzCenteredTexts_p.h"

#include <QPainter>
#include <QTextLayout>

namespace kz {

namespace {

// A grid's texts in a few fonts: the day numbers, the weekday names, and their bold, struck
// or underlined forms.
constexpr qsizetype mostLayouts = 256;

// drawText lays a single line out without a width limit.
constexpr qreal unlimitedWidth = 0x01000000;

} // namespace

CenteredTexts::CenteredTexts() = default;
CenteredTexts::~CenteredTexts() = default;

const QTextLayout &CenteredTexts::LayoutOf(const QFont &font, const QString &text)
{
    const std::pair<QFont, QString> key(font, text);
    if (const auto found = m_layouts.constFind(key); found != m_layouts.cend())
        return **found;
    if (m_layouts.size() >= mostLayouts) // fonts came and went: start again
        m_layouts.clear();
    auto layout = std::make_shared<QTextLayout>(text, font);
    QTextOption option;
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(unlimitedWidth);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    m_layouts.insert(key, layout);
    return *layout;
}

// The line's box centred as drawText centres it, and clipped to the rectangle where it
// overflows.
void CenteredTexts::Draw(QPainter &painter, const QRect &rect, const QString &text)
{
    if (text.isEmpty())
        return;
    const QTextLine line = LayoutOf(painter.font(), text).lineAt(0);
    const qreal height = line.ascent() + line.descent(), width = line.naturalTextWidth();
    const qreal top = rect.y() + (rect.height() - height) / 2;
    const bool overflows = !QRectF(rect).contains(QRectF(rect.x() + (rect.width() - width) / 2, top, width, height));
    if (overflows) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    line.draw(&painter, QPointF(rect.x() + (rect.width() - line.horizontalAdvance()) / 2, top));
    if (overflows)
        painter.restore();
}

} // namespace kz
