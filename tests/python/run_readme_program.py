#!/usr/bin/python3
"""Runs the README's Python program in a real X server (Xvfb) as its user would: the window
comes up with the picker, a click on the calendar button opens the pop-up, Enter chooses the
day it shows, and the window's title names that day's holiday (or stays 納品); closing the
window ends the program with exit code 0. With --screenshot, the window with its pop-up
open is saved (docs/python.png).
Usage: run_readme_program.py README [--screenshot FILE]"""

import os
import re
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "support"))
sys.path.insert(0, os.path.join(HERE, "..", "demo"))
from drive_demo import GLYPH_RED, find_colour  # noqa: E402
from xsession import Failure, Session, check, wait_for  # noqa: E402

TITLE = "納品"


def readme_program(readme):
    with open(readme, encoding="utf-8") as text:
        blocks = re.findall(r"^```python\n(.*?)^```", text.read(), re.MULTILINE | re.DOTALL)
    check(len(blocks) == 1, "the README holds one Python program")
    return blocks[0]


def expected_title():
    """The holiday's name of the day the pop-up opens on, today, as the module gives it."""
    from PyQt6.QtCore import QDate, QDateTime, QTime
    import kzdateedit
    return kzdateedit.IsHoliday(kzdateedit.FromQDateTime(QDateTime(QDate.currentDate(), QTime(0, 0)))) or TITLE


def run(program, screenshot_path):
    session = Session("/usr/bin/python3", "ja", arguments=[program])
    try:
        window = wait_for("the window", lambda: session.visible_window("^" + TITLE + "$"))
        wx, wy, ww, wh = session.geometry(window)
        glyph = wait_for("the glyph", lambda: find_colour(session.screenshot(), (wx, wy, wx + ww, wy + wh), GLYPH_RED))
        session.click(*glyph)
        popup = wait_for("the pop-up", lambda: session.visible_window("^kzCalendarForm$"))
        px, py, pw, ph = session.geometry(popup)
        check(wy + 10 < py and px < wx + ww, "the pop-up opens under the picker")
        if screenshot_path:
            session.screenshot().crop((wx, wy, max(wx + ww, px + pw) + 8, max(wy + wh, py + ph) + 8)).save(screenshot_path)
        session.keys("Return")
        wait_for("the pop-up to close", lambda: session.visible_window("^kzCalendarForm$") is None)
        title = expected_title()
        check(wait_for("the title", lambda: session.visible_window("^" + title + "$")) == window,
              "the day chosen puts its holiday's name into the title (%s)" % title)
        session.ask_to_close(window)
        check(session.program.wait(timeout=20) == 0, "closing the window ends the program with exit code 0")
    finally:
        session.close()


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    screenshot = sys.argv[3] if sys.argv[2:3] == ["--screenshot"] else None
    with tempfile.TemporaryDirectory() as folder:
        program = os.path.join(folder, "delivery.py")
        try:
            with open(program, "w", encoding="utf-8") as source:
                source.write(readme_program(sys.argv[1]))
            run(program, screenshot)
        except Failure as failure:
            print("FAILED:", failure)
            return 1
    print("the README's Python program works")
    return 0


if __name__ == "__main__":
    sys.exit(main())
