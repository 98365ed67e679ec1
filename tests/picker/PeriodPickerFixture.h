#pragma once

#include "kzMessageBoxRecorder.h"
#include "kzQStringPrinter.h"

#include <kzDateEdit/picker/kzDatePeriodPicker.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A shown, active window holding a period picker and, below it, a line edit the focus can
// leave it for; a recorder in place of message boxes.
class PeriodPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(700, 300);
        period = new kz::TkzDatePeriodPicker(window.get());
        period->move(20, 30);
        outside = new QLineEdit(window.get());
        outside->move(20, 200);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    kz::TkzDateEdit *start() const { return period->startEdit(); }
    kz::TkzDateEdit *end() const { return period->endEdit(); }

    // Types into a field as the user does, its text replaced.
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    MessageBoxRecorder recorder;
    std::vector<QString> &messages = recorder.messages;
    std::unique_ptr<QWidget> window;
    kz::TkzDatePeriodPicker *period = nullptr;
    QLineEdit *outside = nullptr;
};
