#pragma once

#include <QEvent>
#include <QObject>
#include <QSet>

class QWidget;

namespace kz {

// Tells the widgets that follow their parent's font of each change of it, by an event of
// the type SurroundingFontChange. One watcher for every parent: a parent of many followers
// passes each of its own events through one filter, not through one per follower.
class TkzDateEditSurroundingFont : public QObject
{
public:
    static const QEvent::Type SurroundingFontChange;

    // The follower hears of its parent's font changes from now on.
    static void Follow(QWidget *follower);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QSet<QObject *> m_watched;   // the parents
    QSet<QObject *> m_followers;
};

} // namespace kz
