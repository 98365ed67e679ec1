#pragma once

#include <QEvent>
#include <QObject>
#include <QSet>

class QWidget;

namespace kz {

// Tells the pickers among a parent's children of each change of the parent's font, by an
// event of the type SurroundingFontChange. One watcher for every parent: a parent of many
// pickers passes each of its own events through one filter, not through one per picker.
class TkzDateEditSurroundingFont : public QObject
{
public:
    static const QEvent::Type SurroundingFontChange;

    // The pickers among parent's children hear of its font changes from now on.
    static void Watch(QWidget *parent);

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    QSet<QObject *> m_watched;
};

} // namespace kz
