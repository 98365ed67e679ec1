"""The date edit and the picker from Python: in layouts, their values written and read,
their signals in Python slots, typing through QTest, bad arguments."""

import math

import pytest
from PyQt6.QtCore import QDate, QDateTime, QTime, QVariant, Qt
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QFormLayout, QHBoxLayout, QLineEdit, QToolButton

import kzdateedit
from kzdateedit import (TkzDateEdit, TkzDateEditDelegate, TkzDateEditError, TkzDateEditPicker, TkzDateEditStyle,
                        TkzUpDownKeys, TkzYeardigitSet)

CONTROLS = [TkzDateEdit, TkzDateEditPicker]


@pytest.mark.parametrize("control", CONTROLS)
def test_a_layout_gives_the_control_the_size_it_needs(window, control):
    form = QFormLayout(window)
    edit = control()
    form.addRow("納期(&L)", edit)
    row = QHBoxLayout()
    row.addWidget(control())
    row.addWidget(QLineEdit())
    form.addRow(row)
    QApplication.processEvents()

    assert edit.parentWidget() is window
    assert edit.size() == edit.sizeHint() and edit.sizeHint().width() > 100
    assert form.labelForField(edit).buddy() is edit
    # An accessor gives the live widget, made if nothing touched the control yet.
    assert edit.YearEdit().objectName() == "yearEdit"
    button = edit.findChild(QToolButton, "calendarButton")
    if control is TkzDateEditPicker:
        assert button is edit.CalendarButton()
        assert edit.rect().contains(button.geometry()), "the calendar button stands in the picker's rectangle"
    else:
        assert button is None


@pytest.mark.parametrize("name, written, style, gengo, expected", [
    ("a date", QDate(2024, 5, 3), TkzDateEditStyle.desYearMonthDay, True, QDate(2024, 5, 3)),
    ("the last day of 昭和", QDate(1989, 1, 7), TkzDateEditStyle.desYearMonthDay, True, QDate(1989, 1, 7)),
    ("the first day of 平成", QDate(1989, 1, 8), TkzDateEditStyle.desYearMonthDay, True, QDate(1989, 1, 8)),
    ("令和元年", QDate(2019, 5, 1), TkzDateEditStyle.desYearMonthDay, True, QDate(2019, 5, 1)),
    ("a date without eras", QDate(1873, 1, 1), TkzDateEditStyle.desYearMonthDay, False, QDate(1873, 1, 1)),
    ("2/30, no date: empties", QDate(2024, 2, 30), TkzDateEditStyle.desYearMonthDay, True, QDate()),
])
def test_a_date_written_is_read_back_from_the_fields(window, name, written, style, gengo, expected):
    picker = TkzDateEditPicker(window)
    picker.setEditStyle(style)
    picker.setGengo(gengo)
    picker.setDate(QDate(2000, 1, 1))
    picker.setDate(written)
    assert picker.date() == expected, name
    assert picker.value() == (expected if expected.isValid() else None), name
    assert picker.validate() == TkzDateEditError(0), name


def test_date_and_time_round_trip_and_the_empty_control(window):
    edit = TkzDateEdit(window)
    edit.setEditStyle(TkzDateEditStyle.desYearMonthDayHMS)
    edit.setDateTime(QDateTime(QDate(2024, 5, 3), QTime(14, 25, 36)))
    assert edit.dateTime() == QDateTime(QDate(2024, 5, 3), QTime(14, 25, 36))
    edit.setTime(QTime(9, 0))
    assert (edit.date(), edit.time()) == (QDate(2024, 5, 3), QTime(9, 0))

    assert edit.hasAcceptableInput()
    edit.clear()
    assert edit.IsEmpty() and not edit.dateTime().isValid() and edit.value() is None
    assert edit.validate() == TkzDateEditError(0) and edit.hasAcceptableInput()
    edit.setCanEmpty(False)
    assert edit.validate() & TkzDateEditError.derAllEmpty
    assert not edit.hasAcceptableInput()


def test_a_write_the_control_cannot_show_is_refused_silently(window):
    picker = TkzDateEditPicker(window)
    picker.setDate(QDate(2024, 5, 3))
    for refused in (QDate(1872, 12, 31), QDate(2088, 1, 1)):  # before 1873; with Gengo, from 2088
        picker.setDate(refused)
        assert picker.date() == QDate(2024, 5, 3)
        assert picker.ErrorKinds() & TkzDateEditError.derSetDateTimeError
    picker.setDateRange(QDate(2024, 4, 1), QDate(2025, 3, 31))
    picker.setDate(QDate(2025, 4, 1))
    assert picker.date() == QDate(2024, 5, 3)
    assert (picker.minimumDate(), picker.maximumDate()) == (QDate(2024, 4, 1), QDate(2025, 3, 31))


def focus_first_field(control):
    control.show()  # made after its window was shown
    control.setFocus()
    QApplication.processEvents()
    assert control.isAncestorOf(QApplication.focusWidget())


def test_typing_through_qtest_and_the_signals_in_python_slots(window):
    form = QFormLayout(window)
    picker, after = TkzDateEditPicker(), QLineEdit()
    form.addRow("納期", picker)
    form.addRow("備考", after)
    picker.setEditGengo(False)
    changed, dates, edits, finished = [], [], [], []
    picker.dateTimeChanged.connect(changed.append)
    picker.dateChanged.connect(dates.append)
    picker.edited.connect(lambda: edits.append(True))
    picker.editingFinished.connect(lambda: finished.append(True))

    focus_first_field(picker)
    QTest.keyClicks(picker, "2024")
    QTest.keyClick(picker, Qt.Key.Key_Tab)
    QTest.keyClicks(picker, "2")
    QTest.keyClick(picker, Qt.Key.Key_Tab)
    QTest.keyClicks(picker, "30")
    assert len(edits) == 7, "every key typed into a field is an edit"
    assert changed == [], "typing alone commits nothing"
    assert not picker.date().isValid()
    assert picker.validate() & TkzDateEditError.derDateError, "2/30 is no date"

    QTest.keyClick(picker, Qt.Key.Key_Backspace)
    QTest.keyClick(picker, Qt.Key.Key_Backspace)
    QTest.keyClicks(picker, "29")
    assert picker.date() == QDate(2024, 2, 29)
    assert changed == [], "typing alone commits nothing"
    after.setFocus()
    QApplication.processEvents()
    assert finished == [True]
    assert changed == [QDateTime(QDate(2024, 2, 29), QTime(0, 0))], "leaving commits what was typed"
    assert dates == [QDate(2024, 2, 29)]

    picker.setDate(QDate(2019, 5, 1))
    assert changed[-1] == QDateTime(QDate(2019, 5, 1), QTime(0, 0)) and dates[-1] == QDate(2019, 5, 1)
    picker.clear()
    assert not changed[-1].isValid() and not dates[-1].isValid()


def weekday_ink(control, left):
    """The hue of the weekday caption that stands from left to the control's right edge, as
    drawn: "red", "blue", or "plain" where no pixel of it is coloured."""
    picture = control.grab().toImage()
    ratio = picture.devicePixelRatio()
    hues = set()
    for y in range(int(3 * ratio), int((control.height() - 3) * ratio)):
        for x in range(int((left + 3) * ratio), int((control.width() - 3) * ratio)):
            color = picture.pixelColor(x, y)
            if color.hsvSaturation() > 120 and color.value() > 100:
                hue = color.hsvHue()
                hues.add("red" if hue <= 15 or hue >= 345 else "blue" if 195 <= hue <= 235 else "other")
    assert len(hues) <= 1, hues
    return hues.pop() if hues else "plain"


def test_the_weekday_caption_follows_the_typed_day(window):
    """ShowWeekday through the binding: off by default; on, the control widens by a caption
    that follows the day as it is typed, red on a holiday, blue on a Saturday."""
    edit = TkzDateEdit(window)
    edit.setEditGengo(False)
    without = edit.width()
    assert edit.ShowWeekday() is False and edit.property("ShowWeekday") is False
    edit.setShowWeekday(True)
    assert edit.ShowWeekday() and edit.width() > without

    focus_first_field(edit)
    QTest.keyClicks(edit, "2025")
    QTest.keyClick(edit, Qt.Key.Key_Tab)
    QTest.keyClicks(edit, "5")
    QTest.keyClick(edit, Qt.Key.Key_Tab)
    inks = []
    for day in ["5", "7", "10"]:  # こどもの日, a Wednesday, a Saturday
        edit.DayEdit().selectAll()
        QTest.keyClicks(edit, day)
        inks.append(weekday_ink(edit, without))
    assert inks == ["red", "plain", "blue"]


def test_an_era_date_pasted_fills_the_era_and_year_fields(window):
    picker = TkzDateEditPicker(window)
    picker.setGannen(True)
    focus_first_field(picker)  # the era box
    QTest.keyClick(picker, Qt.Key.Key_Tab)  # the year field
    QApplication.clipboard().setText("令和元年5月1日")
    QTest.keyClick(picker, Qt.Key.Key_V, Qt.KeyboardModifier.ControlModifier)
    assert picker.date() == QDate(2019, 5, 1)
    QApplication.clipboard().setText("H31.4.30")
    QTest.keyClick(picker, Qt.Key.Key_V, Qt.KeyboardModifier.ControlModifier)
    assert picker.date() == QDate(2019, 4, 30)


def test_properties_through_qt_and_their_readers(window):
    picker = TkzDateEditPicker(window)
    assert picker.setProperty("EditStyle", TkzDateEditStyle.desYearMonth)
    assert picker.setProperty("Yeardigit", TkzYeardigitSet.yddigit2)
    assert picker.setProperty("UpDownKeys", TkzUpDownKeys.udkMove)
    picker.setLabelYear("年度")
    picker.setStartOfWeek(1)
    picker.setStartOfWeek(9)  # refused with a warning: the property keeps its value
    picker.setColor(Qt.GlobalColor.yellow)
    assert picker.EditStyle() == TkzDateEditStyle.desYearMonth
    assert (picker.Yeardigit(), picker.UpDownKeys()) == (TkzYeardigitSet.yddigit2, TkzUpDownKeys.udkMove)
    assert (picker.LabelYear(), picker.StartOfWeek(), picker.color().name()) == ("年度", 1, "#ffff00")
    assert picker.date() == QDate(), "a new layout empties the control"


@pytest.mark.parametrize("control", [TkzDateEdit, TkzDateEditPicker, TkzDateEditDelegate])
def test_every_enumeration_property_reads_and_writes_through_qt(window, control):
    """What a generic property editor and a form loader do: property() gives the member,
    setProperty() with a member writes it, for every member of every enumeration."""
    made = control(window)
    meta = made.metaObject()
    properties = [meta.property(i) for i in range(meta.propertyCount())
                  if meta.property(i).isEnumType() and meta.property(i).enumerator().scope() == "kz"]
    expected = {"EditStyle", "UpDownKeys"} if control is TkzDateEditDelegate else {"EditStyle", "Yeardigit", "UpDownKeys"}
    assert {p.name() for p in properties} == expected
    for prop in properties:
        enumeration = getattr(kzdateedit, prop.enumerator().name())
        assert type(made.property(prop.name())) is enumeration, prop.name()
        # The QVariant of a member carries the enumeration's own meta-type, not an int that
        # only some PyQt6 versions convert.
        assert QVariant(enumeration(0)).typeName() == "kz::" + enumeration.__name__
        for member in enumeration:
            assert made.setProperty(prop.name(), member), (prop.name(), member)
            assert made.property(prop.name()) is member
            assert prop.read(made) is member


def test_the_readers_of_read_only_and_the_focus(window):
    edit = TkzDateEdit(window)
    assert not edit.ReadOnly() and not edit.Focused()
    edit.setReadOnly(True)
    assert edit.ReadOnly() and edit.isReadOnly() and edit.property("ReadOnly") is True
    focus_first_field(edit)
    assert edit.Focused()
    other = QLineEdit(window)
    other.show()
    other.setFocus()
    QApplication.processEvents()
    assert QApplication.focusWidget() is other
    assert not edit.Focused()


@pytest.mark.parametrize("name, call, error", [
    ("an int for an enumeration", lambda p: p.setEditStyle(99), TypeError),
    ("a text for a date", lambda p: p.setDate("2024-05-03"), TypeError),
    ("a text for a number", lambda p: p.setSpaceWidth("wide"), TypeError),
    ("a number for a calendar", lambda p: p.setBusinessCalendar(5), TypeError),
    ("no date for IsHoliday", lambda p: kzdateedit.IsHoliday(math.nan), ValueError),
    ("a day after 9999", lambda p: kzdateedit.IsHoliday(3e6), ValueError),
    ("a text for IsHoliday", lambda p: kzdateedit.IsHoliday("2024-05-03"), TypeError),
    ("an invalid QDate for IsHoliday", lambda p: kzdateedit.IsHoliday(QDate()), ValueError),
    ("a QDate after 9999 for IsHoliday", lambda p: kzdateedit.IsHoliday(QDate(10000, 1, 1)), ValueError),
    ("a number for LoadNationalHolidays", lambda p: kzdateedit.LoadNationalHolidays(5), TypeError),
])
def test_bad_arguments_raise_and_change_nothing(window, name, call, error):
    picker = TkzDateEditPicker(window)
    picker.setDate(QDate(2024, 5, 3))
    with pytest.raises(error):
        call(picker)
    assert picker.date() == QDate(2024, 5, 3) and picker.EditStyle() == TkzDateEditStyle.desYearMonthDay, name


def test_the_owner_interface_is_not_there():
    for name in ("DateTime", "Date", "SetDateTime", "SetParent", "OnChange", "OnCloseUpCalendar", "Year", "GengoStr"):
        assert not hasattr(TkzDateEditPicker, name), name
