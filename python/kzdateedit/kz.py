"""The controls and the members of their enumerations by the names that .ui forms give them:
kz::TkzDateEdit, kz::desYearMonthDay. PyQt6's uic looks them up here."""

from ._kzdateedit import (TkzDateEdit, TkzDateEditDelegate, TkzDateEditPicker,  # noqa: F401
                          TkzDateEditStyle, TkzUpDownKeys, TkzYeardigitSet)

globals().update({member.name: member
                  for enumeration in (TkzDateEditStyle, TkzYeardigitSet, TkzUpDownKeys)
                  for member in enumeration})
