#include "kzDateEditCombo_p.h"

#include "kzDateEdit.h"
#include "kzDateEdit_p.h"
#include "kzDateEditField_p.h"

#include <kzDateEdit/platform/kzWindowSystem.h>

#include <QAbstractItemView>
#include <QEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

#include <algorithm>
#include <vector>

namespace kz {

TkzDateEditCombo::TkzDateEditCombo(TkzDateEdit *dateEdit, const TkzDateEditField &field)
    : QComboBox(dateEdit)
    , m_dateEdit(dateEdit)
    , m_field(field)
{
}

void TkzDateEditCombo::Fill()
{
    if (m_filled)
        return;
    const int index = m_field.State().index;
    addItems(m_field.Items());
    setCurrentIndex(index);
    m_filled = true; // from now on the box writes its item back into the field
}

void TkzDateEditCombo::showPopup()
{
    if (m_dateEdit->ReadOnly())
        return;
    Fill();
    if (!m_listPrepared) {
        m_listPrepared = true;
        view()->installEventFilter(m_dateEdit);
        setItemDelegate(new TkzDateEditComboDelegate(m_dateEdit, this));
    }
    TkzDateEditPrivate::get(m_dateEdit)->Focus.ComboDropDown(this);
    QComboBox::showPopup();
}

// QComboBox's first showing asks the parent's layout to look at its size hint again. A date
// edit has no layout, so the request would only be posted and ignored; and every posted
// request is compared with all the events still waiting, which on a form of many date edits
// made its showing grow with the square of their number.
void TkzDateEditCombo::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
}

QString TkzDateEditCombo::ShownText() const
{
    return m_field.Text();
}

bool TkzDateEditCombo::ListShown() const
{
    return m_listPrepared && view()->isVisible();
}

int TkzDateEditCombo::WidthForItems() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return comboWidthForItems(this, option, m_field.Items());
}

int comboWidthForItems(const QWidget *widget, const QStyleOptionComboBox &option, const QStringList &items)
{
    int textWidth = 0;
    for (const QString &item : items)
        textWidth = std::max(textWidth, ws::TextWidth(widget->font(), item));
    const QSize contents(comboTextInset + textWidth, ws::TextHeight(widget->font()));
    return widget->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, widget).width();
}

// The width of a box without its widget: the style asked as the box would ask it.
int TkzDateEditLayout::ComboWidthForItems(const TkzDateEditField &Field) const
{
    if (auto *combo = static_cast<TkzDateEditCombo *>(Field.ExistingWidget()))
        return combo->WidthForItems();
    QStyleOptionComboBox option;
    option.initFrom(d.q);
    option.editable = false;
    option.frame = true;
    return comboWidthForItems(d.q, option, Field.Items());
}

void TkzDateEditCombo::changeEvent(QEvent *e)
{
    QComboBox::changeEvent(e);
    if (e->type() == QEvent::StyleChange)
        TkzDateEditPrivate::get(m_dateEdit)->Layout.ArrangeControls(false);
}

// Keys, the wheel and an input method's text, which would change the item or open the list,
// go on to the parents, as a read-only line edit leaves them; Tab moves on before they come.
void TkzDateEditCombo::keyPressEvent(QKeyEvent *e)
{
    if (m_dateEdit->ReadOnly()) {
        e->ignore();
    } else {
        Fill();
        QComboBox::keyPressEvent(e);
    }
}

void TkzDateEditCombo::wheelEvent(QWheelEvent *e)
{
    if (m_dateEdit->ReadOnly()) {
        e->ignore();
    } else {
        Fill();
        QComboBox::wheelEvent(e);
    }
}

void TkzDateEditCombo::inputMethodEvent(QInputMethodEvent *e)
{
    if (m_dateEdit->ReadOnly()) {
        e->ignore();
    } else {
        Fill();
        QComboBox::inputMethodEvent(e);
    }
}

// Draws one item of a combo box. Without AutoSelect and with a focus colour other than
// white, the list shows the selection in the focus colour and the closed box draws on its
// own background; otherwise the item keeps the colours prepared for its state.
void TkzDateEditPainter::ComboDrawItem(QPainter &Canvas, const QString &Text, const QFont &Font, const QPalette &BoxPalette,
                                QRect Rect, TOwnerDrawState State)
{
    if (!d.FAutoSelect && d.FFocusedColor != clWhite) {
        Canvas.setFont(Font);
        if (State.testFlag(odComboBoxEdit)) {
            Canvas.setBrush(Qt::NoBrush);
            Canvas.setPen(BoxPalette.color(QPalette::Text));
        } else {
            const QColor background = State.testFlag(odSelected) ? ToQColor(d.FFocusedColor) : FieldBackground();
            Canvas.setBrush(background);
            Canvas.setPen(ReadableTextColor(background, d.q->palette().color(QPalette::Text)));
        }
    }
    if (Canvas.brush().style() != Qt::NoBrush)
        Canvas.fillRect(Rect, Canvas.brush());
    Rect.setLeft(Rect.left() + comboTextInset);
    ws::DrawSingleLineText(Canvas, Rect, Text, true);
}

TkzDateEditComboDelegate::TkzDateEditComboDelegate(TkzDateEdit *dateEdit, QComboBox *combo)
    : QStyledItemDelegate(combo)
    , m_dateEdit(dateEdit)
    , m_combo(combo)
{
}

void TkzDateEditComboDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    const bool selected = option.state & (QStyle::State_Selected | QStyle::State_MouseOver);
    painter->save();
    painter->setFont(m_combo->font());
    painter->setBrush(option.palette.color(selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    TkzDateEditPrivate::get(m_dateEdit)->Painter.ComboDrawItem(*painter, m_combo->itemText(index.row()), m_combo->font(), m_combo->palette(), option.rect,
                              selected ? odSelected : TOwnerDrawState());
    painter->restore();
}

namespace {

// One palette object for each set of colours the boxes are drawn in. Every new palette of a
// box (each focus gives it one) has a key of its own, and the style keeps its drawings of a
// box by that key until the program ends; drawn with a palette from here, a box in the same
// colours is the same drawing. The few colour sets of a program are kept; should it use
// many, the list starts over.
QPalette sharedPalette(const QPalette &palette)
{
    static std::vector<QPalette> palettes;
    const auto same = std::find_if(palettes.begin(), palettes.end(), [&](const QPalette &kept) {
        return kept == palette && kept.resolveMask() == palette.resolveMask();
    });
    if (same != palettes.end())
        return *same;
    if (palettes.size() >= 32)
        palettes.clear();
    palettes.push_back(palette);
    return palette;
}

} // namespace

void TkzDateEditComboPainter::paint(TkzDateEdit *dateEdit, QComboBox *combo)
{
    QPainter painter(combo);
    QStyleOptionComboBox option;
    option.initFrom(combo);
    paint(painter, dateEdit, option, combo, static_cast<TkzDateEditCombo *>(combo)->ShownText());
}

void TkzDateEditComboPainter::paint(QPainter &painter, TkzDateEdit *dateEdit, QStyleOptionComboBox option,
                                    const QWidget *widget, const QString &item)
{
    const QPalette colours = option.palette;
    option.palette = sharedPalette(option.palette);
    option.editable = false;
    option.frame = true;
    option.subControls = QStyle::SC_All;
    widget->style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, widget);

    const QRect field = widget->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, widget);
    const bool enabled = option.state & QStyle::State_Enabled;
    painter.setBrush(Qt::NoBrush);
    painter.setFont(widget->font());
    painter.setPen(colours.color(enabled ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    TkzDateEditPrivate::get(dateEdit)->Painter.ComboDrawItem(painter, item, widget->font(), colours, field, odComboBoxEdit);
}

} // namespace kz
