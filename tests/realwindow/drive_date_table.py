#!/usr/bin/python3
"""Edits the order dates of a table, over SQLite or over an item model of QDates, in a real X
server (Xvfb) with real keys and clicks through xdotool, and asks the program what the model
holds.
Usage: drive_date_table.py KZDATETABLE bare|openbox sql|standard"""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import Session, check, run_drive, wait_for  # noqa: E402


class DateTable:
    def __init__(self, session, model):
        self.session = session
        self.model = model

    def stored(self, iso):
        """How the model holds a date: SQLite as text, the item model as a QDate."""
        return ("text " if self.model == "sql" else "QDate ") + iso

    def click_cell(self, row, double=False):
        x, y, w, h = (int(v) for v in self.session.ask("cell %d" % row).split())
        self.session.click(x + w // 2, y + h // 2)
        if double:
            self.session.tool("click", "1")

    def wait_for_editor(self, state, what):
        wait_for(what, lambda: self.session.ask("editor") == state, seconds=10)
        check(True, "%s: the editor is %s" % (what, state))

    def wait_for_focus(self, field, what):
        wait_for(what, lambda: self.session.ask("focus") == field, seconds=10)

    def fill(self, *texts):
        """Types each text into the next field of the editor, from its year field on, which
        Tab reaches from the era box, where the editor opens."""
        self.wait_for_focus("gengoCombo", "the focus in the era box")
        self.session.keys("Tab")
        for field, text in zip(("yearEdit", "monthEdit", "dayEdit"), texts):
            self.wait_for_focus(field, "the focus in " + field)
            self.session.keys("ctrl+a", "BackSpace")
            if text:
                self.session.type(text)
            if field != "dayEdit":
                self.session.keys("Tab")

    def row(self, id):
        return self.session.ask("row %d" % id)


def enter_with_f2(table, texts, what):
    """Opens the first order's editor with F2, types the texts and ends with Enter."""
    table.click_cell(0)
    table.session.keys("F2")
    table.wait_for_editor("open", "F2")
    table.fill(*texts)
    table.session.keys("Return")
    table.wait_for_editor("closed", what)


def f2_enter_writes_the_date(table):
    """F2 on the first order's date opens the editor; a date typed and Enter is in the row."""
    enter_with_f2(table, ("2026", "5", "3"), "Enter")
    check(table.row(1) == table.stored("2026-05-03"), "the row holds 2026-05-03 (%s)" % table.row(1))
    check(table.session.ask("focus") == "orderTable", "the focus is back on the table")


def an_invalid_date_keeps_the_row(table):
    """A double click opens the second order's editor; 2月30日 and Enter show the message
    box, Enter closes it, the editor stays and the row is unchanged; Esc gives up."""
    before = table.row(2)
    table.click_cell(1, double=True)
    table.wait_for_editor("open", "a double click")
    table.fill("2026", "2", "30")
    table.session.keys("Return")
    box = wait_for("the message box", lambda: table.session.visible_window("^日付時刻入力$"), seconds=10)
    check(True, "the message box 日付時刻入力 is shown")
    table.session.tool("windowactivate", "--sync", str(box))
    table.session.keys("Return")
    wait_for("the message box to close", lambda: table.session.visible_window("^日付時刻入力$") is None, seconds=10)
    check(table.session.ask("editor") == "open", "the editor stays open")
    if table.session.manager is None:  # nothing else gives the table's window the focus back
        table.session.tool("windowfocus", "--sync", str(table.session.visible_window("^DateTable$")))
    wait_for("the focus in the editor", lambda: table.session.ask("focus").endswith("Edit"), seconds=10)
    check(table.row(2) == before, "the row is unchanged (%s)" % table.row(2))
    table.session.keys("Escape")
    table.wait_for_editor("closed", "Esc")
    check(table.row(2) == before, "after Esc the row is still %s" % before)


def an_empty_date_writes_null(table):
    """Emptying the first order's date, its era box with Delete, and Enter stores NULL."""
    table.click_cell(0)
    table.session.keys("F2")
    table.wait_for_editor("open", "F2")
    table.wait_for_focus("gengoCombo", "the focus in the era box")
    table.session.keys("Delete")
    table.fill("", "", "")
    table.session.keys("Return")
    table.wait_for_editor("closed", "Enter on an empty date")
    check(table.row(1) == "null ", "the row holds NULL (%r)" % table.row(1))


def typing_on_a_selected_cell_types_the_year(table):
    """Digits typed on the selected first order open its editor, on the era box, and go to
    the year field; Enter writes the year with the month and day the row had."""
    table.click_cell(0)
    table.wait_for_focus("orderTable", "the focus on the table")
    table.session.type("2027")
    table.wait_for_editor("open", "typing")
    table.session.expect_field("2027", "the year field holds the digits typed")
    table.session.keys("Return")
    table.wait_for_editor("closed", "Enter")
    check(table.row(1) == table.stored("2027-05-03"), "the row holds 2027-05-03 (%s)" % table.row(1))
    check(table.session.ask("focus") == "orderTable", "the focus is back on the table")


def down_moves_one_row(table):
    """↓ in the month field of the first order's editor closes it and moves to the second
    order, with the focus on the table, where F2 edits that order."""
    table.click_cell(0)
    table.session.keys("F2")
    table.wait_for_editor("open", "F2")
    table.wait_for_focus("gengoCombo", "the focus in the era box")
    table.session.keys("Tab", "Tab")
    table.wait_for_focus("monthEdit", "the focus in the month field")
    table.session.keys("Down")
    table.wait_for_editor("closed", "Down")
    check(table.session.ask("current") == "1 2", "the second order is current (%s)" % table.session.ask("current"))
    wait_for("the focus on the table", lambda: table.session.ask("focus") == "orderTable", seconds=10)
    table.session.keys("F2")
    table.wait_for_editor("open", "F2 on the second order")
    table.session.keys("Escape")
    table.wait_for_editor("closed", "Esc")


def a_click_after_an_invalid_date_keeps_the_focus_in_the_table(table):
    """2月30日 in the first order's editor and a click on the second order: the message box
    once, Enter closes it, the editor has closed without writing, and the focus is on the
    table, on the order clicked."""
    before = table.row(1)
    table.click_cell(0)
    table.session.keys("F2")
    table.wait_for_editor("open", "F2")
    table.fill("2026", "2", "30")
    table.click_cell(1)
    box = wait_for("the message box", lambda: table.session.visible_window("^日付時刻入力$"), seconds=10)
    check(True, "the message box 日付時刻入力 is shown")
    table.session.tool("windowactivate", "--sync", str(box))
    table.session.keys("Return")
    wait_for("the message box to close", lambda: table.session.visible_window("^日付時刻入力$") is None, seconds=10)
    if table.session.manager is None:  # nothing else gives the table's window the focus back
        table.session.tool("windowfocus", "--sync", str(table.session.visible_window("^DateTable$")))
    table.wait_for_editor("closed", "the click on the second order")
    wait_for("the focus on the table", lambda: table.session.ask("focus") == "orderTable", seconds=10)
    check(True, "the focus is on the table")
    check(table.session.ask("current") == "1 2", "the second order is current (%s)" % table.session.ask("current"))
    check(table.row(1) == before, "the first order is unchanged (%s)" % table.row(1))


SCENARIOS = [f2_enter_writes_the_date, typing_on_a_selected_cell_types_the_year, down_moves_one_row,
             a_click_after_an_invalid_date_keeps_the_focus_in_the_table, an_invalid_date_keeps_the_row,
             an_empty_date_writes_null]


def run(program, manager, model):
    session = Session(program, "ja", window_manager=manager == "openbox", commands=True, arguments=[model])
    try:
        window = wait_for("the table", lambda: session.visible_window("^DateTable$"))
        session.tool("windowactivate", "--sync", str(window))
        session.tool("windowfocus", "--sync", str(window))
        table = DateTable(session, model)
        for scenario in SCENARIOS:
            print("--", scenario.__doc__)
            scenario(table)
    finally:
        session.close()


def main():
    return run_drive(__doc__, run, "dates are edited in a table in a real window", choices=(("bare", "openbox"), ("sql", "standard")))


if __name__ == "__main__":
    sys.exit(main())
