#!/usr/bin/python3
"""Opens a picker's pop-up in a real X server (Xvfb) with a real click, chooses or closes with
real keys and clicks, and checks that the program lives on when the slot of dayChosen, or the
close-up event, deletes the whole form.
Usage: drive_deleted_form.py KZDELETEDFORM bare|openbox"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import Session, check, run_drive, wait_for  # noqa: E402


def rect(session, name):
    return tuple(int(v) for v in session.ask("geometry " + name).split())


def open_popup(session, deleter):
    check(session.ask("open " + deleter) == "opened", "a new form whose %s slot deletes it" % deleter)
    window = wait_for("the form", lambda: session.visible_window("^ExpenseClaim$"))
    session.tool("windowactivate", "--sync", str(window))
    wait_for("the picker", lambda: session.ask("geometry picker") != "none")
    x, y, w, h = rect(session, "button")
    session.click(x + w // 2, y + h // 2)
    wait_for("the pop-up", lambda: session.visible_window("^kzCalendarForm$"))


def expect_deleted(session, chosen, what):
    wait_for(what, lambda: session.ask("state") == "deleted " + chosen, seconds=10)
    check(session.program.poll() is None, what + ": the program lives on")
    check(session.visible_window("^kzCalendarForm$") is None, what + ": no pop-up is left")


def run(program, manager):
    session = Session(program, "ja", window_manager=manager == "openbox", commands=True)
    try:
        open_popup(session, "dayChosen")
        session.keys("Return")
        expect_deleted(session, "2024-05-03", "Enter chooses the day and the slot deletes the form")

        open_popup(session, "dayChosen")
        session.keys("Right", "Return")
        expect_deleted(session, "2024-05-04", "→ then Enter chooses the next day and the slot deletes the form")

        open_popup(session, "dayChosen")
        x, y, w, h = rect(session, "grid")
        # May 2024 begins on a Wednesday: the 15th stands in row 3, column 3 of 7 x 7 cells.
        session.click(x + 3 * w // 7 + w // 14, y + 3 * h // 7 + h // 14)
        expect_deleted(session, "2024-05-15", "a click on the 15th chooses it and the slot deletes the form")

        open_popup(session, "OnCloseUpCalendar")
        session.keys("Escape")
        expect_deleted(session, "none", "Esc closes the pop-up and the close-up event deletes the form")

        check(session.ask("open dayChosen") == "opened", "the program still makes forms")
    finally:
        session.close()


def main():
    return run_drive(__doc__, run, "a slot deletes the form in a real window and the program lives on")


if __name__ == "__main__":
    sys.exit(main())
