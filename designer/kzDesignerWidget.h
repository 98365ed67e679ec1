#pragma once

#include <QIcon>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace kz {

class TkzDateEdit;

// What Designer shows of one control and how it makes one.
struct TkzDesignerWidgetInfo {
    QString ClassName;
    QString ObjectName; // the name Designer gives the first one on a form
    QString IncludeFile;
    QString ToolTip;
    QString WhatsThis;
    QIcon Icon;
    QWidget *(*Create)(QWidget *parent);
};

// One control in Designer's widget box, in the group of this library's controls. Designer
// initializes it; from then on the controls it makes are in the design state, in which
// property writes never run the input check. Form loaders at run time (QUiLoader) do not
// initialize it and get controls as code makes them.
class TkzDesignerWidget : public QDesignerCustomWidgetInterface
{
public:
    explicit TkzDesignerWidget(TkzDesignerWidgetInfo Info);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface *core) override;
    QWidget *createWidget(QWidget *parent) override;
    QString domXml() const override;

private:
    TkzDesignerWidgetInfo FInfo;
    bool FInitialized = false;
};

} // namespace kz
