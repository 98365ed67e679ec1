// A search form with a period picker (受注日) and a note field after it, for the test that
// types a period and chooses periods in the pop-up in a real X server with real keys and
// clicks. It reads one command a line from its standard input and answers each with one line.
#include "CommandChannel.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/picker/kzDatePeriodPicker.h>

#include <QAccessible>
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

QString isoOrNone(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QStringLiteral("none");
}

QString screenRect(const QRect &area)
{
    return QStringLiteral("%1 %2 %3 %4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
}

// The accessible cell of the open pop-up that a screen reader names by the day ("2025年4月1日
// 水曜日 …"), searched through the pop-up's whole tree.
QAccessibleInterface *dayCell(QAccessibleInterface *node, const QString &dayName)
{
    if (node->role() == QAccessible::Cell && node->text(QAccessible::Name).startsWith(dayName + u' '))
        return node;
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i); child) {
            if (QAccessibleInterface *cell = dayCell(child, dayName))
                return cell;
        }
    }
    return nullptr;
}

class PeriodSearch : public QWidget
{
public:
    PeriodSearch()
    {
        setWindowTitle(QStringLiteral("PeriodSearch"));
        m_period = new kz::TkzDatePeriodPicker(this);
        m_period->setObjectName(QStringLiteral("orderPeriod"));
        m_period->setEditGengo(false); // years typed as 2025
        m_period->setMaximumSpan(31);
        m_period->setPeriod(QDate(2025, 4, 1), QDate(2025, 4, 30));
        m_note = new QLineEdit(this);
        m_note->setObjectName(QStringLiteral("noteEdit"));
        auto *form = new QFormLayout(this);
        addRow(form, QStringLiteral("受注日(&O)"), m_period);
        addRow(form, QStringLiteral("備考(&N)"), m_note);
        connect(m_period, &kz::TkzDatePeriodPicker::periodChanged, this,
                [this](const QDate &start, const QDate &end) { m_told = isoOrNone(start) + u' ' + isoOrNone(end); });
    }

    // Commands: "period" (both ends, "none" for an empty one), "told" (what periodChanged last
    // told, "none" before it), "focus" (the focus widget's object name and whether it lies in
    // the start or the end edit), "popup" (whether the pop-up is shown), "geometry start|end/yearEdit|monthEdit|dayEdit",
    // "geometry button|note" (a place on the screen), "cell YYYY-MM-DD" (the day's cell in the
    // open pop-up, as a screen reader finds it, "none" when it shows no such day).
    QString answer(const QString &line)
    {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QString command = words.value(0);
        if (command == u"period")
            return isoOrNone(m_period->startDate()) + u' ' + isoOrNone(m_period->endDate());
        if (command == u"told")
            return m_told;
        if (command == u"focus")
            return focusDescription();
        if (command == u"popup")
            return shownPopup() ? QStringLiteral("shown") : QStringLiteral("hidden");
        if (command == u"geometry") {
            QWidget *named = widgetAt(words.value(1));
            return named ? screenRect(QRect(named->mapToGlobal(QPoint(0, 0)), named->size())) : QStringLiteral("none");
        }
        if (command == u"cell") {
            const QDate day = QDate::fromString(words.value(1), Qt::ISODate);
            QWidget *popup = shownPopup();
            QAccessibleInterface *top = popup ? QAccessible::queryAccessibleInterface(popup) : nullptr;
            QAccessibleInterface *cell = top ? dayCell(top, day.toString(QStringLiteral("yyyy年M月d日"))) : nullptr;
            return cell ? screenRect(cell->rect()) : QStringLiteral("none");
        }
        return QStringLiteral("unknown ") + line;
    }

private:
    QWidget *widgetAt(const QString &path)
    {
        const QString edit = path.section(u'/', 0, 0), field = path.section(u'/', 1);
        if (edit == u"button")
            return m_period->calendarButton();
        if (edit == u"note")
            return m_note;
        kz::TkzDateEdit *end = edit == u"start" ? m_period->startEdit() : edit == u"end" ? m_period->endEdit() : nullptr;
        if (!end)
            return nullptr;
        end->YearEdit(); // makes the fields, as a program's accessor does
        return end->findChild<QWidget *>(field);
    }

    // The pop-up: a window of the control's own, while it is shown.
    QWidget *shownPopup() const
    {
        for (QWidget *child : m_period->findChildren<QWidget *>()) {
            if (child->isWindow() && child->isVisible())
                return child;
        }
        return nullptr;
    }

    QString focusDescription() const
    {
        QWidget *focus = QApplication::focusWidget();
        if (!focus)
            return QStringLiteral("- -");
        const QString end = m_period->startEdit()->isAncestorOf(focus) ? QStringLiteral("start")
                            : m_period->endEdit()->isAncestorOf(focus) ? QStringLiteral("end")
                                                                       : QStringLiteral("-");
        return focus->objectName() + u' ' + end;
    }

    static void addRow(QFormLayout *form, const QString &caption, QWidget *field)
    {
        auto *label = new QLabel(caption);
        label->setBuddy(field);
        form->addRow(label, field);
    }

    kz::TkzDatePeriodPicker *m_period = nullptr;
    QLineEdit *m_note = nullptr;
    QString m_told = QStringLiteral("none");
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false); // the test ends the program
    kz::UseJapaneseEras();
    PeriodSearch window;
    window.show();
    const CommandChannel commands([&window](const QString &line) { return window.answer(line); });
    return application.exec();
}
