#include "kzWindowSystem.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

#include <deque>

#if QT_CONFIG(xcb)
#include <QGuiApplication>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace kz::ws {

namespace {

// The metrics of the few fonts and texts that every control of a form measures alike.
struct MeasuredFont
{
    QFont font;
    int height;
    QHash<QString, int> widths;
};

// Never destroyed, since the application may outlive the other static objects; emptied
// with the application, before the fonts' engines go.
std::deque<MeasuredFont> &measuredFonts()
{
    static auto *const fonts = [] {
        qAddPostRoutine([] { measuredFonts().clear(); });
        return new std::deque<MeasuredFont>;
    }();
    return *fonts;
}

MeasuredFont &measured(const QFont &font)
{
    std::deque<MeasuredFont> &fonts = measuredFonts();
    for (MeasuredFont &entry : fonts) {
        if (entry.font == font)
            return entry;
    }
    constexpr std::size_t remembered = 8;
    if (fonts.size() == remembered)
        fonts.pop_back();
    fonts.push_front({font, QFontMetrics(font).height(), {}});
    return fonts.front();
}

#if QT_CONFIG(xcb)
// Sets _NET_WM_STATE_SKIP_TASKBAR on a window that is not mapped, as a client states what it
// wants before the window manager takes the window; Qt adds its own states to the property
// when it maps the window.
void setSkipTaskbar(xcb_connection_t *connection, xcb_window_t window)
{
    const auto intern = [connection](const char *name) {
        return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    };
    const xcb_intern_atom_cookie_t state = intern("_NET_WM_STATE"), skipTaskbar = intern("_NET_WM_STATE_SKIP_TASKBAR");
    const auto reply = [connection](xcb_intern_atom_cookie_t cookie) {
        return std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)>(
            xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    };
    const auto stateAtom = reply(state), skipTaskbarAtom = reply(skipTaskbar);
    if (!stateAtom || !skipTaskbarAtom)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, stateAtom->atom, XCB_ATOM_ATOM, 32, 1,
                        &skipTaskbarAtom->atom);
}
#endif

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
    Painter.drawRect(Rect.adjusted(0, 0, -1, -1));
    Painter.restore();
}

void DrawSingleLineText(QPainter &Painter, const QRect &Rect, const QString &Text, bool Left)
{
    Painter.drawText(Rect, Qt::TextSingleLine | Qt::AlignVCenter | (Left ? Qt::AlignLeft : Qt::AlignHCenter), Text);
}

void ShowPopup(QWidget *Popup)
{
#if QT_CONFIG(xcb)
    // Only a hidden window's state is written directly. The window manager clears it
    // whenever the window is hidden, so it is set again before every showing.
    if (!Popup->isVisible()) {
        if (const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
            if (xcb_connection_t *connection = x11->connection())
                setSkipTaskbar(connection, static_cast<xcb_window_t>(Popup->winId()));
        }
    }
#endif
    Popup->show();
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
