// The published properties as Qt Designer, uic and property browsers reach them: through
// the meta-object, by name, with their Qt types and writers.
#include "DateEditFixture.h"

#include <QMetaEnum>
#include <QMetaProperty>

using namespace kz;

using DateEditQtPropertyTest = DateEditTest;

// Property browsers and Qt Designer reach the published properties through the meta-object.
TEST_F(DateEditQtPropertyTest, PublishedPropertiesAreQtProperties)
{
    EXPECT_TRUE(edit->setProperty("EditStyle", QVariant::fromValue(desHourMinute)));
    EXPECT_EQ(edit->EditStyle(), desHourMinute);
    EXPECT_TRUE(edit->setProperty("SpaceWidth", -4));
    EXPECT_EQ(edit->SpaceWidth(), -4);
    EXPECT_EQ(edit->property("DialogCaption").toString(), u"日付時刻入力");
    EXPECT_EQ(edit->property("Yeardigit").value<TkzYeardigitSet>(), yddigit4);
    // A property browser offers every layout by its name, and a form file stores that name;
    // written by it, the layout is the control's.
    const QMetaEnum styles = QMetaEnum::fromType<TkzDateEditStyle>();
    for (int s = desYearMonthDayHMS; s <= desHour; ++s) {
        const char *name = styles.valueToKey(s);
        ASSERT_NE(name, nullptr) << s;
        EXPECT_TRUE(edit->setProperty("EditStyle", QString::fromLatin1(name))) << name;
        EXPECT_EQ(edit->EditStyle(), s) << name;
    }
    EXPECT_TRUE(QMetaEnum::fromType<TkzDateEditErrors>().isFlag());
}

// Every published property is written through its Qt-named writer, as uic and Qt Designer
// write it; the colours are QColor, and the value is the USER property.
TEST_F(DateEditQtPropertyTest, PublishedPropertiesHaveQtWritersAndTypes)
{
    edit = new TkzDateEdit(window.get()); // a child with its fields at once
    ASSERT_EQ(edit->parentWidget(), window.get());
    ASSERT_NE(edit->YearEdit(), nullptr);
    EXPECT_EQ(edit->EditStyle(), desYearMonthDay);

    // Each property takes another value through its writer and reads it back.
    const QMetaObject *meta = edit->metaObject();
    for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        SCOPED_TRACE(property.name());
        const QVariant current = property.read(edit);
        QVariant other;
        if (property.isEnumType())
            other = property.enumerator().value(property.enumerator().value(0) == current.toInt() ? 1 : 0);
        else if (property.metaType() == QMetaType::fromType<bool>())
            other = !current.toBool();
        else if (property.metaType() == QMetaType::fromType<int>())
            other = current.toInt() + 3;
        else if (property.metaType() == QMetaType::fromType<double>()) // a TDateTime
            other = EncodeDate(2002, 3, 4);
        else if (property.metaType() == QMetaType::fromType<QString>())
            other = current.toString() + QStringLiteral("・");
        else if (property.metaType() == QMetaType::fromType<QColor>())
            other = QColor(0x12, 0x34, 0x56);
        else if (property.metaType() == QMetaType::fromType<QDateTime>() ||
                 property.metaType() == QMetaType::fromType<QVariant>()) // the layout has both parts
            other = QDateTime(QDate(2002, 3, 4), QTime(5, 6, 7));
        else if (property.metaType() == QMetaType::fromType<QDate>())
            other = QDate(2002, 3, 4);
        else if (property.metaType() == QMetaType::fromType<QTime>())
            other = QTime(5, 6, 7);
        ASSERT_TRUE(other.isValid()) << property.typeName();
        if (property.isEnumType())
            other.convert(property.metaType());
        edit->setDateTime(QDateTime(QDate(2001, 2, 3), QTime(10, 20, 30))); // so that a Gengo write's check passes
        EXPECT_TRUE(property.write(edit, other));
        if (QByteArray(property.name()) != "Gengo") { // follows EditGengo, which this loop turned off
            EXPECT_EQ(property.read(edit), other);
        }
    }
    EXPECT_EQ(meta->property(meta->indexOfProperty("Color")).metaType(), QMetaType::fromType<QColor>());
    EXPECT_EQ(QByteArray(meta->userProperty().name()), "value");
    for (const char *name : {"dateTime", "date", "time", "value"}) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        EXPECT_TRUE(property.hasNotifySignal()) << name;
        EXPECT_FALSE(property.isDesignable()) << name; // a value is no part of a form's design
    }

    EXPECT_TRUE(edit->setProperty("Color", QColor(Qt::yellow)));
    EXPECT_EQ(edit->color(), QColor(Qt::yellow));
    EXPECT_TRUE(edit->setProperty("EditStyle", QVariant::fromValue(desYearMonth)));
    EXPECT_EQ(edit->EditStyle(), desYearMonth);
    edit->clearMinimumDate(); // the loop left a range of one day in 2002
    edit->clearMaximumDate();
    EXPECT_TRUE(edit->setProperty("dateTime", QDateTime(QDate(2024, 5, 1), QTime(0, 0))));
    EXPECT_EQ(edit->MonthEdit()->text(), u"5");
}

// uic writes the properties in their order: CanEmpty off before Gengo off on an empty
// control must neither show a message nor throw, and a valid value is shown the new way.
TEST_F(DateEditQtPropertyTest, TheQtGengoWriterNeverReports)
{
    edit->setCanEmpty(false);
    messages.clear();
    EXPECT_NO_THROW(edit->setGengo(false));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(edit->Gengo());

    edit->setGengo(true);
    edit->SetDateTime(EncodeDate(2024, 5, 3));
    EXPECT_EQ(edit->YearEdit()->text(), u"6");
    edit->setGengo(false);
    EXPECT_EQ(edit->YearEdit()->text(), u"2024");
    EXPECT_EQ(edit->GengoCombo()->currentText(), u"西暦");
    EXPECT_TRUE(messages.empty());
}
