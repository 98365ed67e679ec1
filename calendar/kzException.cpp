/*
 * Converts the message once, so what() returns a pointer into a member.
 */
#include "kzException.h"

namespace kz {

Exception::Exception(const QString &message)
    : m_message(message)
    , m_utf8(message.toUtf8())
{
}

const char *Exception::what() const noexcept
{
    return m_utf8.constData();
}

} // namespace kz
