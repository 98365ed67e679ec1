#pragma once

#include <QEvent>
#include <QObject>
#include <QSet>

class QFont;
class QWidget;

namespace kz {

// The size of a picker's font within a surrounding font: 10 pt as the surrounding font
// stands to the platform's default font.
qreal FollowingPointSize(const QFont &surrounding);
// A font's size beside a picker's own 10 pt: 1 for 10 pt, also for a font sized in pixels.
qreal ScaleOf(const QFont &font);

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
