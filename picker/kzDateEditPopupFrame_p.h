#pragma once

#include <kzDateEdit/picker/kzpicker_export.h>

#include <QFrame>

class QKeyEvent;
class QToolButton;

namespace kz {

// What the pickers' pop-ups share: a tool window of the control with a one-pixel frame and no
// caption, in the base colour of the palette, that stays with the control, hides itself when
// it loses the activation, and whose buttons Tab reaches and Enter presses.
class KZPICKER_EXPORT TkzDateEditPopupFrame : public QFrame
{
    Q_OBJECT

public:
    static constexpr int Border = 1; // the pop-up's one-pixel frame
    // A pane of a caption and a grid, with the row of buttons under it, at scale 1.
    static constexpr int PaneWidth = 197;
    static constexpr int CaptionHeight = 27;
    static constexpr int GridHeight = 160;
    static constexpr int ButtonTop = 193; // caption + grid + 6
    static constexpr int ButtonHeight = 22;

protected:

    // As a tool window it is transient for its parent's window, which keeps it above that
    // window and out of the task bar; it moves along with parent.
    explicit TkzDateEditPopupFrame(QWidget *parent);

    // The pop-up's font at a size.
    static QFont PopupFont(qreal points);
    // A button that Tab reaches (a click leaves the focus where it is), Enter presses, and on
    // which Esc is EscapePressed's.
    QToolButton *AddButton(const char *name, const QString &caption);
    // Lays the navigation out on the row of buttons across a client width (any may be none):
    // the steps back on the left, forward on the right, today's in the middle.
    void PlaceNavigation(qreal scale, int width, QToolButton *prevYear, QToolButton *prevMonth, QToolButton *today,
                         QToolButton *nextMonth, QToolButton *nextYear);
    // A rectangle of the client area, inside the frame.
    static QRect ClientRect(int x, int y, int width, int height);
    // Places the pop-up for a control at a rectangle of the screen and shows it, active.
    void ShowFor(const QRect &control);

    // Esc on one of its buttons.
    virtual void EscapePressed(QKeyEvent *event) = 0;
    // The activation is lost while it is shown: it hides.
    virtual void LoseActivation();

    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int m_openings = 0; // how often the pop-up was shown
};

} // namespace kz
