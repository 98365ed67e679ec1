#pragma once

#include <kzDateEdit/platform/kzplatform_export.h>

#include <QFont>
#include <QHash>
#include <QString>

#include <memory>
#include <utility>

class QPainter;
class QRect;
class QTextLayout;

namespace kz {

// Draws short texts centred in rectangles exactly as QPainter::drawText(rect,
// Qt::AlignCenter, text) does, keeping each text's layout for its font: a grid that paints
// the same day numbers again lays them out once. Not installed; exported for the tests.
class KZPLATFORM_EXPORT CenteredTexts
{
public:
    CenteredTexts();
    ~CenteredTexts();

    // With the painter's font and pen.
    void Draw(QPainter &painter, const QRect &rect, const QString &text);

private:
    const QTextLayout &LayoutOf(const QFont &font, const QString &text);

    QHash<std::pair<QFont, QString>, std::shared_ptr<QTextLayout>> m_layouts;
};

} // namespace kz
