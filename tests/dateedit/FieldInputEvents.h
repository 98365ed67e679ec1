#pragma once

#include <QApplication>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>

#include <gtest/gtest.h>

#include <algorithm>

// What a drop on a field did with it.
struct DropOutcome
{
    bool accepted;
    Qt::DropAction action;
};

// Drags text onto the middle of a field and drops it there, offered with these actions.
inline DropOutcome dropText(QLineEdit *field, const QString &text,
                            Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction)
{
    QMimeData data;
    data.setText(text);
    const QPoint at = field->rect().center();
    QDragEnterEvent enter(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDropEvent dropped(at, actions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &dropped);
    return {dropped.isAccepted(), dropped.dropAction()};
}

// Opens the field's context menu and chooses its Paste.
inline void pasteFromContextMenu(QLineEdit *field)
{
    const QPoint at = field->rect().center();
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &request);
    auto *menu = field->findChild<QMenu *>();
    ASSERT_TRUE(menu);
    const QList<QAction *> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(),
                                    [](const QAction *action) { return action->text().startsWith(u"&Paste"); });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    delete menu;
}
