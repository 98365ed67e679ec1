"""The controls and the enumerations with their members by the names that .ui forms give them:
kz::TkzDateEdit, kz::TkzDateEditStyle, kz::desYearMonthDay. PyQt6's uic looks them up here."""

from ._kzdateedit import (TkzCompanyCalendarEdit, TkzDateEdit, TkzDateEditDelegate, TkzDateEditPicker,  # noqa: F401
                          TkzDatePeriodPicker)
# The extension module declares the enumerations in the C++ namespace kz, as Qt names them.
from ._kzdateedit import kz as _namespace

TkzDateEditStyle = _namespace.TkzDateEditStyle
TkzYeardigitSet = _namespace.TkzYeardigitSet
TkzUpDownKeys = _namespace.TkzUpDownKeys
TkzDateEditError = _namespace.TkzDateEditError

globals().update({member.name: member
                  for enumeration in (TkzDateEditStyle, TkzYeardigitSet, TkzUpDownKeys)
                  for member in enumeration})
