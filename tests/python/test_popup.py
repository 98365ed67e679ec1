"""The picker's pop-up from Python: opened by its button, a day chosen with the mouse, and
the picker's parent dropped by Python while the pop-up is open."""

import gc

from PyQt6 import sip
from PyQt6.QtCore import QDate, QEvent, QPoint, Qt
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QVBoxLayout, QWidget

from kzdateedit import TkzDateEditPicker


def open_popup(picker):
    """A click where the picker shows its button, as a user's: it makes an untouched picker
    real and opens the pop-up."""
    QTest.mouseClick(picker, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier,
                     QPoint(picker.width() - 10, picker.height() // 2))
    popup = picker.findChild(QWidget, "calendarForm")
    assert popup is not None and popup.isVisible()
    return popup


def click_day(popup, column, row):
    """A click on the grid's cell (column, row), row 0 being the weekday names."""
    grid = popup.findChild(QWidget, "calendarGrid")
    cell = QPoint(column * ((grid.width() - 6) // 7 + 1) + 2, row * ((grid.height() - 6) // 7 + 1) + 2)
    QTest.mouseClick(grid, Qt.MouseButton.LeftButton, Qt.KeyboardModifier.NoModifier, cell)


def test_a_day_clicked_in_the_popup_is_chosen(window):
    picker = TkzDateEditPicker()
    QVBoxLayout(window).addWidget(picker)
    picker.setDate(QDate(2024, 5, 3))
    chosen = []
    picker.dayChosen.connect(chosen.append)
    popup = open_popup(picker)
    click_day(popup, 3, 3)  # May 2024 begins on a Wednesday: the 15th stands in row 3, column 3
    QApplication.processEvents()
    assert chosen == [QDate(2024, 5, 15)]
    assert picker.date() == QDate(2024, 5, 15)
    assert not popup.isVisible()


def flush_deletions():
    QApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete)
    QApplication.processEvents()


def test_dropping_the_parent_while_the_popup_is_open_frees_everything(app):
    flush_deletions()
    baseline = len(QApplication.allWidgets())
    for _ in range(3):
        form = QWidget()
        picker = TkzDateEditPicker(form)
        picker.setDate(QDate(2024, 5, 3))
        form.show()
        assert QTest.qWaitForWindowExposed(form)
        open_popup(picker)
        del form  # the last reference to the parent: Python deletes it, and the picker with it
        gc.collect()
        assert sip.isdeleted(picker)
        try:
            picker.date()
        except RuntimeError:
            pass  # the wrapper says the C++ object is gone
        else:
            raise AssertionError("a deleted picker answered")
        flush_deletions()
        assert len(QApplication.allWidgets()) == baseline, "no widget of the form or its pop-up is left"
        assert not [w for w in QApplication.topLevelWidgets() if w.isVisible()]


def test_a_year_month_picker_chooses_a_month_of_its_fiscal_year(window):
    from kzdateedit import TkzDateEditStyle
    picker = TkzDateEditPicker()
    QVBoxLayout(window).addWidget(picker)
    picker.setProperty("EditStyle", TkzDateEditStyle.desYearMonth)
    picker.setFiscalYearStartMonth(4)
    assert picker.property("fiscalYearStartMonth") == 4
    picker.setDate(QDate(2025, 2, 1))
    popup = open_popup(picker)
    grid = popup.findChild(QWidget, "monthGrid")
    QTest.keyClick(grid, Qt.Key.Key_Right)  # 2月 to 3月, the last month of 令和6年度
    QTest.keyClick(grid, Qt.Key.Key_Return)
    assert picker.date() == QDate(2025, 3, 1)
    assert not popup.isVisible()


def test_closed_days_and_marks(window):
    from PyQt6.QtGui import QTextCharFormat
    from kzdateedit import BusinessCalendar
    picker = TkzDateEditPicker()
    QVBoxLayout(window).addWidget(picker)
    assert picker.AllowClosedDays()
    picker.setBusinessCalendar(BusinessCalendar())
    picker.setAllowClosedDays(False)
    assert picker.property("AllowClosedDays") is False
    picker.setDate(QDate(2024, 5, 3))  # a holiday: no day before it in its week can be chosen
    popup = open_popup(picker)
    grid = popup.findChild(QWidget, "calendarGrid")
    QTest.keyClick(grid, Qt.Key.Key_Right)  # over the weekend and the two holidays after it
    assert picker.date() == QDate(2024, 5, 7)
    deadline = QTextCharFormat()
    deadline.setToolTip("締切")
    picker.setDateTextFormat(QDate(2024, 5, 31), deadline)
    assert picker.dateTextFormat(QDate(2024, 5, 31)).toolTip() == "締切"
    assert list(picker.dateTextFormat().keys()) == [QDate(2024, 5, 31)]
    picker.clearDateTextFormats()
    assert picker.dateTextFormat() == {}
