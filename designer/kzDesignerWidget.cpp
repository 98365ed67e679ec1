#include "kzDesignerWidget.h"

#include <kzDateEdit/dateedit/kzDateEdit.h>

#include <QWidget>
#include <QXmlStreamWriter>

#include <utility>

namespace kz {

TkzDesignerWidget::TkzDesignerWidget(TkzDesignerWidgetInfo Info)
    : FInfo(std::move(Info))
{
}

QString TkzDesignerWidget::name() const
{
    return FInfo.ClassName;
}

QString TkzDesignerWidget::group() const
{
    return QStringLiteral("Japanese Date Entry");
}

QString TkzDesignerWidget::toolTip() const
{
    return FInfo.ToolTip;
}

QString TkzDesignerWidget::whatsThis() const
{
    return FInfo.WhatsThis;
}

QString TkzDesignerWidget::includeFile() const
{
    return FInfo.IncludeFile;
}

QIcon TkzDesignerWidget::icon() const
{
    return FInfo.Icon;
}

bool TkzDesignerWidget::isContainer() const
{
    return false;
}

bool TkzDesignerWidget::isInitialized() const
{
    return FInitialized;
}

void TkzDesignerWidget::initialize(QDesignerFormEditorInterface *)
{
    FInitialized = true;
}

// Designer also makes each control without a parent, to read its default property values;
// made as a Qt widget, such a control has them too. A control made of date edits (a period's
// two ends) has them in the design state with it.
QWidget *TkzDesignerWidget::createWidget(QWidget *parent)
{
    QWidget *control = FInfo.Create(parent);
    if (!FInitialized)
        return control;
    QList<TkzDateEdit *> edits = control->findChildren<TkzDateEdit *>();
    if (auto *edit = qobject_cast<TkzDateEdit *>(control))
        edits.append(edit);
    for (TkzDateEdit *edit : edits)
        edit->SetComponentState(edit->ComponentState() | csDesigning);
    return control;
}

// The control as the widget box drops it on a form: its class and first object name; the
// size is the control's own.
QString TkzDesignerWidget::domXml() const
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement(QStringLiteral("ui"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("c++"));
    writer.writeEmptyElement(QStringLiteral("widget"));
    writer.writeAttribute(QStringLiteral("class"), FInfo.ClassName);
    writer.writeAttribute(QStringLiteral("name"), FInfo.ObjectName);
    writer.writeEndElement();
    return xml;
}

} // namespace kz
