/*
 * Sizes a picker's font by its surroundings and passes a parent's font changes on to its picker
 * children, through one event filter shared by the watched parents.
 */
#include "kzDateEditSurroundingFont_p.h"

#include "kzDateEditPicker.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QWidget>

namespace kz {

namespace {

constexpr qreal ownPointSize = 10; // the picker's font beside the platform's default font

// A font's size in points, also of a font sized in pixels.
qreal pointSize(const QFont &font)
{
    // A font sized in pixels has a pointSizeF of -1; QFontInfo then gives its points.
    return font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
}

} // namespace

qreal FollowingPointSize(const QFont &surrounding)
{
    // A surrounding 12 pt beside a default of 9 pt gives 10 * 12 / 9, about 13.3 pt.
    return ownPointSize * pointSize(surrounding) / pointSize(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

qreal ScaleOf(const QFont &font)
{
    return pointSize(font) / ownPointSize;
}

const QEvent::Type TkzDateEditSurroundingFont::SurroundingFontChange =
    static_cast<QEvent::Type>(QEvent::registerEventType());

void TkzDateEditSurroundingFont::Watch(QWidget *parent)
{
    static TkzDateEditSurroundingFont watcher;
    if (watcher.m_watched.contains(parent))
        return;
    watcher.m_watched.insert(parent);
    parent->installEventFilter(&watcher);
    // Without this, a new parent at a destroyed one's address would count as watched already.
    connect(parent, &QObject::destroyed, &watcher, [parent] { watcher.m_watched.remove(parent); });
}

bool TkzDateEditSurroundingFont::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::FontChange)
        return false;
    const QObjectList children = Watched->children(); // a copy: a picker may add children
    for (QObject *child : children) {
        if (qobject_cast<TkzDateEditPicker *>(child)) {
            // sendEvent returns after delivery, so the event can live on the stack.
            QEvent change(SurroundingFontChange);
            QCoreApplication::sendEvent(child, &change);
        }
    }
    return false;
}

} // namespace kz
