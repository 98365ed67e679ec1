#include "kzDateEditSurroundingFont_p.h"

#include <QCoreApplication>
#include <QWidget>

namespace kz {

const QEvent::Type TkzDateEditSurroundingFont::SurroundingFontChange =
    static_cast<QEvent::Type>(QEvent::registerEventType());

void TkzDateEditSurroundingFont::Follow(QWidget *follower)
{
    static TkzDateEditSurroundingFont watcher;
    if (!watcher.m_followers.contains(follower)) {
        watcher.m_followers.insert(follower);
        connect(follower, &QObject::destroyed, &watcher, [follower] { watcher.m_followers.remove(follower); });
    }
    QWidget *parent = follower->parentWidget();
    if (watcher.m_watched.contains(parent))
        return;
    watcher.m_watched.insert(parent);
    parent->installEventFilter(&watcher);
    connect(parent, &QObject::destroyed, &watcher, [parent] { watcher.m_watched.remove(parent); });
}

bool TkzDateEditSurroundingFont::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() != QEvent::FontChange)
        return false;
    const QObjectList children = Watched->children(); // a copy: a follower may take children
    for (QObject *child : children) {
        if (m_followers.contains(child)) {
            QEvent change(SurroundingFontChange);
            QCoreApplication::sendEvent(child, &change);
        }
    }
    return false;
}

} // namespace kz
