#pragma once

#include <QDesignerFormEditorInterface>
#include <QFile>
#include <QFileInfo>
#include <QFormBuilder>
#include <QList>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

// The built Designer plugin, loaded once as a form loader at run time loads it: never
// initialized.
inline QPluginLoader &DesignerPluginLoader()
{
    static QPluginLoader loader(QStringLiteral(KZ_DESIGNER_PLUGIN));
    return loader;
}

inline QList<QDesignerCustomWidgetInterface *> DesignerPluginWidgets()
{
    auto *collection = qobject_cast<QDesignerCustomWidgetCollectionInterface *>(DesignerPluginLoader().instance());
    return collection ? collection->customWidgets() : QList<QDesignerCustomWidgetInterface *>();
}

// Designer's side: a copy of the plugin of its own, found in its folder by a form builder and
// initialized as Designer initializes it, so that the built plugin stays uninitialized.
class DesignerSession
{
public:
    DesignerSession()
    {
        const QFileInfo plugin(QStringLiteral(KZ_DESIGNER_PLUGIN));
        m_copied = m_folder.isValid() && QFile::copy(plugin.filePath(), m_folder.filePath(plugin.fileName()));
        builder.setPluginPath({m_folder.path()});
        for (QDesignerCustomWidgetInterface *widget : builder.customWidgets())
            widget->initialize(&m_core);
    }

    bool copied() const { return m_copied; }

private:
    QTemporaryDir m_folder;
    bool m_copied = false;
    QDesignerFormEditorInterface m_core;

public:
    QFormBuilder builder;
};
