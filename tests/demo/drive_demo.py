#!/usr/bin/python3
"""Starts Project1 in a real X server (Xvfb) and uses it as a person would: real clicks and
keys through xdotool, field texts read back through the clipboard, the calendar button found
on a screenshot. With --window-manager, openbox manages the windows and the run checks how the
pop-up stands among them instead of the whole form. PROJECT1 may be the Python version,
demo/project1.py.
Usage: drive_demo.py PROJECT1 ja|c [--screenshot FILE | --window-manager]"""

import calendar
import datetime
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from xsession import Failure, Session, check, wait_for  # noqa: E402

GLYPH_RED = (208, 48, 40)  # the header of the calendar button's glyph
MESSAGE_CAPTION = "日付時刻入力"  # the caption of the input check's message boxes
FOCUSED_AQUA = (0, 255, 255)  # the background of the field being edited


def find_colour(image, box, colour):
    left, top, right, bottom = box
    hits = [(x, y) for y in range(top, bottom) for x in range(left, right) if image.getpixel((x, y)) == colour]
    if not hits:
        return None
    xs, ys = [x for x, _ in hits], [y for _, y in hits]
    return (min(xs) + max(xs)) // 2, (min(ys) + max(ys)) // 2


def era_year_today():
    """Today's year in the era of ja_JP.UTF-8, as glibc's own formatting gives it."""
    text = subprocess.run(["date", "+%Ey"], env=dict(os.environ, LC_ALL="ja_JP.UTF-8"),
                          capture_output=True, text=True, check=True).stdout
    return int(text)


def go_to_day_field(session, form):
    """Clicks Button1, which takes the focus and does nothing, and tabs on to the day field."""
    fx, fy, _, _ = session.geometry(form)
    session.click(fx + 45, fy + 20)
    session.keys("Tab", "Tab", "Tab", "Tab")


def refused_opening(session, form, glyph, day):
    """With the focus in the day field: a day that the input check refuses opens no pop-up,
    neither while its message shows nor after it; then the day field gets a valid day."""
    session.keys("ctrl+a")
    session.type("32")
    session.click(*glyph)
    wait_for("the input check's message", lambda: session.visible_window("^" + MESSAGE_CAPTION + "$"))
    check(session.visible_window("^kzCalendarForm$") is None, "a refused date opens no pop-up")
    session.keys("Return")
    wait_for("the message to close", lambda: session.visible_window("^" + MESSAGE_CAPTION + "$") is None)
    check(session.visible_window("^kzCalendarForm$") is None, "after the message no pop-up is open")
    go_to_day_field(session, form)
    session.keys("ctrl+a")
    session.type(day)
    session.expect_field(day, "the day field takes a valid day again")


def open_popup(session, glyph):
    session.click(*glyph)
    return wait_for("the pop-up", lambda: session.visible_window("^kzCalendarForm$"))


def run(program, locale, screenshot_path, window_manager):
    session = Session(program, locale, window_manager)
    try:
        form = wait_for("the form", lambda: session.visible_window("^Form1$"))
        fx, fy, fw, fh = session.geometry(form)
        check((fw, fh) == (520, 162), "the form's client area is 520 x 162")
        if not window_manager:  # a window manager's frame moves the client area
            check((fx, fy) == ((1024 - fw) // 2, (768 - fh) // 2), "the form opens centred on the screen")
        session.tool("windowfocus", "--sync", str(form))

        picker_row = (fx, fy + 34, fx + fw, fy + 68)  # the period picker's button stands lower
        glyph = wait_for("the glyph", lambda: find_colour(session.screenshot(), picker_row, GLYPH_RED))
        check(glyph is not None, "the calendar button shows its glyph")
        if window_manager:
            run_managed(session, form, glyph)
        else:
            run_unmanaged(session, form, glyph, screenshot_path)

        session.ask_to_close(form)
        code = session.program.wait(timeout=20)
        check(code == 0, "closing the form ends the program with exit code 0")
    finally:
        session.close()


def run_managed(session, form, glyph):
    """Under a window manager: a refused opening; the pop-up belongs to the form, has the
    focus, stays out of the task bar at every opening and stays above the form while open."""
    go_to_day_field(session, form)
    refused_opening(session, form, glyph, str(datetime.date.today().day))

    popup = open_popup(session, glyph)
    check_popup_window(session, form, popup, "first opening")
    session.keys("Escape")
    wait_for("Esc to close the pop-up", lambda: session.visible_window("^kzCalendarForm$") is None)
    popup = open_popup(session, glyph)  # the window manager dropped the pop-up's state when it closed
    check_popup_window(session, form, popup, "second opening")

    def above_form():
        stacking = session.property(session.x.screen().root, "_NET_CLIENT_LIST_STACKING")
        return form in stacking and popup in stacking and stacking.index(popup) > stacking.index(form)

    check(above_form(), "the pop-up stands above the form")
    session.raise_window(form)
    session.sync_window_manager()
    check(above_form() and session.visible_window("^kzCalendarForm$") == popup,
          "raising the form leaves the open pop-up above it")
    session.keys("Escape")
    wait_for("Esc to close the pop-up", lambda: session.visible_window("^kzCalendarForm$") is None)


def check_popup_window(session, form, popup, opening):
    session.sync_window_manager()
    check(session.property(popup, "WM_TRANSIENT_FOR") == [form], "the pop-up is transient for the form (%s)" % opening)
    check(session.atom("_NET_WM_STATE_SKIP_TASKBAR") in session.property(popup, "_NET_WM_STATE"),
          "the pop-up is kept out of the task bar (%s)" % opening)
    wait_for("the pop-up to get the focus", lambda: session.tool("getwindowfocus") == [str(popup)])
    check(True, "the pop-up has the focus (%s)" % opening)


def run_unmanaged(session, form, glyph, screenshot_path):
    """Without a window manager: the fields, the era list, a refused opening, a day picked in
    the pop-up and Enter, as a user goes through them."""
    fx, fy, fw, fh = session.geometry(form)
    picture = session.screenshot()
    button_region = picture.crop((fx + 8, fy + 8, fx + 83, fy + 33)).convert("L")
    check(min(button_region.getdata()) < 100, "Button1 is drawn at 8, 8")

    today = datetime.date.today()
    session.click(fx + 45, fy + 20)  # Button1: nothing happens, and it has the focus
    check(session.visible_window("^Form1$") == form, "a click on Button1 does nothing")
    session.keys("Tab", "Tab")
    # The program asks for the Japanese eras, so the C locale shows them too.
    session.expect_field(str(era_year_today()), "the year field shows today's era year")
    session.keys("Tab")
    session.expect_field(str(today.month), "the month field shows this month")
    session.keys("Tab")
    session.expect_field(str(today.day), "the day field shows today")
    refused_opening(session, form, glyph, str(today.day))

    # The era box's list: 西暦 and the Japanese eras, whatever LC_TIME says.
    session.keys("shift+Tab", "shift+Tab", "shift+Tab")
    before = set(session.top_level_windows())
    session.keys("Down")
    lists = wait_for("the era list", lambda: set(session.top_level_windows()) - before - {form})
    list_height = max(session.geometry(w)[3] for w in lists)
    check(list_height > 60, "the era list holds 西暦 and the five eras (%d pixels)" % list_height)
    session.keys("Escape")
    wait_for("the era list to close", lambda: not (set(session.top_level_windows()) & lists))

    popup = open_popup(session, glyph)
    px, py, pw, ph = session.geometry(popup)
    check(px == fx + 20 and fy + 40 + 10 < py < fy + 40 + 60, "the pop-up opens under the picker")
    if screenshot_path:
        shot = session.screenshot().crop((fx - 12, fy - 12, max(fx + fw, px + pw) + 12, py + ph + 12))
        shot.save(screenshot_path)

    day = 16 if today.day == 15 else 15
    first = today.replace(day=1)
    index = (first.isoweekday() % 7) + day - 1  # Sunday in the first column
    cell_width, cell_height = (pw - 2 - 6) // 7, (160 - 6) // 7  # the grid spans the client area
    session.click(px + 1 + (index % 7) * (cell_width + 1) + cell_width // 2,
                  py + 1 + 27 + (index // 7 + 1) * (cell_height + 1) + cell_height // 2)
    wait_for("the pop-up to close", lambda: session.visible_window("^kzCalendarForm$") is None)
    check(True, "a click on a day closes the pop-up")
    go_to_day_field(session, form)
    session.expect_field(str(day), "the day field shows the day clicked")

    session.keys("shift+Tab", "shift+Tab")
    typed = "6" if today.month == 7 else "7"  # unlike the month text that follows it
    session.type(typed)
    session.keys("Return")
    session.expect_field(str(today.month), "Enter moves on from the year field to the month field")
    session.keys("shift+Tab")
    session.expect_field(typed, "the year field keeps the year typed")

    # The X selection, pasted with the middle button: the field takes its digits only.
    session.keys("ctrl+a", "BackSpace")
    subprocess.run(["xclip", "-selection", "primary"], input="1a２", text=True, env=session.env, check=True)
    field = find_colour(session.screenshot(), (fx, fy, fx + fw, fy + fh), FOCUSED_AQUA)
    session.tool("mousemove", "--sync", str(field[0]), str(field[1]))
    session.tool("click", "2")
    session.expect_field("12", "a middle-button paste of 1a２ gives the year field 12")

    # The period picker follows the picker in the Tab order, on this month.
    session.keys("Tab", "Tab", "Tab", "Tab")  # month, day, the period's era box, its start year
    session.expect_field(str(era_year_today()), "the period starts in this year")
    session.keys("Tab", "Tab")
    session.expect_field("1", "the period starts on the 1st of this month")
    session.keys("Tab", "Tab", "Tab", "Tab")  # the end's era box, year, month, day
    last_day = calendar.monthrange(today.year, today.month)[1]
    session.expect_field(str(last_day), "the period ends on the last day of this month")


def main():
    if len(sys.argv) < 3:
        print(__doc__)
        return 2
    screenshot = sys.argv[4] if len(sys.argv) > 4 and sys.argv[3] == "--screenshot" else None
    window_manager = sys.argv[3:4] == ["--window-manager"]
    try:
        run(sys.argv[1], sys.argv[2], screenshot, window_manager)
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    print("the demonstration program works in a real window")
    return 0


if __name__ == "__main__":
    sys.exit(main())
