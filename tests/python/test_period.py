"""The period picker from Python: its ends, its properties, its reads and writes, its signals
in Python slots, and typing through QTest."""

from PyQt6.QtCore import QDate
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QLineEdit, QToolButton

from kzdateedit import BusinessCalendar, TkzDateEdit, TkzDateEditError, TkzDatePeriodPicker, TkzDateEditStyle


def test_the_control_has_two_date_edits_and_a_button(window):
    period = TkzDatePeriodPicker(window)
    assert period.parentWidget() is window
    assert type(period.startEdit()) is TkzDateEdit and period.startEdit().objectName() == "startEdit"
    assert period.findChild(TkzDateEdit, "endEdit") is period.endEdit()
    assert isinstance(period.calendarButton(), QToolButton)
    assert period.calendarButton().objectName() == "calendarButton"
    assert window.findChild(TkzDatePeriodPicker) is period
    assert period.sizeHint().width() > period.startEdit().width() + period.endEdit().width()


def test_properties_reach_both_ends(window):
    period = TkzDatePeriodPicker(window)
    assert period.EditStyle() == TkzDateEditStyle.desYearMonthDay
    assert not period.CanEmptyStart() and not period.CanEmptyEnd() and not period.ExitCheck()
    assert period.fiscalYearStartMonth() == 4 and period.maximumSpan() == 0
    period.setEditStyle(TkzDateEditStyle.desYearMonth)
    period.setCanEmptyEnd(True)
    period.setMaximumSpan(31)
    period.setDateRange(QDate(2025, 1, 1), QDate(2025, 12, 31))
    assert period.property("EditStyle") == TkzDateEditStyle.desYearMonth
    assert period.property("maximumSpan") == 31
    assert period.endEdit().EditStyle() == TkzDateEditStyle.desYearMonth and period.endEdit().CanEmpty()
    assert not period.startEdit().CanEmpty()
    assert (period.minimumDate(), period.maximumDate()) == (QDate(2025, 1, 1), QDate(2025, 12, 31))
    assert period.businessCalendar() is None
    period.setBusinessCalendar(BusinessCalendar())
    assert isinstance(period.businessCalendar(), BusinessCalendar)


def test_reads_writes_and_counts(window):
    period = TkzDatePeriodPicker(window)
    period.setPeriod(QDate(2025, 4, 1), QDate(2025, 4, 30))
    assert (period.startDate(), period.endDate()) == (QDate(2025, 4, 1), QDate(2025, 4, 30))
    assert period.period() == [QDate(2025, 4, 1), QDate(2025, 4, 30)]
    assert period.property("startDate") == QDate(2025, 4, 1)
    assert period.days() == 30 and period.businessDays() == -1
    period.setBusinessCalendar(BusinessCalendar())
    assert period.businessDays() == 21  # 22 weekdays, 昭和の日 closed
    assert period.validate() == TkzDateEditError(0)

    period.setPeriod(QDate(2025, 4, 30), QDate(2025, 4, 1))  # reversed: refused, values kept
    assert period.startDate() == QDate(2025, 4, 1)
    assert period.validate() & TkzDateEditError.derSetDateTimeError
    period.setStartDate(QDate(2025, 5, 1))  # one end at a time is never refused
    assert period.validate() == TkzDateEditError.derPeriodOrder
    period.setPeriod([QDate(2025, 6, 1), QDate(2025, 6, 2)])
    assert period.days() == 2
    period.clear()
    assert period.period() == [QDate(), QDate()] and period.property("endDate") is None


def test_signals_reach_python_slots(window):
    period = TkzDatePeriodPicker(window)
    outside = QLineEdit(window)
    outside.show()
    told, edits, finished = [], [], []
    period.periodChanged.connect(lambda start, end: told.append((start, end)))
    period.edited.connect(lambda: edits.append(True))
    period.editingFinished.connect(lambda: finished.append(True))

    period.setPeriod(QDate(2025, 4, 1), QDate(2025, 4, 30))
    assert told == [(QDate(2025, 4, 1), QDate(2025, 4, 30))]
    day = period.endEdit().DayEdit()
    day.setFocus()
    day.selectAll()
    QTest.keyClicks(day, "20")
    assert len(edits) == 2 and len(told) == 1
    outside.setFocus()
    assert told[-1] == (QDate(2025, 4, 1), QDate(2025, 4, 20))
    assert finished == [True]


def test_the_check_reports_and_returns_false(window):
    period = TkzDatePeriodPicker(window)
    period.endEdit().setDisplayError(False)  # no box in a test
    period.setStartDate(QDate(2025, 4, 30))
    period.setEndDate(QDate(2025, 4, 1))
    assert period.CheckPeriod() is False
    assert period.endEdit().ErrorKinds() == TkzDateEditError.derPeriodOrder
    period.setEndDate(QDate(2025, 5, 1))
    assert period.CheckPeriod() is True


def test_a_form_loaded_by_uic_makes_the_period_picker(window):
    import io
    from PyQt6 import uic
    from PyQt6.QtWidgets import QWidget
    ui = io.StringIO("""<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
      <widget class="kz::TkzDatePeriodPicker" name="orderPeriod">
       <property name="EditStyle"><enum>kz::desYearMonth</enum></property>
       <property name="maximumSpan"><number>31</number></property>
      </widget></widget>
      <customwidgets><customwidget><class>kz::TkzDatePeriodPicker</class><extends>QWidget</extends>
       <header>kzDateEdit/picker/kzDatePeriodPicker.h</header></customwidget></customwidgets></ui>""")
    form = uic.loadUi(ui, QWidget(window))
    assert type(form.orderPeriod) is TkzDatePeriodPicker
    assert form.orderPeriod.EditStyle() == TkzDateEditStyle.desYearMonth
    assert form.orderPeriod.maximumSpan() == 31
