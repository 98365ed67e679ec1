#pragma once

#include <kzDateEdit/platform/kzColor.h>

class QWidget;

namespace kz {

// The background of an input, whatever its state.
void setBackground(QWidget *input, TColor color);
// The text colour of an input, whatever its state.
void setTextColor(QWidget *input, TColor color);

} // namespace kz
