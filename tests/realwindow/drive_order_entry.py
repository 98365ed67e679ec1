#!/usr/bin/python3
"""Drives the order-entry form in a real X server (Xvfb) with real keys and clicks through
xdotool, and asks the program through its standard input what a person cannot see from
outside: where the focus is, what the mapped model row holds, whether a pop-up is open.
Usage: drive_order_entry.py KZORDERENTRY bare|openbox"""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import Failure, Session, check, wait_for  # noqa: E402


class OrderEntry:
    """The running form, with the places of its widgets asked from the program."""

    def __init__(self, session):
        self.session = session

    def rect(self, name):
        return tuple(int(v) for v in self.session.ask("geometry " + name).split())

    def click(self, name, dx=None, dy=None):
        x, y, w, h = self.rect(name)
        self.session.click(x + (w // 2 if dx is None else dx), y + (h // 2 if dy is None else dy))

    def focus(self):
        return self.session.ask("focus")

    def wait_for_focus(self, expected, what):
        wait_for(what, lambda: self.focus() == expected, seconds=10)
        check(True, "%s: the focus is on %s" % (what, expected))


def tab_runs_through_the_fields(form):
    """Tab goes from the order date's day field to the picker's era box, then its year field."""
    form.click("orderDate/dayEdit")
    form.wait_for_focus("dayEdit orderDate", "a click on the order date's day field")
    form.session.keys("Tab")
    form.wait_for_focus("gengoCombo deliveryPicker", "Tab from the order date")
    form.session.keys("Tab")
    form.wait_for_focus("yearEdit deliveryPicker", "Tab from the picker's era box")


def mnemonics_put_the_focus_in_the_first_input(form):
    """Alt+L puts the focus in the delivery picker's first input, Alt+O in the order date's."""
    form.click("noteEdit")
    form.wait_for_focus("noteEdit -", "a click on the note")
    form.session.keys("alt+l")
    form.wait_for_focus("gengoCombo deliveryPicker", "Alt+L on 納期(&L)")
    form.session.keys("alt+o")
    form.wait_for_focus("gengoCombo orderDate", "Alt+O on 受注日(&O)")


def a_delivery_date_left_with_tab_reaches_the_model(form):
    """A delivery date typed in the picker's fields and left with Tab is in the mapped model."""
    form.click("deliveryPicker/yearEdit")
    form.wait_for_focus("yearEdit deliveryPicker", "a click on the picker's year field")
    form.session.keys("shift+Tab")
    form.wait_for_focus("gengoCombo deliveryPicker", "Shift+Tab to the picker's era box")
    form.session.keys("Home")  # 西暦, the first era of the box
    for text, field in (("2026", "yearEdit"), ("5", "monthEdit"), ("3", "dayEdit")):
        form.session.keys("Tab")
        form.wait_for_focus(field + " deliveryPicker", "Tab to the picker's " + field)
        form.session.type(text)
    form.session.keys("Tab")
    form.wait_for_focus("noteEdit -", "Tab out of the picker")
    delivery = lambda: form.session.ask("model").split(" | ")[1]
    wait_for("the delivery date in the model", lambda: delivery().partition("=")[2].startswith("2026-05-03"),
             seconds=10)
    check(True, "the model holds the delivery date (%s)" % delivery())


SCENARIOS = [tab_runs_through_the_fields, mnemonics_put_the_focus_in_the_first_input,
             a_delivery_date_left_with_tab_reaches_the_model]


def run(program, manager):
    session = Session(program, "ja", window_manager=manager == "openbox", commands=True)
    try:
        window = wait_for("the form", lambda: session.visible_window("^OrderEntry$"))
        session.tool("windowactivate", "--sync", str(window))
        session.tool("windowfocus", "--sync", str(window))
        form = OrderEntry(session)
        for scenario in SCENARIOS:
            print("--", scenario.__doc__)
            scenario(form)
    finally:
        session.close()


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in ("bare", "openbox"):
        print(__doc__)
        return 2
    try:
        run(sys.argv[1], sys.argv[2])
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    print("the order-entry form works in a real window")
    return 0


if __name__ == "__main__":
    sys.exit(main())
