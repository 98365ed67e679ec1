#!/usr/bin/python3
"""Reads Project1 as a screen reader does: in a real X server (Xvfb), on the accessibility bus
of a D-Bus session of its own, through AT-SPI. Reads the names of the fields, of the period
picker's fields and of its count of business days; opens the pop-up with F4 from the year
field, reads the names of every day shown, follows the focus as the arrow keys and
Tab move it, and checks that Esc brings the focus back to the field. The days are those of
the current month, in the Japanese locale.
Usage: dbus-run-session -- read_demo_aloud.py PROJECT1"""

import calendar
import datetime
import os
import re
import subprocess
import sys

from gi.repository import GLib
import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import Failure, Session, check, wait_for  # noqa: E402

WEEKDAYS = ["月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日", "日曜日"]  # Monday first


def era_name_and_year(day):
    """The era and era year of a day, as glibc's ja_JP.UTF-8 gives them."""
    text = subprocess.run(["date", "-d", day.isoformat(), "+%EC %Ey"], env=dict(os.environ, LC_ALL="ja_JP.UTF-8"),
                          capture_output=True, text=True, check=True).stdout.split()
    return text[0], int(text[1])


def day_name(day):
    era, year = era_name_and_year(day)
    return "%s%d年%d月%d日 %s" % (era, year, day.month, day.day, WEEKDAYS[day.weekday()])


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


class Reader:
    """The application as AT-SPI shows it, and the focus events it sends."""

    def __init__(self):
        self.focused = []
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")

    def on_focus(self, event):
        if event.detail1:
            self.focused.append(event.source.name)

    def pump(self):
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def application(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Project1":
                return app
        return None

    def window(self, name):
        app = self.application()
        if app is None:
            return None
        for i in range(app.childCount):
            window = app.getChildAtIndex(i)
            if window is not None and window.name == name and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        return None

    def wait_for_focus(self, name, what):
        """Waits until a focus event names the object that got the focus."""
        def arrived():
            self.pump()
            return name in self.focused
        wait_for(what, arrived, seconds=10)
        check(True, "%s: the focus is on %r" % (what, name))
        self.focused.clear()


def run(program):
    os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
    session = Session(program, "ja")
    reader = Reader()
    try:
        form = wait_for("the form", lambda: session.visible_window("^Form1$"))
        frame = wait_for("the form on the accessibility bus", lambda: reader.window("Form1"), seconds=30)
        session.tool("windowfocus", "--sync", str(form))

        names = {node.name: node for node in descendants(frame)}
        for field in ("元号", "年", "月", "日"):
            check(field in names, "the field %r is named" % field)
        check(names["年"].getRole() == pyatspi.ROLE_TEXT, "the year field is a text field")
        check("カレンダーを開く" in names and names["カレンダーを開く"].getRole() == pyatspi.ROLE_PUSH_BUTTON,
              "the calendar button is a push button named カレンダーを開く")
        for field in ("期間 開始 元号", "期間 開始 年", "期間 終了 月", "期間 終了 日"):
            check(field in names, "the period picker's %r is named" % field)
        wait_for("the period picker's button named 期間 カレンダーを開く",
                 lambda: any(n.name == "期間 カレンダーを開く" and n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                             for n in descendants(frame)))
        counts = [name for name in names if re.fullmatch(r"営業日 \d+日", name)]
        check(len(counts) == 1 and names[counts[0]].getRole() == pyatspi.ROLE_LABEL,
              "the period's business days are read as a label (%s)" % counts)

        fx, fy, _, _ = session.geometry(form)
        session.click(fx + 45, fy + 20)  # Button1
        session.keys("Tab", "Tab")
        reader.wait_for_focus("年", "Tab to the year field")

        today = datetime.date.today()
        session.keys("F4")
        reader.wait_for_focus(day_name(today), "F4 opens the pop-up on today")
        popup = wait_for("the pop-up on the accessibility bus", lambda: reader.window("kzCalendarForm"))
        table = wait_for("the grid", lambda: next((n for n in descendants(popup) if n.getRole() == pyatspi.ROLE_TABLE), None))
        check(table.name == "%s年 %d月" % (today.year, today.month), "the grid is named by the month caption")
        read_month(table, today)

        step = 1 if today.day < calendar.monthrange(today.year, today.month)[1] and today.weekday() != 5 else -1
        session.keys("Right" if step == 1 else "Left")
        reader.wait_for_focus(day_name(today + datetime.timedelta(days=step)), "an arrow key moves to the next day")

        for button in ("前年", "前月", "今日", "翌月"):
            session.keys("Tab")
            reader.wait_for_focus(button, "Tab reaches " + button)
        session.keys("space")
        next_month = (today.replace(day=1) + datetime.timedelta(days=31)).replace(day=1)
        wait_for("the next month", lambda: table.name == "%s年 %d月" % (next_month.year, next_month.month))
        read_month(table, next_month)

        session.keys("Escape")
        wait_for("Esc to close the pop-up", lambda: session.visible_window("^kzCalendarForm$") is None)
        reader.wait_for_focus("年", "Esc brings the focus back to the year field")

        session.ask_to_close(form)
        check(session.program.wait(timeout=20) == 0, "closing the form ends the program")
    finally:
        session.close()


def read_month(table, month):
    """Every day cell is named by its day of this month, in order; the other cells by nothing."""
    table = table.queryTable()
    names = [table.getAccessibleAt(row, col).name for row in range(table.nRows) for col in range(table.nColumns)]
    days = [name for name in names if name]
    last = calendar.monthrange(month.year, month.month)[1]
    expected = [day_name(month.replace(day=d)) for d in range(1, last + 1)]
    check(days == expected, "the %d days of %d-%02d are named by their dates (%s ... %s)"
          % (last, month.year, month.month, days[:1], days[-1:]))
    first = (month.replace(day=1).weekday() + 1) % 7  # weeks start on Sunday
    check(names.index(expected[0]) == first, "the 1st stands under its weekday")
    check([table.getColumnHeader(col).name for col in range(7)] == WEEKDAYS[6:] + WEEKDAYS[:6],
          "the column headers are the weekdays from Sunday")


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    try:
        run(sys.argv[1])
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    print("a screen reader reads the demonstration program")
    return 0


if __name__ == "__main__":
    sys.exit(main())
