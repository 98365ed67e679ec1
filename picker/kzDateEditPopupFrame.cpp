#include "kzDateEditPopupFrame_p.h"

#include "kzDateEditPopupAnchor_p.h"
#include "kzDateEditPopupPlace_p.h"

#include <kzDateEdit/platform/kzWindowSystem.h>

#include <QApplication>
#include <QKeyEvent>
#include <QToolButton>

namespace kz {

namespace {

// The pop-up's window colour is its base, the grid's background, which its buttons are drawn
// on; each palette of the application brings its own.
void takeBaseAsWindow(QWidget *popup)
{
    QPalette colours = popup->palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    popup->setPalette(colours); // an unchanged palette changes nothing
}

} // namespace

TkzDateEditPopupFrame::TkzDateEditPopupFrame(QWidget *parent)
    : QFrame(parent, Qt::Tool | Qt::FramelessWindowHint)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(Border);
    setFont(PopupFont(QApplication::font().pointSizeF()));
    new TkzDateEditPopupAnchor(parent, this);
    takeBaseAsWindow(this);
    setAutoFillBackground(true);
}

QFont TkzDateEditPopupFrame::PopupFont(qreal points)
{
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(points);
    return font;
}

QToolButton *TkzDateEditPopupFrame::AddButton(const char *name, const QString &caption)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(name));
    button->setText(caption);
    button->setFocusPolicy(Qt::TabFocus); // Tab reaches it; a click leaves the focus in the grid
    button->installEventFilter(this);
    return button;
}

QRect TkzDateEditPopupFrame::ClientRect(int x, int y, int width, int height)
{
    return QRect(x + Border, y + Border, width, height);
}

// The buttons in 9 pt beside a control in 10 pt.
void TkzDateEditPopupFrame::PlaceNavigation(qreal scale, int width, QToolButton *prevYear, QToolButton *prevMonth,
                                            QToolButton *today, QToolButton *nextMonth, QToolButton *nextYear)
{
    const auto scaled = [scale](int pixels) { return qRound(pixels * scale); };
    const int margin = scaled(3), gap = scaled(2), narrow = scaled(35), wide = scaled(45);
    const auto place = [&](QToolButton *button, int buttonWidth, int left) {
        if (!button)
            return;
        button->setGeometry(ClientRect(left, scaled(ButtonTop), buttonWidth, scaled(ButtonHeight)));
        button->setFont(PopupFont(9 * scale));
    };
    place(prevYear, narrow, margin);
    place(prevMonth, narrow, margin + narrow + gap);
    place(nextYear, narrow, width - margin - narrow);
    place(nextMonth, narrow, width - margin - narrow - gap - narrow);
    place(today, wide, (width - wide) / 2);
}

void TkzDateEditPopupFrame::ShowFor(const QRect &control)
{
    move(PopupPlace(control, size()));
    ++m_openings;
    ws::ShowPopup(this);
    raise();
    activateWindow();
}

void TkzDateEditPopupFrame::LoseActivation()
{
    hide();
}

// Losing the activation closes the pop-up once the current event is done. (The host
// window's caption cannot be told to look active or inactive here; window managers draw it.)
// An opening in between (the deactivation may come from closing it) keeps it open.
bool TkzDateEditPopupFrame::event(QEvent *e)
{
    if (e->type() == QEvent::WindowDeactivate && isVisible()) {
        QMetaObject::invokeMethod(
            this,
            [this, opening = m_openings] {
                if (m_openings == opening && isVisible())
                    LoseActivation();
            },
            Qt::QueuedConnection);
    }
    return QFrame::event(e);
}

void TkzDateEditPopupFrame::changeEvent(QEvent *e)
{
    QFrame::changeEvent(e);
    if (e->type() == QEvent::PaletteChange)
        takeBaseAsWindow(this);
}

// Space presses a button as in every Qt button; Enter does too.
bool TkzDateEditPopupFrame::eventFilter(QObject *watched, QEvent *event)
{
    auto *button = qobject_cast<QToolButton *>(watched);
    const int key = button && event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event)->key() : 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        button->click();
        return true;
    }
    if (key == Qt::Key_Escape) {
        EscapePressed(static_cast<QKeyEvent *>(event));
        return true;
    }
    return false;
}

} // namespace kz
