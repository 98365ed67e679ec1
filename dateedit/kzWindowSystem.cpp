#include "kzWindowSystem.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace kz::ws {

int TextHeight(const QFont &Font)
{
    return QFontMetrics(Font).height();
}

int BorderHeight()
{
    return 1;
}

void DrawFlatEdge(QPainter &Painter, const QRect &Rect)
{
    Painter.save();
    Painter.setBrush(Qt::NoBrush);
    Painter.setPen(QApplication::palette().color(QPalette::Mid));
    Painter.drawRect(Rect.adjusted(0, 0, -1, -1));
    Painter.restore();
}

void DrawSingleLineText(QPainter &Painter, const QRect &Rect, const QString &Text, bool Left)
{
    Painter.drawText(Rect, Qt::TextSingleLine | Qt::AlignVCenter | (Left ? Qt::AlignLeft : Qt::AlignHCenter), Text);
}

void PostTab(bool Shift)
{
    // Queued, so it arrives after the key being handled now, at whatever has the focus then.
    QMetaObject::invokeMethod(
        qApp,
        [Shift] {
            QWidget *target = QApplication::focusWidget();
            if (!target)
                return;
            const int key = Shift ? Qt::Key_Backtab : Qt::Key_Tab;
            const Qt::KeyboardModifiers modifiers = Shift ? Qt::ShiftModifier : Qt::NoModifier;
            QKeyEvent press(QEvent::KeyPress, key, modifiers, QStringLiteral("\t"));
            QApplication::sendEvent(target, &press);
            if (QWidget *now = QApplication::focusWidget()) {
                QKeyEvent release(QEvent::KeyRelease, key, modifiers, QStringLiteral("\t"));
                QApplication::sendEvent(now, &release);
            }
        },
        Qt::QueuedConnection);
}

} // namespace kz::ws
