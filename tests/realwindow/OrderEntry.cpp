// An order-entry form as a Qt program builds one, for the tests that drive the controls in a
// real X server: a group box of mapped date fields with mnemonic labels, a note field, a
// billing month picked from a fiscal year's months, a received date typed at speed, and a
// scrolling list of pickers. It reads one command a line from its standard input and answers
// each with one line, so that the test can ask what a person cannot see from outside.
#include "CommandChannel.h"

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>

#include <QApplication>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QFormLayout>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

constexpr int listedPickers = 40;

// The object names of a widget and of the date edit it belongs to, "-" for none.
QString focusDescription()
{
    QWidget *focus = QApplication::focusWidget();
    QWidget *control = focus;
    while (control && !qobject_cast<kz::TkzDateEdit *>(control))
        control = control->parentWidget();
    const auto name = [](QWidget *w) { return w ? w->objectName() : QStringLiteral("-"); };
    return name(focus) + u' ' + name(control);
}

QString modelRow(const QAbstractItemModel &model)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QVariant value = model.index(0, column).data(Qt::EditRole);
        cells << QString::fromLatin1(value.typeName() ? value.typeName() : "null") + u'=' + value.toString();
    }
    return cells.join(QStringLiteral(" | "));
}

class OrderEntry : public QWidget
{
public:
    OrderEntry()
    {
        setObjectName(QStringLiteral("orderEntry"));
        setWindowTitle(QStringLiteral("OrderEntry"));

        auto *group = new QGroupBox(QStringLiteral("受注"), this);
        group->setObjectName(QStringLiteral("orderGroup"));
        auto *form = new QFormLayout(group);
        auto *orderDate = new kz::TkzDateEdit(group);
        orderDate->setObjectName(QStringLiteral("orderDate"));
        orderDate->setUpDownKeys(kz::udkMove);
        auto *delivery = new kz::TkzDateEditPicker(group);
        delivery->setObjectName(QStringLiteral("deliveryPicker"));
        delivery->setEditStyle(kz::desYearMonthDay);
        delivery->setUpDownKeys(kz::udkStep);
        auto *note = new QLineEdit(group);
        note->setObjectName(QStringLiteral("noteEdit"));
        addRow(form, QStringLiteral("受注日(&O)"), orderDate);
        addRow(form, QStringLiteral("納期(&L)"), delivery);
        addRow(form, QStringLiteral("備考(&N)"), note);
        auto *billing = new kz::TkzDateEditPicker(group);
        billing->setObjectName(QStringLiteral("billingMonth"));
        billing->setEditStyle(kz::desYearMonth);
        billing->setFiscalYearStartMonth(4);
        billing->setDate(QDate(2024, 6, 1));
        addRow(form, QStringLiteral("請求月(&B)"), billing);
        auto *received = new kz::TkzDateEditPicker(group);
        received->setObjectName(QStringLiteral("receivedDate"));
        received->setEditGengo(false);
        received->setAutoAdvance(true);
        addRow(form, QStringLiteral("受付日(&R)"), received);

        m_model.setColumnCount(3);
        m_model.setRowCount(1);
        m_mapper.setModel(&m_model);
        m_mapper.addMapping(orderDate, 0);
        m_mapper.addMapping(delivery, 1);
        m_mapper.addMapping(note, 2);
        m_mapper.toFirst();

        auto *list = new QWidget;
        auto *rows = new QVBoxLayout(list);
        for (int i = 0; i < listedPickers; ++i) {
            auto *picker = new kz::TkzDateEditPicker(list);
            picker->setObjectName(QStringLiteral("listPicker%1").arg(i));
            rows->addWidget(picker);
        }
        auto *scroll = new QScrollArea(this);
        scroll->setObjectName(QStringLiteral("pickerList"));
        scroll->setWidget(list);
        scroll->setFixedHeight(300);

        auto *layout = new QHBoxLayout(this);
        layout->addWidget(group, 0, Qt::AlignTop);
        layout->addWidget(scroll, 0, Qt::AlignTop);

        // What each control's slot last heard, as a form without a mapper hears it.
        for (kz::TkzDateEdit *control : findChildren<kz::TkzDateEdit *>()) {
            connect(control, &kz::TkzDateEdit::dateChanged, this,
                    [this, name = control->objectName()](const QDate &date) { m_told[name] = date; });
        }
    }

    // Commands: "focus" (the focus widget and its date edit), "model" (the mapped row, each
    // cell's type and text), "geometry NAME" (a widget's place on the screen), "enable NAME
    // 0|1", "popup NAME" (whether a picker's pop-up is shown), "date NAME" (a control's date,
    // "none" when empty), "told NAME" (the date its dateChanged last told, "none" before any,
    // "empty" for an invalid one), "text NAME" (an input's text), "children NAME" (how many
    // child widgets it has). A NAME is a path of object names, "deliveryPicker/yearEdit".
    QString answer(const QString &line)
    {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QString command = words.value(0);
        QWidget *named = words.size() > 1 ? widgetAt(words[1]) : nullptr;
        if (command == u"focus")
            return focusDescription();
        if (command == u"model")
            return modelRow(m_model);
        if (!named)
            return QStringLiteral("unknown ") + line;
        if (command == u"geometry") {
            const QRect area(named->mapToGlobal(QPoint(0, 0)), named->size());
            return QStringLiteral("%1 %2 %3 %4").arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
        }
        if (command == u"text") {
            // A control's box is read through its accessor, which gives it its items.
            if (auto *box = qobject_cast<QComboBox *>(named)) {
                if (auto *owner = qobject_cast<kz::TkzDateEdit *>(box->parentWidget()))
                    box = box == owner->findChild<QComboBox *>(QStringLiteral("ampmCombo")) ? owner->AmpmCombo()
                                                                                            : owner->GengoCombo();
                return box->currentText();
            }
            if (auto *edit = qobject_cast<QLineEdit *>(named))
                return edit->text();
        }
        if (command == u"children")
            return QString::number(named->findChildren<QWidget *>().size());
        if (command == u"enable") {
            named->setEnabled(words.value(2) == u"1");
            return QStringLiteral("enabled %1").arg(named->isEnabled());
        }
        auto *control = qobject_cast<kz::TkzDateEdit *>(named);
        if (command == u"popup" && control) {
            const auto *popup = control->findChild<QWidget *>(QStringLiteral("calendarForm"));
            return popup && popup->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
        }
        if (command == u"date" && control)
            return control->date().isValid() ? control->date().toString(Qt::ISODate) : QStringLiteral("none");
        if (command == u"told" && control) {
            const auto told = m_told.constFind(control->objectName());
            if (told == m_told.cend())
                return QStringLiteral("none");
            return told->isValid() ? told->toString(Qt::ISODate) : QStringLiteral("empty");
        }
        return QStringLiteral("unknown ") + line;
    }

private:
    QWidget *widgetAt(const QString &path)
    {
        QWidget *widget = this;
        for (const QString &name : path.split(u'/')) {
            // A control nobody has touched has no parts yet; asking for one, as a program's
            // accessor does, makes them.
            if (auto *control = qobject_cast<kz::TkzDateEdit *>(widget); control && !widget->findChild<QWidget *>(name))
                control->YearEdit();
            widget = widget->findChild<QWidget *>(name);
            if (!widget)
                break;
        }
        return widget;
    }

    static void addRow(QFormLayout *form, const QString &caption, QWidget *field)
    {
        auto *label = new QLabel(caption);
        label->setBuddy(field);
        form->addRow(label, field);
    }

    QStandardItemModel m_model;
    QDataWidgetMapper m_mapper;
    QHash<QString, QDate> m_told;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    kz::UseJapaneseEras();
    OrderEntry window;
    window.show();

    const CommandChannel commands([&window](const QString &line) { return window.answer(line); });
    return application.exec();
}
