"""Japanese date and time entry for PyQt6: the date edit and the picker of kzDateEdit, its
item delegate, a company's calendar and the national holidays.

The classes keep their C++ names (TkzDateEdit, TkzDateEditPicker, TkzDateEditDelegate,
BusinessCalendar) and their Qt interface. The submodule kz holds the controls and the
enumerations' members by the names that .ui forms give them (kz::desYearMonthDay)."""

import os

from PyQt6 import uic

from ._kzdateedit import *  # noqa: F401,F403
from . import kz  # noqa: F401

# PyQt6's uic finds the controls of a form through the plugin in this folder.
_uic_plugins = os.path.join(os.path.dirname(__file__), "uic")
if _uic_plugins not in uic.widgetPluginPath:
    uic.widgetPluginPath.append(_uic_plugins)
