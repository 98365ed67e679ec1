/*
 * Declares the plugin class that owns the description of each control and lends them to Designer
 * through customWidgets().
 */
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include <memory>
#include <vector>

namespace kz {

class TkzDesignerWidget;

// The plugin Designer loads: the date edit and the picker.
class TkzDesignerCollection : public QObject, public QDesignerCustomWidgetCollectionInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit TkzDesignerCollection(QObject *parent = nullptr);
    ~TkzDesignerCollection() override;

    QList<QDesignerCustomWidgetInterface *> customWidgets() const override;

private:
    // Owns the descriptions; the pointers customWidgets() gives out are valid only while this
    // collection exists.
    std::vector<std::unique_ptr<TkzDesignerWidget>> FWidgets;
};

} // namespace kz
