"""The calendar functions and the business calendar from Python."""

import math
import os
import pathlib
import subprocess

import pytest
from PyQt6.QtCore import QDate, QDateTime, QTime, Qt

import kzdateedit
from kzdateedit import BusinessCalendar, TkzDateEditPicker


def cpp_holidays(year):
    lines = subprocess.run([os.environ["KZ_PRINT_HOLIDAYS"], str(year)], capture_output=True, text=True,
                           check=True).stdout.splitlines()
    return dict(line.split(" ", 1) for line in lines)


def python_holidays(year):
    found = {}
    day = QDate(year, 1, 1)
    while day.year() == year:
        name = kzdateedit.IsHoliday(kzdateedit.FromQDateTime(QDateTime(day, QTime(0, 0))))
        assert kzdateedit.IsHoliday(day) == name, day  # a QDate answers as its value
        if name is not None:
            found[day.toString(Qt.DateFormat.ISODate)] = name
        day = day.addDays(1)
    return found


# 1959: a ceremonial day; 1989: a holiday renamed mid-year; 2019: the enthronement and
# its citizens' holidays; 2020: the holidays moved for the Olympic Games; 2025: today's law.
@pytest.mark.parametrize("year", [1959, 1989, 2019, 2020, 2025])
def test_is_holiday_names_every_day_of_a_year_as_cpp_does(year):
    expected = cpp_holidays(year)
    assert len(expected) >= 9
    assert python_holidays(year) == expected


def test_the_conversions_between_qdatetime_and_the_value():
    moment = QDateTime(QDate(2024, 5, 3), QTime(14, 25, 36, 500))
    value = kzdateedit.FromQDateTime(moment)
    assert math.floor(value) == 45415  # days from 30 December 1899
    assert kzdateedit.ToQDateTime(value) == moment
    assert math.isnan(kzdateedit.FromQDateTime(QDateTime()))
    assert not kzdateedit.ToQDateTime(math.nan).isValid()


@pytest.mark.parametrize("name, born, on, age_type, expected", [
    ("the day before the birthday", QDate(2000, 5, 3), QDate(2024, 5, 2), 0, (23, 11)),
    ("the birthday", QDate(2000, 5, 3), QDate(2024, 5, 3), 0, (24, 0)),
    ("the day before, counted one day earlier", QDate(2000, 5, 3), QDate(2024, 5, 2), 1, (24, 0)),
    ("a date before the birth", QDate(2000, 5, 3), QDate(1999, 1, 1), 0, None),
])
def test_get_age(name, born, on, age_type, expected):
    value = lambda day: kzdateedit.FromQDateTime(QDateTime(day, QTime(0, 0)))  # noqa: E731
    assert kzdateedit.GetAge(value(born), value(on), age_type) == expected, name
    assert kzdateedit.GetAge(math.nan, value(on), age_type) is None


HOLIDAY_DATA = pathlib.Path(__file__).resolve().parent.parent / "calendar" / "data"
HEADER = "国民の祝日・休日月日,国民の祝日・休日名称\n".encode()


@pytest.fixture
def holiday_file():
    """The file of 2030 whose 海の日 moved and that adds a holiday on 6/10; the rules again after."""
    yield HOLIDAY_DATA / "moved-2030-utf-8.csv"
    kzdateedit.ResetNationalHolidays()


@pytest.mark.parametrize("given", [str, pathlib.Path, lambda path: path.read_bytes()],
                         ids=["a path", "a pathlib.Path", "the contents"])
def test_a_holiday_file_is_loaded_compared_with_the_rules_and_reset(holiday_file, given):
    read = kzdateedit.LoadNationalHolidays(given(holiday_file))
    assert read.isValid() and read.errorString == "" and read.errorLine == 0
    assert (read.firstDay, read.lastDay, read.count) == (QDate(2030, 1, 1), QDate(2030, 11, 23), 20)
    assert kzdateedit.IsHoliday(QDate(2030, 6, 10)) == "新しい祝日"
    assert kzdateedit.IsHoliday(QDate(2030, 7, 15)) is None
    assert [(d.date, d.fileName, d.rulesName) for d in kzdateedit.NationalHolidayDifferences()] == [
        (QDate(2030, 6, 10), "新しい祝日", ""), (QDate(2030, 7, 15), "", "海の日"), (QDate(2030, 7, 20), "海の日", "")]
    kzdateedit.ResetNationalHolidays()
    assert kzdateedit.IsHoliday(QDate(2030, 7, 15)) == "海の日"
    assert kzdateedit.NationalHolidayDifferences() == []


@pytest.mark.parametrize("contents, reason, line", [
    (HEADER + "2030/1/1 元日\n".encode(), "2行目: 日付と名称として読めません", 2),
    (HEADER + "2030/1/1,元日\r\r\n".encode(), "2行目: 名称に制御文字があります", 2),
], ids=["no comma", "a CR before CR LF"])
def test_a_refused_file_says_why_and_changes_nothing(holiday_file, contents, reason, line):
    assert kzdateedit.LoadNationalHolidays(holiday_file).isValid()
    read = kzdateedit.LoadNationalHolidays(contents)
    assert not read.isValid() and (read.errorString, read.errorLine) == (reason, line)
    assert not read.firstDay.isValid() and read.count == 0
    assert kzdateedit.IsHoliday(QDate(2030, 6, 10)) == "新しい祝日"


def company():
    calendar = BusinessCalendar()
    calendar.addYearlyClosedDays(12, 29, 1, 3, "年末年始休業")
    calendar.addWorkingDay(QDate(2025, 11, 24))
    return calendar


def test_a_business_calendar_counts_and_names_days():
    calendar = company()
    assert calendar.closedWeekdays() == [Qt.DayOfWeek.Saturday, Qt.DayOfWeek.Sunday]
    assert calendar.closedDayName(QDate(2025, 12, 30)) == "年末年始休業"
    assert calendar.closedDayName(QDate(2025, 11, 3)) == "文化の日"
    assert calendar.isBusinessDay(QDate(2025, 11, 24))
    assert calendar.advance(QDate(2025, 12, 26), 1) == QDate(2026, 1, 5)
    assert calendar.adjust(QDate(2025, 12, 31), BusinessCalendar.Roll.Preceding) == QDate(2025, 12, 26)
    assert calendar.lastBusinessDayOfMonth(QDate(2025, 12, 1)) == QDate(2025, 12, 26)
    assert calendar.businessDaysBetween(QDate(2025, 12, 1), QDate(2026, 1, 1)) == 20
    assert not calendar.advance(QDate(), 1).isValid()


def test_the_pickers_calendar_is_a_copy_or_none(window):
    picker = TkzDateEditPicker(window)
    assert picker.businessCalendar() is None
    calendar = company()
    picker.setBusinessCalendar(calendar)
    calendar.addClosedDay(QDate(2025, 6, 2), "創立記念日")  # the picker keeps the calendar it was given
    shown = picker.businessCalendar()
    assert isinstance(shown, BusinessCalendar)
    assert shown.closedDayName(QDate(2025, 12, 30)) == "年末年始休業"
    assert shown.closedDayName(QDate(2025, 6, 2)) == ""
    picker.clearBusinessCalendar()
    assert picker.businessCalendar() is None
