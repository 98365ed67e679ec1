#!/usr/bin/python3
"""Edits a company's year calendar in a real X server (Xvfb) with real clicks, a drag, a
Shift+click, a weekday header and keys, names a closed run from its menu, undoes and saves,
and reads the saved file back.
Usage: drive_company_calendar.py KZCOMPANYCALENDAR bare|openbox"""

import json
import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import Session, check, run_drive, wait_for  # noqa: E402


def centre(session, what):
    x, y, w, h = (int(v) for v in session.ask(what).split())
    return x + w // 2, y + h // 2


def expect_day(session, date, state, message):
    wait_for(message, lambda: session.ask("day " + date) == state, seconds=10)


def run(program, manager):
    session = Session(program, "ja", window_manager=manager == "openbox", commands=True)
    try:
        window = wait_for("the calendar's window", lambda: session.visible_window("^CompanyCalendar$"))
        session.tool("windowactivate", "--sync", str(window))

        session.click(*centre(session, "cell 2025-04-08"))
        expect_day(session, "2025-04-08", "closed ", "a click closes a working day")
        wait_for("the focus on the calendar", lambda: session.ask("current") == "2025-04-08 focus")
        session.click(*centre(session, "cell 2025-04-29"))
        expect_day(session, "2025-04-29", "open ", "a click works 昭和の日")

        # A drag from the 22nd to the 25th of July closes the four days.
        x, y = centre(session, "cell 2025-07-22")
        session.tool("mousemove", "--sync", str(x), str(y))
        session.tool("mousedown", "1")
        for day in ("23", "24", "25"):
            session.tool("mousemove", "--sync", *(str(v) for v in centre(session, "cell 2025-07-" + day)))
            time.sleep(0.05)
        session.tool("mouseup", "1")
        for day in ("22", "23", "24", "25"):
            expect_day(session, "2025-07-" + day, "closed ", "the drag closes 7/" + day)

        # A click on the 1st of September, then Shift+click on the 3rd.
        session.click(*centre(session, "cell 2025-09-01"))
        session.tool("mousemove", "--sync", *(str(v) for v in centre(session, "cell 2025-09-03")))
        session.tool("keydown", "shift")
        session.tool("click", "1")
        session.tool("keyup", "shift")
        for day in ("01", "02", "03"):
            expect_day(session, "2025-09-" + day, "closed ", "Shift+click closes 9/" + day)

        # Keys: → moves to the 4th, Space closes it, Ctrl+Z opens it again, Ctrl+Y closes it.
        session.keys("Right", "space")
        expect_day(session, "2025-09-04", "closed ", "Space closes the day → moved to")
        session.keys("ctrl+z")
        expect_day(session, "2025-09-04", "open ", "Ctrl+Z undoes it")
        session.keys("ctrl+y")
        expect_day(session, "2025-09-04", "closed ", "Ctrl+Y redoes it")

        # The Wednesday header closes every Wednesday.
        session.click(*centre(session, "header 3"))
        expect_day(session, "2025-10-01", "closed ", "the header closes Wednesdays")
        session.keys("ctrl+z")
        expect_day(session, "2025-10-01", "open ", "and Ctrl+Z opens them again")

        # The menu of お盆: the first entry names the run, typed into the dialog it opens.
        x, y = centre(session, "cell 2025-08-14")
        session.tool("mousemove", "--sync", str(x), str(y))
        session.tool("click", "3")
        time.sleep(0.5)
        session.keys("Down", "Return")
        wait_for("the name's dialog", lambda: session.visible_window("休業日の名前"))
        session.type("Obon")
        session.keys("Return")
        for day in ("13", "16", "17"):
            expect_day(session, "2025-08-" + day, "closed Obon", "the run is named, 8/" + day)

        path = os.path.join(tempfile.mkdtemp(), "calendar.json")
        check(session.ask("save " + path) == "saved", "the calendar is saved")
        with open(path, encoding="utf-8") as file:
            saved = json.load(file)
        check({"date": "2025-04-08", "name": ""} in saved["closedDays"], "the saved file holds 4/8 closed")
        check("2025-04-29" in saved["workingDays"], "the saved file holds 昭和の日 worked")
        check({"first": "2025-08-13", "last": "2025-08-17", "name": "Obon"} in saved["closedSpans"],
              "the saved file holds the named run")
        check(saved["closedWeekdays"] == [6, 7], "the saved file keeps Saturday and Sunday closed")
    finally:
        session.close()


def main():
    return run_drive(__doc__, run, "the company calendar is edited and saved in a real window")


if __name__ == "__main__":
    sys.exit(main())
