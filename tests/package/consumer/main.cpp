/*
 * Puts a picker on a plain QApplication, writes 3 May 2024 to it, prints what its fields show and
 * exits with 0 only if the same date reads back.
 */
#include <kzDateEdit/picker/kzDateEditPicker.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cstdio>

int main(int argc, char **argv)
{
    // Has to come before the QApplication, which chooses its platform plugin while being
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    auto *picker = new kz::TkzDateEditPicker(&window); // the window frees it
    picker->SetParent(&window);                        // creates the fields
    picker->SetEditStyle(kz::desYearMonthDay);
    picker->SetDateTime(kz::EncodeDate(2024, 5, 3));
    window.show();

    const QString shown = picker->GengoCombo()->currentText() + picker->YearEdit()->text() + u'年'
        + picker->MonthEdit()->text() + u'月' + picker->DayEdit()->text() + u'日';
    std::puts(shown.toUtf8().constData());
    return picker->DateTime() == kz::EncodeDate(2024, 5, 3) ? 0 : 1;
}
