/*
 * Looks up a one-line layout by font, text and direction, and builds it on a miss. The hash owns
 * the layouts, and a miss with 512 entries clears them all, so a caller must be done with its
 * reference before asking for another line. There is no lock, so calls must not overlap between
 * threads.
 */
#include "kzDateEditTextCache_p.h"

#include <QFont>
#include <QCoreApplication>
#include <QHash>
#include <QTextLayout>

#include <memory>
#include <utility>

namespace kz {

namespace {

struct LineKey
{
    QFont font;
    QString text;
    Qt::LayoutDirection direction;
    bool operator==(const LineKey &other) const
    {
        return text == other.text && direction == other.direction && font == other.font;
    }
};

// This must cover the same parts as operator==, so that equal keys get equal hashes.
size_t qHash(const LineKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.text, int(key.direction));
}

} // namespace

const QTextLayout &laidOutLine(const QFont &font, const QString &text, Qt::LayoutDirection direction)
{
    // Let go with the application, before its fonts go (a static destructor would come after).
    static QHash<LineKey, std::shared_ptr<QTextLayout>> *lineList = nullptr;
    if (!lineList) {
        lineList = new QHash<LineKey, std::shared_ptr<QTextLayout>>;
        // The pointer is set to null as the list is deleted, so a later call would build a new
        // list and not touch the freed one.
        qAddPostRoutine([] { delete std::exchange(lineList, nullptr); });
    }
    QHash<LineKey, std::shared_ptr<QTextLayout>> &lines = *lineList;
    LineKey key{font, text, direction};
    if (const auto kept = lines.constFind(key); kept != lines.constEnd())
        return **kept;
    if (lines.size() >= 512)
        lines.clear();
    auto layout = std::make_shared<QTextLayout>(text, font);
    layout->setCacheEnabled(true);
    QTextOption option = layout->textOption();
    option.setTextDirection(direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    // The layout lives on the heap, so a growing hash moves only the pointer, and references stay
    // good until the list is cleared.
    return *lines.insert(std::move(key), std::move(layout)).value();
}

} // namespace kz
