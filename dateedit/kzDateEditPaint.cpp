#include "kzDateEdit.h"

#include "kzDateEditCombo_p.h"
#include "kzDateEditLabel_p.h"
#include "kzDateEditTextCache_p.h"
#include "kzDateEdit_p.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextLayout>

namespace kz {

namespace {

// QLineEdit's room between its contents and its text.
constexpr int lineEditHorizontalMargin = 2;

// An option as the input's widget would take it from itself: the control's state, without
// the focus or the mouse over it, in the input's bounds and palette.
void initAsInput(QStyleOption &option, const QWidget *control, const QRect &bounds, const QPalette &palette)
{
    option.initFrom(control);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.rect = bounds;
    option.palette = palette;
}

} // namespace

// The inputs without a widget, each with its caption, and the captions whose widgets nobody
// asked for. A caption is painted after its input, so that where it reaches into the input
// it lies over it, as its widget does.
void TkzDateEdit::paintEvent(QPaintEvent *e)
{
    QWidget::paintEvent(e);
    if (!d->HasFields())
        return;
    QPainter painter(this);
    const QFont captionFont = d->CaptionFont();
    for (const TkzDateEditField &field : d->Fields) {
        if (!field.ExistingWidget() && field.IsShown() && field.Geometry().intersects(e->rect()))
            d->PaintInput(painter, field);
        if (field.CaptionShown && !field.ExistingLabel() && field.CaptionRect.intersects(e->rect())) {
            painter.save();
            painter.setClipRect(field.CaptionRect, Qt::IntersectClip); // as the widget's own bounds clip it
            painter.setFont(captionFont);
            paintCaption(painter, field.CaptionRect, field.Caption, captionBackground(palette()), palette());
            painter.restore();
        }
    }
    d->PaintWeekday(painter, e->rect());
}

// An input as its widget paints itself, unfocused and without the mouse over it: the same
// style calls, options and text placement, in the input's own coordinates.
void TkzDateEditPrivate::PaintInput(QPainter &Painter, const TkzDateEditField &Field)
{
    Painter.save();
    Painter.translate(Field.Geometry().topLeft());
    const QRect bounds(QPoint(), Field.Geometry().size());
    Painter.setClipRect(bounds, Qt::IntersectClip);
    if (Field.Kind().combo) {
        QStyleOptionComboBox option;
        initAsInput(option, q, bounds, PaintedPalette(Field));
        TkzDateEditComboPainter::paint(Painter, q, option, q, Field.Text());
        Painter.restore();
        return;
    }

    QStyleOptionFrame panel;
    initAsInput(panel, q, bounds, PaintedPalette(Field));
    panel.lineWidth = q->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, q);
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (FReadOnly)
        panel.state |= QStyle::State_ReadOnly;
    panel.features = QStyleOptionFrame::None;
    q->style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &Painter, q);

    const QString text = Field.Text();
    if (!text.isEmpty()) {
        const QRect contents = q->style()->subElementRect(QStyle::SE_LineEditContents, &panel, q);
        Painter.setClipRect(contents, Qt::IntersectClip);
        const QFontMetrics metrics = q->fontMetrics();
        const QRect line(contents.x() + lineEditHorizontalMargin, contents.y() + (contents.height() - metrics.height() + 1) / 2,
                         contents.width() - 2 * lineEditHorizontalMargin, metrics.height());
        const QTextLayout &layout = laidOutLine(q->font(), text, q->layoutDirection());
        const QTextLine textLine = layout.lineAt(0);
        // Right-aligned where the text fits; else scrolled to the caret at its end.
        const int widthUsed = qRound(textLine.naturalTextWidth()) + 1;
        const int scroll = widthUsed <= line.width() ? widthUsed - line.width() + 1
                                                     : qRound(textLine.cursorToX(text.size())) - line.width() + 1;
        Painter.setPen(panel.palette.text().color());
        layout.draw(&Painter, line.topLeft() - QPoint(scroll, qRound(textLine.ascent()) - metrics.ascent()));
    }
    Painter.restore();
}

} // namespace kz
