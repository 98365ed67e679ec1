/*
 * Checks the built Designer plugin in the two roles it serves: loaded by a form loader at run
 * time, and initialized by Designer. The tests share the one static loader of the built plugin and
 * find their widget in it by class name. That copy has to stay uninitialized for the run-time
 * checks to hold, so the design-state checks go through a DesignerSession, which initializes a
 * copy of its own. The parameterized tests run once for each row of a table and compare what the
 * plugin creates with a control made directly in code, while the period picker and the company
 * calendar have tests of their own, which also read a form through QUiLoader.
 */
#include "DesignerPlugin.h"
#include "kzQStringPrinter.h"

#include <kzDateEdit/picker/kzCompanyCalendarEdit.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>
#include <kzDateEdit/picker/kzDatePeriodPicker.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QBuffer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMetaProperty>
#include <QToolButton>
#include <QUiLoader>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

using namespace kz;

namespace {

// One row of the parameterized tests: the class name as the plugin reports it, the header it must
// name, and a way to make the same control without the plugin for comparison.
struct ControlCase {
    const char *ClassName;
    const char *IncludeFile;
    // Returns a new control that the caller must own; the tests hold it in a unique_ptr even when
    // it has a parent.
    std::function<TkzDateEdit *(QWidget *)> MakeDirectly;
};

// GoogleTest's output names the case by its class rather than by the struct's bytes.
void PrintTo(const ControlCase &control, std::ostream *out)
{
    *out << control.ClassName;
}

// The class names must match the plugin's names exactly, namespace included, since they are the
// key by which SetUp finds the widget.
const ControlCase controls[] = {
    {"kz::TkzDateEdit", "<kzDateEdit/dateedit/kzDateEdit.h>", [](QWidget *p) { return new TkzDateEdit(p); }},
    {"kz::TkzDateEditPicker", "<kzDateEdit/picker/kzDateEditPicker.h>",
     [](QWidget *p) { return new TkzDateEditPicker(p); }},
};

// Finds a widget of the shared, uninitialized plugin by its full class name. Gives null both when
// the plugin did not load, as the list is then empty, and when no widget has the name, so callers
// assert on the result and print the loader's error.
QDesignerCustomWidgetInterface *PluginWidget(const QString &className)
{
    for (QDesignerCustomWidgetInterface *widget : DesignerPluginWidgets()) {
        if (widget->name() == className)
            return widget;
    }
    return nullptr;
}

// Every published property of the control, as Designer's property editor lists them.
void ExpectSameProperties(const QObject *actual, const QObject *expected)
{
    const QMetaObject *meta = expected->metaObject();
    // The same class is needed before the values are compared, because the indexes below are taken
    // from expected's meta-object. A failure here leaves only this helper, not the test that
    // called it.
    ASSERT_EQ(actual->metaObject(), meta);
    // Starts at the first property TkzDateEdit itself declares, leaving out those inherited from
    // its bases, such as geometry, which may differ between two controls with equal defaults. The
    // end is the count of the actual class, so a picker's additional properties are compared too.
    for (int i = TkzDateEdit::staticMetaObject.propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        EXPECT_EQ(property.read(actual), property.read(expected)) << property.name();
    }
}

class DesignerControlTest : public ::testing::TestWithParam<ControlCase>
{
protected:
    void SetUp() override
    {
        widget = PluginWidget(QString::fromLatin1(GetParam().ClassName));
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use widget without a null check.
        ASSERT_NE(widget, nullptr) << DesignerPluginLoader().errorString().toStdString();
    }

    QDesignerCustomWidgetInterface *widget = nullptr;
    // Parent for the controls under test. Those not held by a unique_ptr are deleted with it at
    // the end of each test.
    QWidget form;
};

} // namespace

TEST(DesignerPlugin, LoadsWithItsControlsInAGroupOfTheirOwn)
{
    ASSERT_TRUE(DesignerPluginLoader().load()) << DesignerPluginLoader().errorString().toStdString();
    const QList<QDesignerCustomWidgetInterface *> widgets = DesignerPluginWidgets();
    // Fatal, because the lines below index the list up to 3.
    ASSERT_EQ(widgets.size(), 4);
    EXPECT_EQ(widgets[0]->name(), QStringLiteral("kz::TkzDateEdit"));
    EXPECT_EQ(widgets[1]->name(), QStringLiteral("kz::TkzDateEditPicker"));
    EXPECT_EQ(widgets[2]->name(), QStringLiteral("kz::TkzDatePeriodPicker"));
    EXPECT_EQ(widgets[3]->name(), QStringLiteral("kz::TkzCompanyCalendarEdit"));
    for (QDesignerCustomWidgetInterface *widget : widgets) {
        EXPECT_EQ(widget->group(), QStringLiteral("Japanese Date Entry")) << widget->name().toStdString();
        EXPECT_FALSE(widget->isContainer()) << widget->name().toStdString();
        EXPECT_FALSE(widget->icon().isNull()) << widget->name().toStdString();
        EXPECT_FALSE(widget->toolTip().isEmpty()) << widget->name().toStdString();
        EXPECT_FALSE(widget->whatsThis().isEmpty()) << widget->name().toStdString();
    }
    EXPECT_NE(widgets[0]->toolTip(), widgets[1]->toolTip());
    EXPECT_NE(widgets[0]->whatsThis(), widgets[1]->whatsThis());
    // Compared as images, pixel by pixel: two separately built icons would differ as objects even
    // if they showed the same picture.
    EXPECT_NE(widgets[0]->icon().pixmap(32).toImage(), widgets[1]->icon().pixmap(32).toImage());
    // Visits each unordered pair once: i = 3 is compared with 0, 1 and 2, which makes six pairs
    // for the four widgets. The two indexes printed on failure tell which pair is alike.
    for (int i = 1; i < 4; ++i) {
        for (int j = 0; j < i; ++j) {
            EXPECT_NE(widgets[i]->icon().pixmap(32).toImage(), widgets[j]->icon().pixmap(32).toImage()) << i << j;
            EXPECT_NE(widgets[i]->whatsThis(), widgets[j]->whatsThis()) << i << j;
        }
    }
}

// The company calendar on a form, and read from a form with the properties Designer writes.
TEST(DesignerPlugin, CompanyCalendarOnAForm)
{
    QDesignerCustomWidgetInterface *widget = PluginWidget(QStringLiteral("kz::TkzCompanyCalendarEdit"));
    ASSERT_NE(widget, nullptr) << DesignerPluginLoader().errorString().toStdString();
    EXPECT_EQ(widget->includeFile(), QStringLiteral("<kzDateEdit/picker/kzCompanyCalendarEdit.h>"));
    QWidget form;
    // The form owns this control as its parent, so it is not deleted here.
    auto *created = qobject_cast<TkzCompanyCalendarEdit *>(widget->createWidget(&form));
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->parentWidget(), &form);
    EXPECT_TRUE(widget->domXml().contains(QStringLiteral("companyCalendarEdit")));

    QUiLoader loader;
    // Without the default paths the loader searches just the folder of the built plugin, so a copy
    // installed elsewhere cannot be picked up in its place.
    loader.clearPluginPaths();
    loader.addPluginPath(QFileInfo(QStringLiteral(KZ_DESIGNER_PLUGIN)).absolutePath());
    QByteArray ui = R"(<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
        <widget class="kz::TkzCompanyCalendarEdit" name="companyCalendarEdit">
         <property name="year"><number>2026</number></property>
         <property name="fiscalYearStartMonth"><number>1</number></property>
         <property name="columns"><number>4</number></property>
         <property name="readOnly"><bool>true</bool></property>
        </widget></widget></ui>)";
    // The buffer reads from ui without copying it, so ui must outlive the load.
    QBuffer buffer(&ui);
    // Loaded without a parent, so the test owns the whole form; the calendar found in it below is
    // deleted along with it.
    const std::unique_ptr<QWidget> loaded(loader.load(&buffer));
    ASSERT_NE(loaded, nullptr) << loader.errorString().toStdString();
    auto *calendar = loaded->findChild<TkzCompanyCalendarEdit *>(QStringLiteral("companyCalendarEdit"));
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->year(), 2026);
    EXPECT_EQ(calendar->fiscalYearStartMonth(), 1);
    EXPECT_EQ(calendar->columns(), 4);
    EXPECT_TRUE(calendar->isReadOnly());
    // With a fiscal year starting in month 1 the title is expected to name the plain year, 2026年,
    // which shows that the year and the start month read from the form both reached it.
    EXPECT_EQ(calendar->title(), QStringLiteral("2026年 会社カレンダー"));
}

// The period picker on a form, its ends in the design state in Designer, and read from a
// form at run time with the properties Designer writes.
TEST(DesignerPlugin, PeriodPickerOnAForm)
{
    QDesignerCustomWidgetInterface *widget = PluginWidget(QStringLiteral("kz::TkzDatePeriodPicker"));
    ASSERT_NE(widget, nullptr) << DesignerPluginLoader().errorString().toStdString();
    EXPECT_EQ(widget->includeFile(), QStringLiteral("<kzDateEdit/picker/kzDatePeriodPicker.h>"));
    EXPECT_TRUE(widget->domXml().contains(QStringLiteral("datePeriodPicker")));
    QWidget form;
    // Declared after form and so destroyed before it; a deleted child takes itself off its parent,
    // which prevents a second deletion.
    const std::unique_ptr<QWidget> runTime(widget->createWidget(&form));
    auto *period = qobject_cast<TkzDatePeriodPicker *>(runTime.get());
    ASSERT_NE(period, nullptr);
    EXPECT_EQ(period->parentWidget(), &form);
    EXPECT_FALSE(period->startEdit()->ComponentState().testFlag(csDesigning));

    DesignerSession designer;
    ASSERT_TRUE(designer.copied());
    for (QDesignerCustomWidgetInterface *candidate : designer.builder.customWidgets()) {
        // The session's widgets are different objects from those of the built plugin, so the name
        // is what links the two.
        if (candidate->name() != widget->name())
            continue;
        const std::unique_ptr<QWidget> designed(candidate->createWidget(&form));
        auto *inDesigner = qobject_cast<TkzDatePeriodPicker *>(designed.get());
        ASSERT_NE(inDesigner, nullptr);
        EXPECT_TRUE(inDesigner->startEdit()->ComponentState().testFlag(csDesigning));
        EXPECT_TRUE(inDesigner->endEdit()->ComponentState().testFlag(csDesigning));
    }

    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QFileInfo(QStringLiteral(KZ_DESIGNER_PLUGIN)).absolutePath());
    QByteArray ui = R"(<ui version="4.0"><class>Form</class><widget class="QWidget" name="Form">
        <widget class="kz::TkzDatePeriodPicker" name="datePeriodPicker">
         <property name="EditStyle"><enum>kz::desYearMonth</enum></property>
         <property name="maximumSpan"><number>31</number></property>
         <property name="CanEmptyEnd"><bool>true</bool></property>
        </widget></widget></ui>)";
    QBuffer buffer(&ui);
    const std::unique_ptr<QWidget> loaded(loader.load(&buffer));
    ASSERT_NE(loaded, nullptr) << loader.errorString().toStdString();
    auto *read = loaded->findChild<TkzDatePeriodPicker *>(QStringLiteral("datePeriodPicker"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->EditStyle(), desYearMonth);
    // The style is written once, on the period picker; reading it from the end field shows that it
    // is passed on to the inner editors.
    EXPECT_EQ(read->endEdit()->EditStyle(), desYearMonth);
    EXPECT_EQ(read->maximumSpan(), 31);
    EXPECT_TRUE(read->CanEmptyEnd());
}

TEST_P(DesignerControlTest, NamesTheInstalledHeader)
{
    EXPECT_EQ(widget->includeFile(), QString::fromLatin1(GetParam().IncludeFile));
}

// On a form: a child of it at once, with its fields and the defaults a control made in code has.
TEST_P(DesignerControlTest, CreatesAControlWithItsFieldsOnTheForm)
{
    QWidget *created = widget->createWidget(&form);
    auto *control = qobject_cast<TkzDateEdit *>(created);
    ASSERT_NE(control, nullptr);
    // The cast above also accepts a derived class, so the exact name is needed to tell a plain
    // TkzDateEdit from a picker.
    EXPECT_EQ(QString::fromLatin1(control->metaObject()->className()), widget->name());
    EXPECT_EQ(control->parentWidget(), &form);
    ASSERT_NE(control->YearEdit(), nullptr);
    EXPECT_EQ(control->YearEdit()->parentWidget(), control);
    ASSERT_NE(control->GengoCombo(), nullptr);
    if (qobject_cast<TkzDateEditPicker *>(control)) {
        EXPECT_NE(form.findChild<QToolButton *>(QStringLiteral("calendarButton")), nullptr);
    }

    // Made on the same form as the plugin's control, so that a difference in properties cannot
    // come from a difference in parent.
    const std::unique_ptr<TkzDateEdit> direct(GetParam().MakeDirectly(&form));
    ExpectSameProperties(control, direct.get());
}

// Designer reads the default property values from a control it makes without a parent.
TEST_P(DesignerControlTest, WithoutAParentCreatesAControlWithTheSameDefaults)
{
    // With no parent to delete it, the control has to be held here.
    const std::unique_ptr<QWidget> created(widget->createWidget(nullptr));
    auto *control = qobject_cast<TkzDateEdit *>(created.get());
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget(), nullptr);
    EXPECT_NE(control->YearEdit(), nullptr);

    // This one does have a parent, so equal values also show that the defaults do not depend on
    // having one.
    const std::unique_ptr<TkzDateEdit> direct(GetParam().MakeDirectly(&form));
    ExpectSameProperties(control, direct.get());
}

// A form loader at run time gets controls as code makes them.
TEST_P(DesignerControlTest, UninitializedCreatesControlsForRunTime)
{
    // Holds whatever the order of the tests, as long as none of them initializes the widgets of
    // the shared loader.
    ASSERT_FALSE(widget->isInitialized());
    const std::unique_ptr<QWidget> created(widget->createWidget(&form));
    EXPECT_FALSE(qobject_cast<TkzDateEdit *>(created.get())->ComponentState().testFlag(csDesigning));
}

// In Designer a property write never runs the input check: on an empty control that may not
// be empty, turning off the era years shows no message box and throws nothing.
TEST_P(DesignerControlTest, InitializedByDesignerCreatesControlsInTheDesignState)
{
    DesignerSession designer;
    ASSERT_TRUE(designer.copied());
    QDesignerCustomWidgetInterface *designerWidget = nullptr;
    for (QDesignerCustomWidgetInterface *candidate : designer.builder.customWidgets()) {
        if (candidate->name() == widget->name())
            designerWidget = candidate;
    }
    ASSERT_NE(designerWidget, nullptr);
    EXPECT_TRUE(designerWidget->isInitialized());
    // Initializing the session's copy must leave the built plugin's widget as it was, since the
    // run-time tests rely on that.
    EXPECT_FALSE(widget->isInitialized());

    // Both ways of creating a control are tried. The cast gives the list a single element type,
    // which a bare nullptr would prevent.
    for (QWidget *parent : {&form, static_cast<QWidget *>(nullptr)}) {
        const std::unique_ptr<QWidget> created(designerWidget->createWidget(parent));
        auto *control = qobject_cast<TkzDateEdit *>(created.get());
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->ComponentState().testFlag(csDesigning));

        int messages = 0;
        // The handler is global and captures the local counter by reference, so it has to be put
        // back before this pass ends. The checks up to that point are non-fatal for this reason: a
        // fatal one would return with the handler still installed.
        const auto previous = TApplication::SetMessageBoxHandler([&](const QString &, const QString &, int) {
            ++messages;
            return IDOK;
        });
        control->setCanEmpty(false);
        EXPECT_NO_THROW(control->setGengo(false));
        TApplication::SetMessageBoxHandler(previous);
        EXPECT_EQ(messages, 0);
        EXPECT_FALSE(control->Gengo());
    }
}

// What the widget box drops on a form: one widget of the plugin's class with an object name.
TEST_P(DesignerControlTest, DomXmlParsesAndNamesTheClass)
{
    QXmlStreamReader xml(widget->domXml());
    ASSERT_TRUE(xml.readNextStartElement()) << xml.errorString().toStdString();
    EXPECT_EQ(xml.name(), QStringLiteral("ui"));
    int widgets = 0;
    // Goes through the direct children of the ui element and stops at its end tag or at an error.
    while (xml.readNextStartElement()) {
        if (xml.name() == QStringLiteral("widget")) {
            ++widgets;
            EXPECT_EQ(xml.attributes().value(QStringLiteral("class")).toString(), widget->name());
            EXPECT_FALSE(xml.attributes().value(QStringLiteral("name")).isEmpty());
        }
        // Passes over the rest of the child, so that the next read finds its sibling. Without it
        // the loop would descend into the widget's own elements and end at the widget's end tag.
        xml.skipCurrentElement();
    }
    // The loop also ends on malformed XML, so only this check tells a complete document from a
    // broken one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(widgets, 1);
}

// Test names may hold only letters, digits and underscores, so the part after the last colon is
// used: "kz::TkzDateEditPicker" becomes "TkzDateEditPicker".
INSTANTIATE_TEST_SUITE_P(Controls, DesignerControlTest, ::testing::ValuesIn(controls),
                         [](const auto &info) { return QString::fromLatin1(info.param.ClassName).section(u':', -1).toStdString(); });
