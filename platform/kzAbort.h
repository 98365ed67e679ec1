#pragma once

#include <kzDateEdit/calendar/kzException.h>
#include <kzDateEdit/platform/kzplatform_export.h>

namespace kz {

// The silent abort: ends the operation that raised it without any message. Every Qt
// entry point of the library catches it; TApplication::notify is the backstop.
class KZPLATFORM_EXPORT EAbort : public Exception
{
public:
    EAbort();
};

// Raises EAbort.
[[noreturn]] KZPLATFORM_EXPORT void Abort();

// Runs work and ends it quietly on EAbort. Returns false when it was aborted.
template<typename Work>
bool RunAbortable(Work &&work)
{
    try {
        work();
        return true;
    } catch (const EAbort &) {
        return false;
    }
}

} // namespace kz
