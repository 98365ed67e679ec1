// A form with a picker whose slot deletes the whole form when a day is chosen, or when the
// pop-up closes, for the test that drives it in a real X server with real keys and clicks: the
// program must live on. It reads one command a line from its standard input and answers each
// with one line.
#include "CommandChannel.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>

#include <QApplication>
#include <QPointer>
#include <QToolButton>

namespace {

class Program
{
public:
    // "open dayChosen|OnCloseUpCalendar" (a new form on 2024-05-03 whose slot of that signal or
    // event deletes it), "geometry NAME" (the place on the screen of the form's picker, its
    // calendar button or its pop-up's grid), "state" (whether the form is still there, and the
    // day last chosen).
    QString answer(const QString &line)
    {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QString command = words.value(0);
        if (command == u"open")
            return open(words.value(1));
        if (command == u"state")
            return QStringLiteral("%1 %2").arg(m_form ? u"form" : u"deleted",
                                               m_chosen.isValid() ? m_chosen.toString(Qt::ISODate) : QStringLiteral("none"));
        if (command == u"geometry" && m_form) {
            auto *picker = m_form->findChild<kz::TkzDateEditPicker *>();
            QWidget *named = words.value(1) == u"button" ? static_cast<QWidget *>(picker->CalendarButton())
                             : words.value(1) == u"grid" ? picker->findChild<QWidget *>(QStringLiteral("calendarGrid"))
                                                         : picker;
            if (!named)
                return QStringLiteral("none");
            const QRect area(named->mapToGlobal(QPoint(0, 0)), named->size());
            return QStringLiteral("%1 %2 %3 %4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
        }
        return QStringLiteral("unknown ") + line;
    }

private:
    QString open(const QString &deleter)
    {
        delete m_form;
        m_chosen = QDate();
        m_form = new QWidget;
        m_form->setWindowTitle(QStringLiteral("ExpenseClaim"));
        m_form->resize(320, 120);
        auto *picker = new kz::TkzDateEditPicker(m_form.data());
        picker->move(20, 20);
        picker->setEditStyle(kz::desYearMonthDay);
        picker->setDate(QDate(2024, 5, 3));
        QWidget *form = m_form;
        QObject::connect(picker, &kz::TkzDateEditPicker::dayChosen, picker, [this, form, deleter](const QDate &date) {
            m_chosen = date;
            if (deleter == u"dayChosen")
                delete form;
        });
        if (deleter == u"OnCloseUpCalendar")
            picker->OnCloseUpCalendar = [form](QObject *) { delete form; };
        m_form->show();
        return QStringLiteral("opened");
    }

    QPointer<QWidget> m_form;
    QDate m_chosen;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the test ends the program
    kz::UseJapaneseEras();
    Program program;
    const CommandChannel commands([&program](const QString &line) { return program.answer(line); });
    return application.exec();
}
