#pragma once

#include "kzQStringPrinter.h"

#include <kzDateEdit/picker/kzDateEditDelegate.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A shown, active table view whose items are edited by the delegate, with a recorder in
// place of message boxes. A test gives the view its model.
class DelegateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousHandler = kz::TApplication::SetMessageBoxHandler([this](const QString &text, const QString &caption, int) {
            messages.push_back(caption + QStringLiteral(": ") + text);
            return kz::IDOK;
        });
        view = std::make_unique<QTableView>();
        view->resize(700, 400);
        view->setItemDelegate(&delegate);
    }

    void TearDown() override
    {
        view.reset();
        kz::TApplication::SetMessageBoxHandler(m_previousHandler);
    }

    void show(QAbstractItemModel *model)
    {
        view->setModel(model);
        view->show();
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    }

    // Opens the editor of a cell as F2 does, with the focus in its first input.
    kz::TkzDateEditPicker *edit(int row, int column)
    {
        const QModelIndex index = view->model()->index(row, column);
        view->setCurrentIndex(index);
        view->edit(index);
        QApplication::processEvents();
        return editor();
    }

    // The open editor of the current cell, or null.
    kz::TkzDateEditPicker *editor() const
    {
        return qobject_cast<kz::TkzDateEditPicker *>(view->indexWidget(view->currentIndex()));
    }

    // Types into a field as a user does after a click on it: its text replaced.
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    static void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }

    kz::TkzDateEditDelegate delegate;
    std::unique_ptr<QTableView> view;
    std::vector<QString> messages;

private:
    kz::TMessageBoxHandler m_previousHandler;
};
