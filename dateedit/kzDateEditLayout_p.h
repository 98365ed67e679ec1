#pragma once

#include "kzDateEditTypes.h"

#include <QFont>
#include <QString>

namespace kz {

class TkzDateEditField;
class TkzDateEditPrivate;

// The layout of a date edit (kzDateEditLayout.cpp): ArrangeControls lays the control out for
// EditStyle, clearing the fields first when asked; PlaceControls sizes and places every input
// and caption for the layout last arranged, and fixes the control's size.
class TkzDateEditLayout
{
public:
    explicit TkzDateEditLayout(TkzDateEditPrivate &d);

    void ArrangeControls(bool ClearFirst);
    void PlaceControls();
    int ComboWidthForItems(const TkzDateEditField &Field) const;
    QFont CaptionFont() const;
    void SetLabel(TkzDateEditField &Field, const QString &Value);

    TkzDateEditStyle ArrangedStyle{}; // the style the fields are laid out in
    int SingleHeight = 0;             // height of one row of fields

private:
    TkzDateEditPrivate &d;
};

} // namespace kz
