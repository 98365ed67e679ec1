#pragma once

#include "kzQStringPrinter.h"

#include <kzDateEdit/picker/kzDatePeriodPicker.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A shown, active window holding a period picker, with a recorder in place of message boxes.
class PeriodPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_previousHandler = kz::TApplication::SetMessageBoxHandler([this](const QString &text, const QString &, int) {
            messages.push_back(text);
            return kz::IDOK;
        });
        window = std::make_unique<QWidget>();
        window->resize(700, 300);
        period = new kz::TkzDatePeriodPicker(window.get());
        period->move(20, 30);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override { kz::TApplication::SetMessageBoxHandler(m_previousHandler); }

    kz::TkzDateEdit *start() const { return period->startEdit(); }
    kz::TkzDateEdit *end() const { return period->endEdit(); }

    // Types into a field as the user does, its text replaced.
    static void type(QLineEdit *field, const QString &text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    std::unique_ptr<QWidget> window;
    kz::TkzDatePeriodPicker *period = nullptr;
    std::vector<QString> messages;

private:
    kz::TMessageBoxHandler m_previousHandler;
};
