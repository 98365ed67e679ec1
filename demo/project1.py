#!/usr/bin/python3
"""The demonstration program in Python: the form of Project1 (demo/Unit1.ui, loaded with
PyQt6's uic) with its picker, which shows a company's calendar, and under it the delivery
and payment dates of the chosen date, and a period picker with the business days of the
period; a button opens the company's calendar in a window of its own, and the pickers and the
days follow each edit made there."""

import os
import sys

from PyQt6 import uic
from PyQt6.QtCore import QDate, QLocale, Qt
from PyQt6.QtGui import QFont, QPalette
from PyQt6.QtWidgets import QApplication, QLabel, QPushButton

import kzdateedit

FORM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Unit1.ui")


def company_calendar():
    """Closed on Saturdays, Sundays, national holidays and from 29 December to 3 January,
    but at work on the substitute holiday of 24 November 2025."""
    company = kzdateedit.BusinessCalendar()
    company.addYearlyClosedDays(12, 29, 1, 3, "年末年始休業")
    company.addWorkingDay(QDate(2025, 11, 24))
    return company


def day_text(day):
    return QLocale(QLocale.Language.Japanese, QLocale.Country.Japan).toString(day, "yyyy年M月d日(ddd)")


def main():
    app = QApplication(sys.argv)
    kzdateedit.UseJapaneseEras()
    QFont.insertSubstitutions("ＭＳ Ｐゴシック", ["IPAPGothic", "IPAGothic", "Noto Sans CJK JP"])

    form = uic.loadUi(FORM)
    form.setWindowFlags(Qt.WindowType.Window | Qt.WindowType.WindowTitleHint
                        | Qt.WindowType.WindowSystemMenuHint | Qt.WindowType.WindowCloseButtonHint)
    font = form.font()
    font.setPixelSize(12)
    form.setFont(font)
    colours = form.palette()
    colours.setColor(QPalette.ColorRole.Window, app.palette().color(QPalette.ColorRole.Button))  # clBtnFace
    form.setPalette(colours)

    picker = kzdateedit.TkzDateEditPicker(form)
    picker.move(20, 40)
    picker.setFormatMonthStr("YYYY年 M月")
    picker.setStartOfWeek(0)
    picker.setGengo(True)

    business_days = QLabel(form)
    business_days.setObjectName("businessDaysLabel")
    business_days.setGeometry(20, 68, 256, 36)

    def show_business_days(chosen):
        day = chosen.date()
        if not day.isValid():
            business_days.clear()
            return
        company = picker.businessCalendar()
        business_days.setText("納期 %s\n支払期日 %s" % (day_text(company.advance(day, 5)),
                                                  day_text(company.lastBusinessDayOfMonth(day.addMonths(1)))))

    picker.dateTimeChanged.connect(show_business_days)

    # A period under them, this month at the start, with the business days it holds.
    period = kzdateedit.TkzDatePeriodPicker(form)
    period.setObjectName("periodPicker")
    period.move(20, 108)
    period.setStartOfWeek(0)
    period.setGengo(True)
    today = QDate.currentDate()
    period.setPeriod(QDate(today.year(), today.month(), 1), QDate(today.year(), today.month(), today.daysInMonth()))

    period_days = QLabel(form)
    period_days.setObjectName("periodDaysLabel")
    period_days.setGeometry(20, 136, 256, 18)

    def show_period_days():
        """営業日: the days the company works within the period, both ends counted; nothing
        while an end is open or the end lies before the start."""
        if period.days() == 0:
            period_days.clear()
        else:
            period_days.setText("営業日 %d日" % period.businessDays())

    period.periodChanged.connect(show_period_days)

    def set_company_calendar(company):
        picker.setBusinessCalendar(company)
        period.setBusinessCalendar(company)
        show_business_days(picker.dateTime())
        show_period_days()

    set_company_calendar(company_calendar())

    # Made last, so that Tab goes from Button1 to the picker.
    calendar_button = QPushButton("会社カレンダー…", form)
    calendar_button.setObjectName("companyCalendarButton")
    calendar_button.setGeometry(90, 8, 110, 25)
    windows = []

    def open_company_calendar():
        if not windows:
            calendar = kzdateedit.TkzCompanyCalendarEdit(form)
            calendar.setWindowFlag(Qt.WindowType.Window)
            calendar.setWindowTitle("会社カレンダー")
            calendar.setCalendar(picker.businessCalendar())
            chosen = picker.dateTime().date()
            day = chosen if chosen.isValid() else QDate.currentDate()
            calendar.setYear(day.year() if day.month() >= 4 else day.year() - 1)  # 年度 from April

            calendar.calendarChanged.connect(lambda: set_company_calendar(calendar.calendar()))
            windows.append(calendar)
        windows[0].show()
        windows[0].raise_()
        windows[0].activateWindow()

    calendar_button.clicked.connect(open_company_calendar)

    area = form.screen().geometry()
    form.move(area.x() + (area.width() - form.width()) // 2, area.y() + (area.height() - form.height()) // 2)
    form.show()
    return app.exec()


if __name__ == "__main__":
    sys.exit(main())
