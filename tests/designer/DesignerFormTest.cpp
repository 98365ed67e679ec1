// A form holding the date edit, the picker and the period picker with every published
// property away from its default, saved as a .ui file and read back through the plugin, in
// Designer.
#include "DesignerPlugin.h"
#include "kzQStringPrinter.h"

#include <kzDateEdit/picker/kzDateEditPicker.h>
#include <kzDateEdit/picker/kzDatePeriodPicker.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QBuffer>
#include <QColor>
#include <QDomDocument>
#include <QMetaProperty>
#include <QUiLoader>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

using namespace kz;

namespace {

// A value other than the default for every published property.
const std::map<std::string, QVariant> &ChangedValues()
{
    static const std::map<std::string, QVariant> values = {
        {"EditStyle", QVariant::fromValue(desYearMonthDayHM)},
        {"EditGengo", false},
        {"EditAmpm", true},
        {"LabelYear", QStringLiteral("ねん")},
        {"LabelMonth", QStringLiteral("がつ")},
        {"LabelDay", QStringLiteral("にち")},
        {"LabelHour", QStringLiteral("じ")},
        {"LabelMinute", QStringLiteral("ふん")},
        {"LabelSecond", QStringLiteral("びょう")},
        {"SpaceWidth", 12},
        {"Yeardigit", QVariant::fromValue(yddigit2)},
        {"AutoSelect", false},
        {"AutoAdvance", true},
        {"CanEmpty", false},
        {"Gengo", false},
        {"DisableColor", QColor(0x20, 0x40, 0x60)},
        {"DisableFontColor", QColor(0xfe, 0xdc, 0xba)},
        {"DropDownKey", false},
        {"EnterNext", false},
        {"UpDownKeys", QVariant::fromValue(udkStep)},
        {"ExitCheck", true},
        {"DisplayError", false},
        {"FocusedColor", QColor(0x12, 0x34, 0x56)},
        {"DialogCaption", QStringLiteral("受付日の入力")},
        {"TabStop", false},
        {"Color", QColor(0xff, 0xf0, 0xe0)},
        {"ReadOnly", true},
        {"ReadOnlyColor", QColor(0xe8, 0xe0, 0xd8)},
        {"Gannen", true},
        {"MinDate", EncodeDate(2001, 4, 1)},
        {"MaxDate", EncodeDate(2031, 3, 31)},
        {"minimumDate", QDate(2001, 4, 1)},
        {"maximumDate", QDate(2031, 3, 31)},
        {"FormatMonthStr", QStringLiteral("YYYY/M")},
        {"StartOfWeek", 1},
        {"ClosedDayColor", QColor(0x00, 0x80, 0x00)},
        {"AllowClosedDays", false},
        {"fiscalYearStartMonth", 4},
        {"CanEmptyStart", true},
        {"CanEmptyEnd", true},
        {"maximumSpan", 31},
    };
    return values;
}

// The value for a property of a control: the period's own where its default or its choices
// differ from the date edits'.
QVariant ChangedValue(const QObject *control, const char *name)
{
    static const std::map<std::string, QVariant> period = {
        {"EditStyle", QVariant::fromValue(desYearMonth)},
        {"fiscalYearStartMonth", 1},
    };
    if (qobject_cast<const TkzDatePeriodPicker *>(control)) {
        if (const auto own = period.find(name); own != period.end())
            return own->second;
    }
    const auto changed = ChangedValues().find(name);
    return changed == ChangedValues().end() ? QVariant() : changed->second;
}

// The controls of the form, not the ends of a period.
QList<QWidget *> FormControls(const QWidget &form)
{
    return form.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
}

QList<QMetaProperty> PublishedProperties(const QObject *control)
{
    QList<QMetaProperty> properties;
    const QMetaObject *meta = control->metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        if (meta->property(i).isDesignable()) // not the value, which the form does not hold
            properties.append(meta->property(i));
    }
    return properties;
}

// QFormBuilder, Qt's own .ui writer, writes every child widget and an enumeration only when
// a property reads as an int. Designer writes what this makes of it: our controls without
// their inner widgets (they are no containers: no fields, no period's ends, no calendar
// button, which is none of the form's widgets), and each enumeration by its qualified name. In Qt 6 an enumeration property reads
// as its own type, so QFormBuilder writes none, Qt's own such as focusPolicy neither.
void WriteAsDesignerWrites(QDomDocument &ui, const QWidget &form)
{
    const QDomNodeList widgets = ui.elementsByTagName(QStringLiteral("widget"));
    QList<QDomElement> inner;
    for (int i = 0; i < widgets.size(); ++i) {
        QDomElement widget = widgets.at(i).toElement();
        if (widget.attribute(QStringLiteral("name")) == QStringLiteral("calendarButton"))
            inner.append(widget);
        const auto *control = form.findChild<QWidget *>(widget.attribute(QStringLiteral("name")), Qt::FindDirectChildrenOnly);
        if (!control)
            continue;
        for (QDomElement child = widget.firstChildElement(QStringLiteral("widget")); !child.isNull();
             child = child.nextSiblingElement(QStringLiteral("widget")))
            inner.append(child);
        for (const QMetaProperty &property : PublishedProperties(control)) {
            if (!property.isEnumType())
                continue;
            const QMetaEnum enumeration = property.enumerator();
            QDomElement element = ui.createElement(QStringLiteral("property"));
            element.setAttribute(QStringLiteral("name"), QString::fromLatin1(property.name()));
            QDomElement value = ui.createElement(QStringLiteral("enum"));
            value.appendChild(ui.createTextNode(QStringLiteral("%1::%2").arg(
                QString::fromLatin1(enumeration.scope()),
                QString::fromLatin1(enumeration.valueToKey(property.read(control).toInt())))));
            element.appendChild(value);
            widget.appendChild(element);
        }
    }
    for (QDomElement &widget : inner)
        widget.parentNode().removeChild(widget);
}

// Run once with the era box off, which also turns the era years off, and once with it on, so
// that the era years are saved and read on their own too.
class DesignerFormTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override
    {
        m_previousHandler = TApplication::SetMessageBoxHandler([this](const QString &text, const QString &, int) {
            messages.append(text);
            return IDOK;
        });
        ASSERT_TRUE(designer.copied());
        ASSERT_EQ(builder.customWidgets().size(), 4);
        form.setObjectName(QStringLiteral("Form"));
        for (QDesignerCustomWidgetInterface *widget : builder.customWidgets()) {
            if (!widget->name().startsWith(QStringLiteral("kz::TkzDate")))
                continue; // the date edits' and the period's form
            QWidget *control = widget->createWidget(&form);
            control->setObjectName(widget->name().section(u':', -1));
        }
    }

    void TearDown() override
    {
        TApplication::SetMessageBoxHandler(m_previousHandler);
        EXPECT_EQ(messages, QStringList()) << "a property write in Designer ran the input check";
    }

    // Sets every published property of every control on the form to its changed value.
    void ChangeEveryProperty(bool eraBoxShown)
    {
        QWidget scratch;
        for (QWidget *control : FormControls(form)) {
            const auto widgets = builder.customWidgets();
            const auto widget = std::find_if(widgets.begin(), widgets.end(), [&](QDesignerCustomWidgetInterface *w) {
                return w->name() == QLatin1String(control->metaObject()->className());
            });
            const std::unique_ptr<QWidget> fresh((*widget)->createWidget(&scratch));
            for (const QMetaProperty &property : PublishedProperties(control)) {
                const QVariant changed = ChangedValue(control, property.name());
                ASSERT_TRUE(changed.isValid()) << "no changed value for " << property.name();
                if (eraBoxShown && std::string(property.name()) == "EditGengo")
                    continue;
                ASSERT_NE(property.read(fresh.get()), changed) << property.name() << "'s default";
                ASSERT_TRUE(property.write(control, changed)) << property.name();
            }
            for (const QMetaProperty &property : PublishedProperties(control)) {
                if (!(eraBoxShown && std::string(property.name()) == "EditGengo")) {
                    ASSERT_EQ(property.read(control), ChangedValue(control, property.name()))
                        << control->metaObject()->className() << "." << property.name();
                }
            }
        }
    }

    QByteArray Save()
    {
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        builder.save(&file, &form);
        QDomDocument ui;
        EXPECT_TRUE(ui.setContent(file.data()));
        WriteAsDesignerWrites(ui, form);
        return ui.toByteArray();
    }

    std::unique_ptr<QWidget> Load(const QByteArray &ui)
    {
        QBuffer file;
        file.setData(ui);
        file.open(QIODevice::ReadOnly);
        return std::unique_ptr<QWidget>(builder.load(&file));
    }

    DesignerSession designer;
    QFormBuilder &builder = designer.builder;
    QWidget form;
    QStringList messages;

private:
    TMessageBoxHandler m_previousHandler;
};

} // namespace

TEST_P(DesignerFormTest, EveryPublishedPropertySurvivesSaveAndReload)
{
    ChangeEveryProperty(GetParam());
    const QByteArray ui = Save();
    const std::unique_ptr<QWidget> loaded = Load(ui);
    ASSERT_NE(loaded, nullptr) << builder.errorString().toStdString();

    for (const char *name : {"TkzDateEdit", "TkzDateEditPicker", "TkzDatePeriodPicker"}) {
        const auto *saved = form.findChild<QWidget *>(QString::fromLatin1(name));
        const auto *read = loaded->findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(read, nullptr) << name << " is not on the form read back:\n" << ui.toStdString();
        ASSERT_EQ(read->metaObject(), saved->metaObject());
        for (const QMetaProperty &property : PublishedProperties(saved))
            EXPECT_EQ(property.read(read), property.read(saved)) << name << "." << property.name() << " in\n"
                                                                   << ui.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(EraBox, DesignerFormTest, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Shown" : "Hidden"; });

// A range set in Designer's property editor as dates, the way QDateEdit's is: the form holds
// it as the dates alone, not as day numbers, and a form read back has the range.
TEST_F(DesignerFormTest, ARangeSetAsDatesIsSavedAsDatesAndReadBack)
{
    const QDate first(2025, 4, 1), last(2026, 3, 31);
    for (QWidget *control : FormControls(form)) {
        for (const char *name : {"minimumDate", "maximumDate"}) {
            const QMetaProperty property = control->metaObject()->property(control->metaObject()->indexOfProperty(name));
            EXPECT_TRUE(property.isDesignable()) << name << " is not in the property editor";
            EXPECT_EQ(property.metaType(), QMetaType::fromType<QDate>()) << name;
        }
        control->setProperty("minimumDate", first);
        control->setProperty("maximumDate", last);
    }
    QDomDocument ui;
    ASSERT_TRUE(ui.setContent(Save()));
    // Only what was set in the editor, as Designer writes a form: the dates, not MinDate and MaxDate.
    const QDomNodeList properties = ui.elementsByTagName(QStringLiteral("property"));
    QList<QDomElement> numbers;
    QStringList dates;
    for (int i = 0; i < properties.size(); ++i) {
        const QDomElement property = properties.at(i).toElement();
        const QString name = property.attribute(QStringLiteral("name"));
        if (name == QStringLiteral("MinDate") || name == QStringLiteral("MaxDate"))
            numbers.append(property);
        if (name == QStringLiteral("minimumDate") || name == QStringLiteral("maximumDate")) {
            const QDomElement date = property.firstChildElement(QStringLiteral("date"));
            dates.append(QStringLiteral("%1 %2-%3-%4").arg(name, date.firstChildElement(QStringLiteral("year")).text(),
                                                         date.firstChildElement(QStringLiteral("month")).text(),
                                                         date.firstChildElement(QStringLiteral("day")).text()));
        }
    }
    for (QDomElement &number : numbers)
        number.parentNode().removeChild(number);
    dates.sort();
    const QString max = QStringLiteral("maximumDate 2026-3-31"), min = QStringLiteral("minimumDate 2025-4-1");
    EXPECT_EQ(dates, QStringList({max, max, max, min, min, min}));

    // Read back by Designer's form builder and by a program's QUiLoader, from the same plugin.
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(builder.pluginPaths().constFirst());
    QBuffer file;
    file.setData(ui.toByteArray());
    file.open(QIODevice::ReadOnly);
    const struct
    {
        const char *name;
        std::unique_ptr<QWidget> form;
    } readers[] = {{"QFormBuilder", Load(ui.toByteArray())}, {"QUiLoader", std::unique_ptr<QWidget>(loader.load(&file))}};
    for (const auto &reader : readers) {
        SCOPED_TRACE(reader.name);
        ASSERT_NE(reader.form, nullptr);
        for (const char *name : {"TkzDateEdit", "TkzDateEditPicker"}) {
            SCOPED_TRACE(name);
            const auto *read = reader.form->findChild<TkzDateEdit *>(QString::fromLatin1(name));
            ASSERT_NE(read, nullptr);
            EXPECT_EQ(read->minimumDate(), first);
            EXPECT_EQ(read->maximumDate(), last);
            EXPECT_EQ(read->MinDate(), EncodeDate(2025, 4, 1));
            EXPECT_EQ(read->MaxDate(), EncodeDate(2026, 3, 31));
        }
        const auto *period = reader.form->findChild<TkzDatePeriodPicker *>(QStringLiteral("TkzDatePeriodPicker"));
        ASSERT_NE(period, nullptr);
        for (const TkzDateEdit *end : {period->startEdit(), period->endEdit()}) {
            EXPECT_EQ(end->minimumDate(), first);
            EXPECT_EQ(end->maximumDate(), last);
        }
    }
}
