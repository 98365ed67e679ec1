/*
 * Defines the exception that ends an operation without a message.
 */
#include "kzAbort.h"

namespace kz {

EAbort::EAbort()
    : Exception(QStringLiteral("Operation aborted"))
{
}

void Abort()
{
    throw EAbort();
}

} // namespace kz
