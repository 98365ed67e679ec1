#pragma once

#include <kzDateEdit/calendar/kzcalendar_export.h>

#include <QString>

#include <exception>

namespace kz {

// Base of the library's exceptions. The message is kept as a QString for the
// library's own use; what() gives it in UTF-8.
class KZCALENDAR_EXPORT Exception : public std::exception
{
public:
    explicit Exception(const QString &message);

    QString Message() const { return m_message; }
    const char *what() const noexcept override;

private:
    QString m_message;
    QByteArray m_utf8;
};

// A date, time or number conversion was given a value it cannot convert.
class KZCALENDAR_EXPORT EConvertError : public Exception
{
public:
    using Exception::Exception;
};

} // namespace kz
