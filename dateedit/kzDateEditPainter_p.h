#pragma once

#include <kzDateEdit/platform/kzOwnerDraw.h>

#include <QColor>
#include <QPalette>

#include <utility>

class QFont;
class QPainter;
class QRect;
class QString;
class QWidget;

namespace kz {

class TkzDateEditField;
class TkzDateEditPrivate;

// The painter of the inputs that have no widget yet, and the colours of every input
// (kzDateEditPaint.cpp, kzDateEditCombo.cpp, kzDateEditColors.cpp, kzDateEditReadOnly.cpp).
class TkzDateEditPainter
{
public:
    explicit TkzDateEditPainter(TkzDateEditPrivate &d);

    void PaintInput(QPainter &Painter, const TkzDateEditField &Field);
    QPalette PaintedPalette(const TkzDateEditField &Field) const;
    std::pair<QColor, QColor> FieldColors(bool Focused) const;
    void ComboDrawItem(QPainter &Canvas, const QString &Text, const QFont &Font, const QPalette &BoxPalette, QRect Rect,
                       TOwnerDrawState State);
    void ApplyEnabledColors();
    void ApplyEnabledColors(TkzDateEditField &Field);
    void ShowColors(QWidget *Input, bool Focused);
    QColor FieldBackground() const;
    QColor ReadOnlyBackground() const;

    bool ColorSet = false; // the program wrote Color; until then the fields follow the palette
    bool ReadOnlyColorSet = false; // the program wrote ReadOnlyColor; until then it is the palette's window

private:
    TkzDateEditPrivate &d;
};

} // namespace kz
