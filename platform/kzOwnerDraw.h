#pragma once

#include <QFlags>

namespace kz {

// The state an owner-drawn item is drawn in.
enum TOwnerDrawStateFlag {
    odSelected = 0x1,
    odFocused = 0x2,
    odComboBoxEdit = 0x4, // the item shown in a closed combo box
};
Q_DECLARE_FLAGS(TOwnerDrawState, TOwnerDrawStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TOwnerDrawState)

} // namespace kz
