#pragma once

#include <QFlags>

namespace kz {

// The state of a component that some operations are guarded by.
enum TComponentStateFlag {
    csReading = 0x1,   // its properties are being read from a stored form
    csDesigning = 0x2, // it sits in a form designer
};
Q_DECLARE_FLAGS(TComponentState, TComponentStateFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TComponentState)

} // namespace kz
