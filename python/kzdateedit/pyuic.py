"""pyuic6 for forms that hold the controls: python3 -m kzdateedit.pyuic form.ui -o ui_form.py
takes pyuic6's options. Plain pyuic6 does not import kzdateedit, whose import gives uic the
plugin that finds kz::TkzDateEdit and kz::desYearMonthDay, and writes an import that fails."""

import sys

from PyQt6.uic.pyuic import main

if __name__ == "__main__":
    sys.exit(main())
