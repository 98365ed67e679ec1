/*
 * Measures text, paints simple edges and captions, and synthesizes Tab keystrokes. TextHeight and
 * TextWidth share one small store of font metrics, which has no lock, so calls must stay on one
 * thread. The drawing functions keep no state between calls. PostTab only queues its work, so the
 * focus has not yet moved when it returns.
 */
#include "kzWindowSystem.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <deque>

namespace kz::ws {

namespace {

// The metrics of the few fonts and texts that every control of a form measures alike.
struct MeasuredFont
{
    QFont font;
    int height;
    QHash<QString, int> widths;
};

// The reference points into the store: use it before asking for another font, which may drop the
// entry.
MeasuredFont &measured(const QFont &font)
{
    // Emptied with the application, before the fonts' engines go.
    static std::deque<MeasuredFont> fonts;
    static const bool emptiedAtExit = [] {
        qAddPostRoutine([] { fonts.clear(); });
        return true;
    }();
    Q_UNUSED(emptiedAtExit);
    for (MeasuredFont &entry : fonts) {
        if (entry.font == font)
            return entry;
    }
    constexpr std::size_t remembered = 8;
    // Lookups do not reorder entries, so a ninth font drops the one added first, however recently
    // it was used, along with its widths.
    if (fonts.size() == remembered)
        fonts.pop_back();
    fonts.push_front({font, QFontMetrics(font).height(), {}});
    return fonts.front();
}

} // namespace

int TextHeight(const QFont &Font)
{
    return measured(Font).height;
}

int TextWidth(const QFont &Font, const QString &Text)
{
    MeasuredFont &entry = measured(Font);
    auto width = entry.widths.find(Text);
    if (width == entry.widths.end())
        width = entry.widths.insert(Text, QFontMetrics(Font).horizontalAdvance(Text));
    return *width;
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
    // A one-pixel outline covers one pixel more than its rectangle each way: a 100 by 20 Rect is
    // passed as 99 by 19 to stay inside.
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
            // The press may have moved the focus or destroyed the target, so the release goes to
            // whichever widget has the focus now.
            if (QWidget *now = QApplication::focusWidget()) {
                QKeyEvent release(QEvent::KeyRelease, key, modifiers, QStringLiteral("\t"));
                QApplication::sendEvent(now, &release);
            }
        },
        Qt::QueuedConnection);
}

} // namespace kz::ws
