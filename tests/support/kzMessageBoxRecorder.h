#pragma once

#include <kzDateEdit/platform/kzApplication.h>

#include <QString>

#include <vector>

// Records the texts of the library's message boxes instead of showing them, as the user
// pressing OK, for as long as it lives.
class MessageBoxRecorder
{
public:
    MessageBoxRecorder()
        : m_previous(kz::TApplication::SetMessageBoxHandler([this](const QString &text, const QString &, int) {
            messages.push_back(text);
            return kz::IDOK;
        }))
    {
    }
    ~MessageBoxRecorder() { kz::TApplication::SetMessageBoxHandler(m_previous); }
    MessageBoxRecorder(const MessageBoxRecorder &) = delete;
    MessageBoxRecorder &operator=(const MessageBoxRecorder &) = delete;

    std::vector<QString> messages;

private:
    kz::TMessageBoxHandler m_previous;
};
