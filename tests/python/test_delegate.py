"""The item delegate from Python: cells written as the date edit writes dates, a picker as
the editor, and a Python subclass that builds on the delegate's text."""

from PyQt6.QtCore import QDate, QLocale, Qt
from PyQt6.QtGui import QStandardItem, QStandardItemModel
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QStyleOptionViewItem, QTableView

from kzdateedit import TkzDateEditDelegate, TkzDateEditPicker


class Marked(TkzDateEditDelegate):
    def displayText(self, value, locale):
        return "★" + super().displayText(value, locale)


def test_the_delegate_writes_cells_and_edits_them_in_a_picker(window):
    model = QStandardItemModel(1, 2)
    model.setItem(0, 1, QStandardItem())
    model.setData(model.index(0, 1), QDate(2024, 5, 3))
    table = QTableView(window)
    table.setModel(model)
    dates = Marked(table)
    table.setItemDelegateForColumn(1, dates)
    table.resize(380, 200)
    table.show()

    assert TkzDateEditDelegate(table).displayText(QDate(2024, 5, 3), QLocale()) == "令和6年5月3日"
    assert dates.displayText(QDate(2019, 5, 1), QLocale()) == "★令和1年5月1日"
    dates.setGannen(True)
    assert dates.displayText(QDate(2019, 5, 1), QLocale()) == "★令和元年5月1日"

    table.edit(model.index(0, 1))
    QApplication.processEvents()
    editor = table.findChild(TkzDateEditPicker)
    assert type(editor) is TkzDateEditPicker and editor.date() == QDate(2024, 5, 3)
    editor.setDate(QDate(2024, 6, 10))
    dates.setModelData(editor, model, model.index(0, 1))
    assert model.data(model.index(0, 1)) == QDate(2024, 6, 10)


def test_a_none_editor_is_left_alone(window):
    model = QStandardItemModel(1, 1)
    model.setData(model.index(0, 0), QDate(2024, 5, 3))
    dates = TkzDateEditDelegate(window)
    index = model.index(0, 0)
    dates.updateEditorGeometry(None, QStyleOptionViewItem(), index)
    dates.setEditorData(None, index)
    dates.setModelData(None, model, index)
    assert model.data(index) == QDate(2024, 5, 3)


def test_enter_in_the_editor_of_a_python_subclass_writes_the_cell(window):
    """The delegate's own event filter serves a Python subclass too: Enter in a field writes
    the cell and closes the editor."""
    model = QStandardItemModel(1, 1)
    model.setData(model.index(0, 0), QDate(2024, 5, 3))
    table = QTableView(window)
    table.setModel(model)
    table.setItemDelegate(Marked(table))
    table.resize(380, 200)
    table.show()
    table.setCurrentIndex(model.index(0, 0))
    table.edit(model.index(0, 0))
    QApplication.processEvents()
    day = table.findChild(TkzDateEditPicker).DayEdit()
    day.setFocus()
    day.selectAll()
    QTest.keyClicks(day, "10")
    QTest.keyClick(day, Qt.Key.Key_Return)
    QApplication.processEvents()
    assert model.data(model.index(0, 0)) == QDate(2024, 5, 10)
    assert table.indexWidget(model.index(0, 0)) is None
