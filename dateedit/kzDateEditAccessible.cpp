#include "kzDateEditAccessible_p.h"

#include "kzDateEdit.h"
#include "kzDateEditCombo_p.h"
#include "kzDateEditLabel.h"
#include "kzDateEditLineEdit_p.h"
#include "kzDateEdit_p.h"

#include <QAbstractItemView>

#include <kzDateEdit/calendar/kzEraList.h>
#include <kzDateEdit/calendar/kzFormatDateTime.h>
#include <kzDateEdit/calendar/kzQDateTime.h>

#include <QLabel>
#include <QRegularExpression>

namespace kz {

namespace {

// What a screen reader calls an input after the control's name: the caption the field shows,
// or its usual one when that is blank; the boxes have none, so they have a name of their own.
QString spokenCaption(const TkzDateEditField &field)
{
    if (field.Id() == fiGengo)
        return QStringLiteral("元号");
    if (field.Id() == fiAmpm)
        return QStringLiteral("午前午後");
    const QString caption = field.Caption.trimmed();
    return caption.isEmpty() ? QString::fromUtf16(field.Kind().caption) : caption;
}

} // namespace

TkzDateEditAccessible::TkzDateEditAccessible(TkzDateEdit *dateEdit)
    : QAccessibleWidget(dateEdit, QAccessible::Grouping)
{
}

TkzDateEdit *TkzDateEditAccessible::dateEdit() const
{
    return static_cast<TkzDateEdit *>(widget());
}

QString TkzDateEditAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
        return writtenValue();
    const QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty())
        return TkzDateEditPrivate::get(dateEdit())->SpokenName();
    return text;
}

// The inputs the layout shows, then every other shown child widget but the captions' (the
// calendar button of a picker made as a Qt widget).
QWidgetList TkzDateEditAccessible::shownChildren() const
{
    QWidgetList shown, captions;
    TkzDateEditPrivate::get(dateEdit())->MakeReal(); // an assistive technology sees the inputs' widgets
    for (const TkzDateEditField &field : TkzDateEditPrivate::get(dateEdit())->Fields) {
        if (field.IsShown())
            shown.append(field.ExistingWidget());
        captions.append(field.ExistingLabel());
    }
    for (QObject *object : dateEdit()->children()) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (widget && !widget->isWindow() && !widget->isHidden() && !shown.contains(widget) && !captions.contains(widget))
            shown.append(widget);
    }
    return shown;
}

int TkzDateEditAccessible::childCount() const
{
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface *TkzDateEditAccessible::child(int index) const
{
    const QWidgetList children = shownChildren();
    return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
}

int TkzDateEditAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child ? static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
}

// The value the fields show, as far as the layout shows it: "令和6年5月3日 午後2時5分9秒",
// with ShowWeekday "令和6年5月3日 金曜日 午後2時5分9秒".
// Era years as the display writes them when Gengo is on and the locale has eras; nothing
// while the fields hold no valid value.
QString TkzDateEditAccessible::writtenValue() const
{
    const TkzDateEditPrivate &d = *TkzDateEditPrivate::get(dateEdit());
    const std::optional<TDateTime> shown = d.QtValue();
    if (!shown)
        return {};
    const TDateTime value = *shown;
    QStringList parts;
    if (d.Fields[fiYear].IsShown()) {
        QString written = d.FGengo ? EraYearText(value, d.FGannen) : FormatDateTime(QStringLiteral("YYYY年"), value);
        if (d.Fields[fiMonth].IsShown())
            written += FormatDateTime(QStringLiteral("M月"), value);
        if (d.Fields[fiDay].IsShown())
            written += FormatDateTime(QStringLiteral("D日"), value);
        parts.append(written);
        if (d.FShowWeekday && d.Fields[fiDay].IsShown())
            parts.append(FormatDateTime(QStringLiteral("aaaa"), value)); // the weekday caption, in full
    }
    if (d.Fields[fiHour].IsShown()) {
        const QTime time = ToQTime(value);
        QString written = d.FEditAmpm ? (time.hour() < 12 ? QStringLiteral("午前%1時") : QStringLiteral("午後%1時")).arg(time.hour() % 12)
                                      : QStringLiteral("%1時").arg(time.hour());
        if (d.Fields[fiMinute].IsShown())
            written += QStringLiteral("%1分").arg(time.minute());
        if (d.Fields[fiSecond].IsShown())
            written += QStringLiteral("%1秒").arg(time.second());
        parts.append(written);
    }
    return parts.join(u' ');
}

TkzDateEditComboAccessible::TkzDateEditComboAccessible(QComboBox *combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox)
{
}

QComboBox *TkzDateEditComboAccessible::combo() const
{
    return static_cast<QComboBox *>(widget());
}

QString TkzDateEditComboAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return TkzDateEditAccessible::inputName(combo());
    return t == QAccessible::Value ? static_cast<const TkzDateEditCombo *>(combo())->ShownText() : QAccessibleWidget::text(t);
}

int TkzDateEditComboAccessible::childCount() const
{
    return static_cast<const TkzDateEditCombo *>(combo())->ListPrepared() ? 1 : 0;
}

QAccessibleInterface *TkzDateEditComboAccessible::child(int index) const
{
    return index == 0 && childCount() == 1 ? QAccessible::queryAccessibleInterface(combo()->view()) : nullptr;
}

int TkzDateEditComboAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return childCount() == 1 && child && child->object() == combo()->view() ? 0 : -1;
}

QStringList TkzDateEditComboAccessible::actionNames() const
{
    return QAccessibleWidget::actionNames() << showMenuAction();
}

void TkzDateEditComboAccessible::doAction(const QString &actionName)
{
    if (actionName == showMenuAction())
        combo()->showPopup();
    else
        QAccessibleWidget::doAction(actionName);
}

// Read-only with its date edit, as a read-only line edit is.
QAccessible::State TkzDateEditComboAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = static_cast<const TkzDateEdit *>(combo()->parentWidget())->ReadOnly();
    return state;
}

QAccessibleInterface *dateEditAccessibleFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("kz::TkzDateEdit"))
        return new TkzDateEditAccessible(static_cast<TkzDateEdit *>(object));
    if (auto *combo = dynamic_cast<TkzDateEditCombo *>(object); combo && className == QLatin1String("QComboBox"))
        return new TkzDateEditComboAccessible(combo);
    if (auto *field = dynamic_cast<TkzDateEditLineEdit *>(object); field && className == QLatin1String("QLineEdit"))
        return new TkzDateEditFieldAccessible(field);
    return nullptr;
}

QString AccessibleControlName(const QWidget *control)
{
    if (!control->accessibleName().isEmpty() || !control->parentWidget())
        return control->accessibleName();
    for (const QLabel *label : control->parentWidget()->findChildren<QLabel *>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == control)
            return label->text().replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    }
    return {};
}

QString TkzDateEdit::SpokenName() const
{
    return AccessibleControlName(this);
}

// An input's name: the one the host gave it, or else the control's name and the input's
// caption ("生年月日 年"), worked out when asked, so that it follows the control's name, its
// label and its captions.
QString TkzDateEditAccessible::inputName(const QWidget *input)
{
    if (!input->accessibleName().isEmpty())
        return input->accessibleName();
    const auto *dateEdit = static_cast<const TkzDateEdit *>(input->parentWidget());
    for (const TkzDateEditField &field : TkzDateEditPrivate::get(dateEdit)->Fields) {
        if (field.ExistingWidget() == input) {
            const QString control = TkzDateEditPrivate::get(dateEdit)->SpokenName();
            return control.isEmpty() ? spokenCaption(field) : control + u' ' + spokenCaption(field);
        }
    }
    return {};
}

// A caption change renames its input for a screen reader that shows the name.
void TkzDateEditPrivate::NotifyInputName(const TkzDateEditField &Field)
{
    if (QWidget *input = Field.ExistingWidget(); input && QAccessible::isActive()) {
        QAccessibleEvent event(input, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// The description, the value written out, follows every change of a field.
void TkzDateEditPrivate::NotifyDescription()
{
    QAccessibleEvent event(q, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace kz
