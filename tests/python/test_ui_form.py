"""A .ui form with both controls, the one that C++ uic compiles in the package test, loaded
by PyQt6's uic: at run time with loadUi and as code that uic writes, through compileUi in a
program that imported kzdateedit or through the package's pyuic6 wrapper."""

import io
import os
import subprocess
import sys

import pytest

from PyQt6 import uic
from PyQt6.QtCore import QDate, Qt
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QWidget

from kzdateedit import TkzDateEdit, TkzDateEditPicker, TkzDateEditStyle

FORM = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "package", "uiform", "OrderForm.ui")


def check_order_form(form):
    assert type(form.orderedAt) is TkzDateEdit and type(form.deliveryDate) is TkzDateEditPicker
    assert form.orderedAt.EditStyle() == TkzDateEditStyle.desYearMonthDayHM
    assert form.orderedAt.property("EditStyle") is TkzDateEditStyle.desYearMonthDayHM  # the form read back
    assert form.orderedAt.EditAmpm() and form.orderedAt.ExitCheck()
    assert (form.orderedAt.color().name(), form.orderedAt.DialogCaption()) == ("#f0f8ff", "受注日時")
    assert form.deliveryDate.disableColor().name() == "#e0e0e0"
    assert not form.deliveryDate.EditGengo() and not form.deliveryDate.CanEmpty()
    assert (form.deliveryDate.LabelYear(), form.deliveryDate.FormatMonthStr()) == ("／", "ggge年 M月")
    assert form.deliveryDate.StartOfWeek() == 1


def test_load_ui_makes_the_controls_of_the_form(window):
    form = uic.loadUi(FORM, QWidget(window))
    check_order_form(form)
    form.show()
    form.deliveryDate.setFocus()
    QApplication.processEvents()
    QTest.keyClicks(form.deliveryDate, "2024")
    QTest.keyClick(form.deliveryDate, Qt.Key.Key_Tab)
    QTest.keyClicks(form.deliveryDate, "5")
    QTest.keyClick(form.deliveryDate, Qt.Key.Key_Tab)
    QTest.keyClicks(form.deliveryDate, "3")
    assert form.deliveryDate.date() == QDate(2024, 5, 3)


def compiled_by_uic():
    code = io.StringIO()
    with open(FORM, encoding="utf-8") as ui:
        uic.compileUi(ui, code)
    return code.getvalue()


def compiled_by_the_pyuic_wrapper():
    return subprocess.run([sys.executable, "-m", "kzdateedit.pyuic", FORM], capture_output=True, text=True,
                          check=True).stdout


@pytest.mark.parametrize("compiled", [compiled_by_uic, compiled_by_the_pyuic_wrapper])
def test_the_code_uic_writes_makes_the_same_form(window, compiled):
    written = compiled()
    assert "import kzdateedit" in written and "kzdateedit.kz.desYearMonthDayHM" in written
    scope = {}
    exec(written, scope)
    ui = scope["Ui_OrderForm"]()
    ui.setupUi(QWidget(window))
    check_order_form(ui)
