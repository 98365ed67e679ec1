#pragma once

#include <QApplication>
#include <QSocketNotifier>
#include <QTextStream>

#include <cstdio>
#include <functional>
#include <unistd.h>

// Reads one command a line from the standard input while the event loop runs and writes the
// answer of each on a line of its own; the end of the input (the test has gone) quits.
class CommandChannel
{
public:
    explicit CommandChannel(std::function<QString(const QString &)> answer)
        : m_answer(std::move(answer))
    {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] {
            const QString line = m_input.readLine();
            if (line.isNull()) {
                QApplication::quit();
                return;
            }
            std::fputs(qPrintable(m_answer(line) + u'\n'), stdout);
            std::fflush(stdout);
        });
    }

private:
    std::function<QString(const QString &)> m_answer;
    QTextStream m_input{stdin};
    QSocketNotifier m_notifier{STDIN_FILENO, QSocketNotifier::Read};
};
