/*
 * Sets up a window with a picker for the tests that derive from it, and gives them helpers to open
 * the pop-up and look up its parts. The parts are searched for by object name or type on each
 * call, so they are found only once the pop-up is built. Message boxes and close-ups are collected
 * in vectors that a test reads after acting.
 */
#pragma once

#include "kzMessageBoxRecorder.h"
#include "kzQStringPrinter.h"

#include <kzDateEdit/picker/kzDateEditCalendar.h>
#include <kzDateEdit/picker/kzDateEditPicker.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// A shown, active window holding a picker, with a recorder in place of message boxes and of
// the close-up event.
class PickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = std::make_unique<QWidget>();
        window->resize(400, 300);
        picker = new kz::TkzDateEditPicker(static_cast<QObject *>(window.get())); // owner, then parent
        picker->SetParent(window.get());
        picker->move(20, 30);
        picker->OnCloseUpCalendar = [this](QObject *sender) { closeUps.push_back(sender); };
        window->show();
        activate(window.get());
        button = picker->CalendarButton(); // made now: nothing has touched the picker yet
        ASSERT_NE(button, nullptr);
    }

    // The assertion returns from this function only, so a caller carries on after a failure.
    static void activate(QWidget *w)
    {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    }

    void press(Qt::MouseButton which = Qt::LeftButton)
    {
        QTest::mousePress(button, which);
        QTest::mouseRelease(button, which);
        QApplication::processEvents();
    }

    // Opens the pop-up on a date.
    void openOn(kz::TDateTime date)
    {
        // The date goes in first, so the pop-up opens on it. The press also closes an open pop-up,
        // so call this with the pop-up closed.
        picker->SetDateTime(date);
        press();
        ASSERT_TRUE(popup() && popup()->isVisible());
    }

    QWidget *popup() const { return picker->findChild<QWidget *>(QStringLiteral("calendarForm")); }
    kz::TkzDateEditCalendar *grid() const { return picker->findChild<kz::TkzDateEditCalendar *>(); }
    QToolButton *navButton(const char *name) const { return picker->findChild<QToolButton *>(QLatin1String(name)); }
    QString caption() const { return picker->findChild<QLabel *>(QStringLiteral("monthCaption"))->text(); }

    std::unique_ptr<QWidget> window;
    kz::TkzDateEditPicker *picker = nullptr;
    QToolButton *button = nullptr;
    // Must stay above `messages`, which binds to its member.
    MessageBoxRecorder recorder;
    std::vector<QString> &messages = recorder.messages;
    std::vector<QObject *> closeUps;
};
