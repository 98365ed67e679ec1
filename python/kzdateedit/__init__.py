"""Japanese date and time entry for PyQt6: the date edit, the picker and the period picker of
kzDateEdit, its item delegate, a company's calendar and the national holidays.

The classes keep their C++ names (TkzDateEdit, TkzDateEditPicker, TkzDatePeriodPicker,
TkzDateEditDelegate, BusinessCalendar) and their Qt interface. The submodule kz holds the controls, the
enumerations and their members by the names that .ui forms give them (kz::desYearMonthDay)."""

import os

from PyQt6 import uic

from . import _kzdateedit
from ._kzdateedit import *  # noqa: F401,F403
# The submodule kz takes the place of the extension module's namespace kz.
from .kz import TkzDateEditError, TkzDateEditStyle, TkzUpDownKeys, TkzYeardigitSet  # noqa: F401

# PyQt6's uic finds the controls of a form through the plugin in this folder.
_uic_plugins = os.path.join(os.path.dirname(__file__), "uic")
if _uic_plugins not in uic.widgetPluginPath:
    uic.widgetPluginPath.append(_uic_plugins)


def LoadNationalHolidays(csv):
    """Reads the Cabinet Office's holiday file in place of the rules for the years it covers:
    from its path (a str or an os.PathLike) or from its contents (bytes). Gives a
    NationalHolidaysRead, whose errorString says in Japanese why a file was refused."""
    return _kzdateedit.LoadNationalHolidays(os.fsdecode(csv) if isinstance(csv, os.PathLike) else csv)
