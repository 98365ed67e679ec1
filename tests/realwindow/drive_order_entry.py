#!/usr/bin/python3
"""Drives the order-entry form in a real X server (Xvfb) with real keys and clicks through
xdotool, and asks the program through its standard input what a person cannot see from
outside: where the focus is, what the mapped model row holds, whether a pop-up is open.
Usage: drive_order_entry.py KZORDERENTRY bare|openbox"""

import datetime
import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import Session, check, run_drive, wait_for  # noqa: E402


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


def a_click_on_a_painted_field_goes_into_it(form):
    """A list picker nobody has touched is one widget; the mouse over it and a click where it
    paints its year field put the focus there, and typing goes in."""
    check(form.session.ask("children listPicker2") == "0", "an untouched picker has no child widgets")
    px, py, _, _ = form.rect("listPicker0")
    yx, yy, yw, yh = form.rect("listPicker0/yearEdit")  # where a picker's year field lies
    x, y, _, _ = form.rect("listPicker2")
    form.session.click(x + yx - px + yw // 2, y + yy - py + yh // 2)
    form.wait_for_focus("yearEdit listPicker2", "a click on the painted year field")
    check(form.session.ask("children listPicker2") != "0", "the click made the picker's widgets")
    before = form.session.ask("date listPicker2")
    # The field shows today's year of 令和; 9 there is 2027.
    form.session.keys("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "9", "Tab")
    wait_for("the typed year", lambda: form.session.ask("date listPicker2") == "2027" + before[4:], seconds=10)
    check(True, "typing 9 into the picker's year field gives 2027" + before[4:])


def glyph_pixels(form, name):
    """The 16 x 16 pixels in the middle of a calendar button, as the screen shows them."""
    x, y, w, h = form.rect(name)
    shot = form.session.screenshot()
    left, top = x + (w - 16) // 2, y + (h - 16) // 2
    return [shot.getpixel((left + i, top + j)) for j in range(1, 15) for i in range(16)]


def coloured(pixels):
    return sum(1 for r, g, b in pixels if max(r, g, b) - min(r, g, b) > 60)


def no_calendar_window(form, what):
    """Gives a pop-up that should not come the time to come, then checks it did not."""
    time.sleep(0.5)
    shown = form.session.visible_window("^kzCalendarForm$") or form.session.ask("popup deliveryPicker") == "shown"
    check(not shown, what + ": no pop-up opens")


def a_disabled_group_opens_no_calendar(form):
    """With the order group disabled, neither a click on the picker's button nor F4 opens its
    pop-up, the date stays, and the button shows the grey glyph."""
    button = "deliveryPicker/calendarButton"
    check(coloured(glyph_pixels(form, button)) > 20, "the enabled button shows the coloured glyph")
    form.click("deliveryPicker/yearEdit")
    form.wait_for_focus("yearEdit deliveryPicker", "a click on the picker's year field")
    date = form.session.ask("date deliveryPicker")
    check(form.session.ask("enable orderGroup 0") == "enabled 0", "the order group is disabled")
    wait_for("the grey glyph", lambda: coloured(glyph_pixels(form, button)) == 0)
    check(True, "the disabled button shows the grey glyph")
    form.click(button)
    no_calendar_window(form, "a click on the disabled button")
    form.click("deliveryPicker/yearEdit")
    form.session.keys("F4")
    no_calendar_window(form, "F4 after a click on the disabled year field")
    form.session.keys("Escape")  # whatever F4 opened where the focus went
    check(form.session.ask("date deliveryPicker") == date, "the date stays " + date)
    form.session.ask("enable orderGroup 1")


def open_list_picker_popup(form, name):
    form.click(name + "/calendarButton")
    wait_for(name + "'s pop-up", lambda: form.session.ask("popup " + name) == "shown", seconds=10)
    check(True, "a click on %s's button opens its pop-up" % name)


def scrolling_the_list_closes_the_popup(form):
    """The wheel over the list scrolls it under an open pop-up, which then closes."""
    open_list_picker_popup(form, "listPicker3")
    before = form.rect("listPicker3")
    x, y, w, h = form.rect("pickerList")
    # Over the scroll bar, clear of the pop-up.
    form.session.tool("mousemove", "--sync", str(x + w - 6), str(y + h - 30))
    form.session.tool("click", "5")
    wait_for("the list to scroll", lambda: form.rect("listPicker3") != before, seconds=10)
    wait_for("the pop-up to close", lambda: form.session.ask("popup listPicker3") == "hidden", seconds=10)
    check(form.session.visible_window("^kzCalendarForm$") is None, "scrolling the list closes the pop-up")
    form.session.tool("click", "4")  # back to the top


def the_popup_moves_with_its_window(form):
    """Under a window manager, moving the window takes the open pop-up along."""
    if form.session.manager is None:
        return
    open_list_picker_popup(form, "listPicker3")
    popup = wait_for("the pop-up window", lambda: form.session.visible_window("^kzCalendarForm$"))
    px, py = form.session.geometry(popup)[:2]
    window = form.session.visible_window("^OrderEntry$")
    wx, wy = form.session.geometry(window)[:2]
    form.session.tool("windowmove", "--sync", str(window), str(wx + 40), str(wy + 30))
    wait_for("the pop-up to move", lambda: form.session.geometry(popup)[:2] != (px, py), seconds=10)
    moved = form.session.geometry(popup)[:2]
    check(moved == (px + 40, py + 30) and form.session.ask("popup listPicker3") == "shown",
          "the pop-up moved along with its window, %r to %r" % ((px, py), moved))
    form.click("listPicker3/calendarButton")  # and closes it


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


def arrows_move_through_the_order_date_and_step_the_delivery_date(form):
    """↓ goes through the order date and on to the picker, ↑ back; in the picker they step the day."""
    form.click("orderDate/yearEdit")
    form.wait_for_focus("yearEdit orderDate", "a click on the order date's year field")
    for field in ("monthEdit orderDate", "dayEdit orderDate", "gengoCombo deliveryPicker"):
        form.session.keys("Down")
        form.wait_for_focus(field, "Down to " + field)
    form.click("orderDate/monthEdit")
    form.wait_for_focus("monthEdit orderDate", "a click on the order date's month field")
    for field in ("yearEdit orderDate", "gengoCombo orderDate"):
        form.session.keys("Up")
        form.wait_for_focus(field, "Up to " + field)
    form.click("deliveryPicker/dayEdit")
    form.wait_for_focus("dayEdit deliveryPicker", "a click on the picker's day field")
    date = lambda: form.session.ask("date deliveryPicker")
    form.session.keys("Up", "Up", "Down")
    wait_for("Up, Up, Down in the picker's day field", lambda: date() == "2026-05-04", seconds=10)
    check(form.focus() == "dayEdit deliveryPicker", "stepping keeps the focus in the day field")


def a_date_typed_and_left_is_told(form):
    """A picker without a mapper: a year typed and left with a click elsewhere tells its slot
    the date, though the picker has no exit check."""
    form.click("listPicker1/yearEdit")
    form.wait_for_focus("yearEdit listPicker1", "a click on a list picker's year field")
    before = form.session.ask("date listPicker1")
    form.session.keys("End", "BackSpace", "BackSpace", "BackSpace", "BackSpace", "7")
    time.sleep(0.3)
    check(form.session.ask("told listPicker1") == "none", "typing tells nothing")
    form.click("noteEdit")
    form.wait_for_focus("noteEdit -", "a click on the note")
    told = form.session.ask("told listPicker1")
    check(told == "2025" + before[4:], "leaving told the typed date (%s)" % told)
    check(form.session.ask("text listPicker1/yearEdit") == "7", "the fields stay as typed")


def a_short_year_in_an_empty_era_control_is_of_todays_era(form):
    """In the empty order date, 8, 4, 1 typed into year, month and day is 令和8年4月1日: the era
    box shows 令和 as soon as the year is typed, and leaving puts the date into the model."""
    check(form.session.ask("date orderDate") == "none", "the order date is empty")
    form.click("orderDate/yearEdit")
    form.wait_for_focus("yearEdit orderDate", "a click on the order date's year field")
    form.session.type("8")
    wait_for("the era box", lambda: form.session.ask("text orderDate/gengoCombo") == "令和", seconds=10)
    check(True, "the era box shows 令和 once 8 is typed")
    for text, field in (("4", "monthEdit"), ("1", "dayEdit")):
        form.session.keys("Tab")
        form.wait_for_focus(field + " orderDate", "Tab to the order date's " + field)
        form.session.type(text)
    form.click("noteEdit")
    form.wait_for_focus("noteEdit -", "a click on the note")
    order = lambda: form.session.ask("model").split(" | ")[0]
    wait_for("the order date in the model", lambda: order().partition("=")[2].startswith("2026-04-01"), seconds=10)
    check(form.session.ask("told orderDate") == "2026-04-01", "the order date told 2026-04-01")


def a_month_is_chosen_by_keys(form):
    """F4 in the billing month's year field opens the months of 令和6年度 from April; Right,
    Down and Enter choose 11月, the pop-up closes and the focus is back in the year field."""
    form.click("billingMonth/yearEdit")
    form.wait_for_focus("yearEdit billingMonth", "a click on the billing month's year field")
    form.session.keys("F4")
    wait_for("the month pop-up", lambda: form.session.ask("popup billingMonth") == "shown", seconds=10)
    wait_for("the month grid's focus", lambda: form.focus() == "monthGrid billingMonth", seconds=10)
    check(True, "F4 opens the month pop-up with the keyboard in its grid")
    form.session.keys("Right", "Down")
    time.sleep(0.3)
    check(form.session.ask("date billingMonth") == "2024-06-01", "the arrows alone write nothing")
    form.session.keys("Return")
    wait_for("the month chosen", lambda: form.session.ask("date billingMonth") == "2024-11-01", seconds=10)
    wait_for("the pop-up to close", lambda: form.session.ask("popup billingMonth") == "hidden", seconds=10)
    form.wait_for_focus("yearEdit billingMonth", "Enter in the month grid")
    check(form.session.ask("text billingMonth/monthEdit") == "11", "the month field shows 11")


def a_date_is_typed_in_one_run(form):
    """With AutoAdvance, 20250503 typed into the received date's year field fills year, month
    and day, the focus going on by itself and staying in the day field."""
    form.click("receivedDate/yearEdit")
    form.wait_for_focus("yearEdit receivedDate", "a click on the received date's year field")
    form.session.keys("ctrl+a")
    form.session.type("20250503")
    texts = lambda: [form.session.ask("text receivedDate/" + field) for field in ("yearEdit", "monthEdit", "dayEdit")]
    wait_for("the typed fields", lambda: texts() == ["2025", "05", "03"], seconds=10)
    check(True, "the fields show 2025 05 03")
    form.wait_for_focus("dayEdit receivedDate", "typing 20250503")
    check(form.session.ask("date receivedDate") == "2025-05-03", "the received date reads 2025-05-03")


def ctrl_semicolon_writes_today(form):
    """Ctrl+; in the received date's month field writes today's date, the focus staying there."""
    form.click("receivedDate/monthEdit")
    form.wait_for_focus("monthEdit receivedDate", "a click on the received date's month field")
    before = datetime.date.today().isoformat()
    form.session.keys("ctrl+semicolon")
    wait_for("today's date", lambda: form.session.ask("date receivedDate") in (before, datetime.date.today().isoformat()),
             seconds=10)
    check(form.focus() == "monthEdit receivedDate", "Ctrl+; writes today (%s)" % form.session.ask("date receivedDate"))


SCENARIOS = [
    tab_runs_through_the_fields,
    mnemonics_put_the_focus_in_the_first_input,
    a_delivery_date_left_with_tab_reaches_the_model,
    arrows_move_through_the_order_date_and_step_the_delivery_date,
    a_disabled_group_opens_no_calendar,
    a_click_on_a_painted_field_goes_into_it,
    a_date_typed_and_left_is_told,
    a_short_year_in_an_empty_era_control_is_of_todays_era,
    scrolling_the_list_closes_the_popup,
    the_popup_moves_with_its_window,
    a_month_is_chosen_by_keys,
    a_date_is_typed_in_one_run,
    ctrl_semicolon_writes_today,
]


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
    return run_drive(__doc__, run, "the order-entry form works in a real window")


if __name__ == "__main__":
    sys.exit(main())
