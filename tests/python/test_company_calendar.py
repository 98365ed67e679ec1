"""The company calendar editor from Python: its calendar edited by a click and undone, its
signals in Python slots, and the year saved, loaded and printed."""

from PyQt6.QtCore import QDate, Qt
from PyQt6.QtTest import QTest

from kzdateedit import BusinessCalendar, TkzCompanyCalendarEdit


def test_an_edit_reaches_python_and_is_undone(window, tmp_path):
    calendar = BusinessCalendar()
    calendar.addClosedSpan(QDate(2025, 8, 13), QDate(2025, 8, 15), "夏季休業")
    edit = TkzCompanyCalendarEdit(window)
    edit.setCalendar(calendar)
    edit.setYear(2025)
    edit.setCurrentDate(QDate(2025, 4, 1))
    assert edit.title() == "令和7年度 会社カレンダー"
    assert edit.calendar() == calendar
    assert edit.calendar().closedDayName(QDate(2025, 8, 14)) == "夏季休業"

    changes = []
    edit.calendarChanged.connect(lambda: changes.append(edit.calendar().isBusinessDay(QDate(2025, 4, 1))))
    edit.setFocus()
    QTest.keyClick(edit, Qt.Key.Key_Space)
    assert changes == [False]
    edit.undo()
    assert changes == [False, True]
    assert edit.calendar() == calendar

    path = str(tmp_path / "calendar.json")
    assert edit.saveTo(path), edit.errorString()
    other = TkzCompanyCalendarEdit()
    assert other.loadFrom(path)
    assert other.calendar() == calendar
    assert not other.loadFrom(str(tmp_path / "missing.json"))
    assert edit.exportPdf(str(tmp_path / "calendar.pdf"))
    assert (tmp_path / "calendar.pdf").read_bytes().startswith(b"%PDF")
