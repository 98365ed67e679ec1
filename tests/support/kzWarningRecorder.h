/*
 * Swaps Qt's process-wide message handler for one that stores texts, and puts the previous one
 * back on destruction.
 */
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// Collects the warnings given while it lives, instead of printing them.
class WarningRecorder
{
public:
    WarningRecorder() { s_warnings.clear(), m_previous = qInstallMessageHandler(record); }
    ~WarningRecorder() { qInstallMessageHandler(m_previous); }
    const QStringList &warnings() const { return s_warnings; }

private:
    static void record(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        // Messages of other types are dropped, neither stored nor printed.
        if (type == QtWarningMsg)
            s_warnings << text;
    }
    // Static because Qt's handler is a plain function with no object; each new recorder empties
    // it.
    static inline QStringList s_warnings;
    QtMessageHandler m_previous;
};
