#!/usr/bin/python3
"""Types a period into a period picker's two edits with real keys in a real X server (Xvfb),
chooses one in its pop-up with two clicks and one with the arrow keys and Enter twice, closes
it with Esc, and reads both dates back after each.
Usage: drive_period_search.py KZPERIODSEARCH bare|openbox"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import Session, check, run_drive, wait_for  # noqa: E402


def centre(session, command):
    answer = session.ask(command)
    check(answer != "none", "the program finds " + command)
    x, y, w, h = (int(v) for v in answer.split())
    return x + w // 2, y + h // 2


def expect_period(session, period, message):
    wait_for(message, lambda: session.ask("period") == period, seconds=10)
    check(session.ask("told") == period, message + ": periodChanged told " + period)


def type_field(session, field, text):
    """Clicks into a field, selects its text and types over it."""
    session.click(*centre(session, "geometry " + field))
    session.keys("ctrl+a")
    session.type(text)


def open_popup(session):
    session.click(*centre(session, "geometry button"))
    wait_for("the pop-up", lambda: session.ask("popup") == "shown")


def run(program, manager):
    session = Session(program, "ja", window_manager=manager == "openbox", commands=True)
    try:
        window = wait_for("the form", lambda: session.visible_window("^PeriodSearch$"))
        session.tool("windowactivate", "--sync", str(window))
        check(session.ask("period") == "2025-04-01 2025-04-30", "the form opens on 2025/4/1 〜 2025/4/30")

        # Typed: the start's fields by Tab, the end's after a click, and the period committed
        # when the focus leaves the control for the note field.
        type_field(session, "start/yearEdit", "2025")
        session.keys("Tab")
        session.type("5")
        session.keys("Tab")
        session.type("1")
        type_field(session, "end/monthEdit", "5")
        session.keys("Tab")
        session.type("20")
        wait_for("the end's day field to have the focus", lambda: session.ask("focus") == "dayEdit end")
        session.click(*centre(session, "geometry note"))
        expect_period(session, "2025-05-01 2025-05-20", "the typed period is committed when the focus leaves")

        # Two clicks: the start in the first month, the end in the second, 22 days.
        open_popup(session)
        session.click(*centre(session, "cell 2025-05-20"))
        check(session.ask("popup") == "shown", "the first click keeps the pop-up open")
        session.click(*centre(session, "cell 2025-06-10"))
        wait_for("the pop-up to close", lambda: session.ask("popup") == "hidden")
        expect_period(session, "2025-05-20 2025-06-10", "two clicks choose the period")

        # Keys alone: Shift+Tab from the note field back into the end's day field, F4 opens the
        # pop-up with the keyboard on the start; → → Enter chooses the 22nd, ↓ Enter the 29th.
        session.click(*centre(session, "geometry note"))
        session.keys("shift+Tab")
        wait_for("Shift+Tab into the end's day field", lambda: session.ask("focus") == "dayEdit end")
        session.keys("F4")
        wait_for("F4 to open the pop-up", lambda: session.ask("popup") == "shown")
        session.keys("Right", "Right", "Return")
        check(session.ask("popup") == "shown", "the first Enter keeps the pop-up open")
        session.keys("Down", "Return")
        wait_for("the pop-up to close", lambda: session.ask("popup") == "hidden")
        expect_period(session, "2025-05-22 2025-05-29", "arrows and Enter twice choose the period")
        wait_for("the focus back in the end's day field", lambda: session.ask("focus") == "dayEdit end")

        # Esc after a first choice leaves the period as it was.
        open_popup(session)
        session.keys("Left", "Return", "Escape")
        wait_for("Esc to close the pop-up", lambda: session.ask("popup") == "hidden")
        check(session.ask("period") == "2025-05-22 2025-05-29", "Esc closes the pop-up without a change")
    finally:
        session.close()


def main():
    return run_drive(__doc__, run, "a period is typed and chosen in a real window")


if __name__ == "__main__":
    sys.exit(main())
