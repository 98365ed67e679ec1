"""A Python slot may delete the whole form from the picker's signals, with the day chosen in
the pop-up by Enter, by → and Enter, or by a click, or with a value typed into a field: the
program lives on. Each case runs in a program of its own, so that a crash fails it alone."""

import os
import subprocess
import sys
import textwrap

import pytest

PROGRAM = textwrap.dedent("""
    import sys
    from PyQt6 import sip
    from PyQt6.QtCore import QDate, QPoint, Qt
    from PyQt6.QtTest import QTest
    from PyQt6.QtWidgets import QApplication, QWidget
    from kzdateedit import TkzDateEditPicker

    app = QApplication([])
    form = QWidget()
    form.resize(320, 120)
    picker = TkzDateEditPicker(form)
    picker.setDate(QDate(2024, 5, 3))
    form.show()
    form.activateWindow()
    assert QTest.qWaitForWindowActive(form)
    told = []

    def delete_form(*args):
        told.append(args)
        sip.delete(form)

    getattr(picker, sys.argv[1]).connect(delete_form)
    path = sys.argv[2]
    if path == "typing":
        picker.DayEdit().setFocus()
        QTest.keyClick(picker.DayEdit(), Qt.Key.Key_4)
    else:
        QTest.mouseClick(picker, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier,
                         QPoint(picker.width() - 10, picker.height() // 2))
        grid = picker.findChild(QWidget, "calendarGrid")
        assert grid is not None and grid.isVisible()
        if path == "Enter":
            QTest.keyClick(grid, Qt.Key.Key_Return)
        elif path == "Right Enter":
            QTest.keyClick(grid, Qt.Key.Key_Right)
            if not sip.isdeleted(form):
                QTest.keyClick(grid, Qt.Key.Key_Return)
        else:  # May 2024 begins on a Wednesday: the 15th stands in row 3, column 3
            QTest.mouseClick(grid, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier,
                             QPoint(3 * ((grid.width() - 6) // 7 + 1) + 2, 3 * ((grid.height() - 6) // 7 + 1) + 2))
    app.processEvents()
    assert sip.isdeleted(form), "the slot ran"
    print("lives on", told[0][0].toString(Qt.DateFormat.ISODate) if told[0] else "")
""")


@pytest.mark.parametrize("signal, path, told", [
    ("dayChosen", "Enter", "2024-05-03"),
    ("dayChosen", "Right Enter", "2024-05-04"),
    ("dayChosen", "click", "2024-05-15"),
    ("dateChanged", "Right Enter", "2024-05-04"),
    ("dateChanged", "click", "2024-05-15"),
    ("edited", "typing", ""),
])
def test_a_slot_that_deletes_the_form_leaves_the_program_running(app, signal, path, told):
    run = subprocess.run([sys.executable, "-c", PROGRAM, signal, path], env=dict(os.environ),
                         capture_output=True, text=True, timeout=60)
    assert run.returncode == 0, run.stderr
    assert run.stdout.split("\n")[0].strip() == ("lives on " + told).strip()
