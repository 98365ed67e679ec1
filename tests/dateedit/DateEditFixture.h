#pragma once

#include "kzQStringPrinter.h"

#include <kzDateEdit/dateedit/kzDateEdit.h>
#include <kzDateEdit/platform/kzAbort.h>
#include <kzDateEdit/platform/kzApplication.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// A shown window with a date edit and a button, and a recorder in place of message boxes.
class DateEditTest : public ::testing::Test
{
protected:
    struct Message
    {
        QString text, caption;
        int flags;
    };

    void SetUp() override
    {
        m_previousHandler = kz::TApplication::SetMessageBoxHandler(
            [this](const QString &text, const QString &caption, int flags) {
                messages.push_back({text, caption, flags});
                return kz::IDOK;
            });
        window = std::make_unique<QWidget>();
        button = new QPushButton(QStringLiteral("OK"), window.get());
        edit = new kz::TkzDateEdit(window.get());
        edit->SetParent(window.get());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    void TearDown() override { kz::TApplication::SetMessageBoxHandler(m_previousHandler); }

    // The six numeric fields in screen order: year, month, day, hour, minute, second.
    std::array<QLineEdit *, 6> fields() const
    {
        return {edit->YearEdit(), edit->MonthEdit(), edit->DayEdit(), edit->HourEdit(), edit->MinuteEdit(),
                edit->SecondEdit()};
    }

    // Types into the fields in screen order; a null text, or one left out, leaves the field
    // as it is.
    void setFields(const std::array<const char16_t *, 6> &texts)
    {
        const std::array<QLineEdit *, 6> inputs = fields();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i])
                inputs[i]->setText(QString::fromUtf16(texts[i]));
        }
    }

    // Lets queued events arrive, such as the Tab that Enter posts.
    static void settle()
    {
        QApplication::processEvents();
        QApplication::processEvents();
    }

    static QWidget *focused() { return QApplication::focusWidget(); }

    void chooseEra(const QString &name) { edit->GengoCombo()->setCurrentIndex(edit->GengoCombo()->findText(name)); }

    // Runs an operation that must end in an input error, with the focus moved away first so
    // that the error's focus target shows.
    void expectInputError(const std::function<void()> &operation, kz::TkzDateEditErrors kinds,
                          const QString &message, QWidget *focus)
    {
        button->setFocus();
        messages.clear();
        EXPECT_THROW(operation(), kz::EAbort);
        EXPECT_EQ(edit->ErrorKinds(), kinds);
        if (message.isEmpty()) {
            EXPECT_TRUE(messages.empty());
        } else {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, message);
            EXPECT_EQ(messages[0].caption, edit->DialogCaption());
            EXPECT_EQ(messages[0].flags, kz::MB_OK | kz::MB_ICONINFORMATION);
        }
        EXPECT_EQ(window->focusWidget(), focus)
            << (window->focusWidget() ? window->focusWidget()->objectName().toStdString() : "none");
    }

    static kz::TDateTime at(quint16 y, quint16 m, quint16 d, quint16 h = 0, quint16 n = 0, quint16 s = 0)
    {
        return kz::EncodeDate(y, m, d) + kz::EncodeTime(h, n, s, 0);
    }

    std::unique_ptr<QWidget> window;
    QPushButton *button = nullptr;
    kz::TkzDateEdit *edit = nullptr;
    std::vector<Message> messages;

private:
    kz::TMessageBoxHandler m_previousHandler;
};
