#include "kzDatePeriodPicker.h"

#include "kzDatePeriodPicker_p.h"

namespace kz {

// The pop-up is wired in with its view; until then the button and F4 open nothing.
void TkzDatePeriodPickerPrivate::ToggleDropDown() {}
void TkzDatePeriodPickerPrivate::DropDown() {}
void TkzDatePeriodPickerPrivate::ClosePopup() {}
void TkzDatePeriodPickerPrivate::FeedPopup() {}

} // namespace kz
