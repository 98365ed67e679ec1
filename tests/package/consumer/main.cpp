#include <kzDateEdit/calendar/kzDateEditIsHoliday.h>
#include <kzDateEdit/dateedit/kzDateEdit.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget window;
    auto *edit = new kz::TkzDateEdit(&window);
    edit->SetParent(&window);

    const kz::TDateTime day = kz::EncodeDate(2024, 5, 3);
    edit->SetDateTime(day);
    QString name;
    if (!kz::IsHoliday(edit->DateTime(), name))
        return 1;
    const QString line = edit->GengoCombo()->currentText() + edit->YearEdit()->text() + u'年'
        + edit->MonthEdit()->text() + u'月' + edit->DayEdit()->text() + QStringLiteral("日 ") + name;
    std::puts(line.toUtf8().constData());
    return 0;
}
