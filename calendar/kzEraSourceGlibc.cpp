/*
 * Reads a locale's era entries from glibc and returns them as QStrings. localeEraEntries opens a
 * TimeLocale for the call, which walks the packed entries and decodes each one in the locale's own
 * character set. An invalid locale gives an empty list.
 */
#include "kzEraSource_p.h"
#include "kzEraSourceGlibc_p.h"

#include <cstring>
#include <cwchar>
#include <langinfo.h>
#include <locale.h>
#include <string>

namespace kz {

namespace {

// Owns a locale object: LC_TIME of the named locale ("" for the user's environment), with
// LC_CTYPE of the same locale so that its texts can be decoded in its own character set.
class TimeLocale
{
public:
    explicit TimeLocale(const char *localeName)
    {
        const locale_t time = newlocale(LC_TIME_MASK, localeName, locale_t(nullptr));
        if (!time)
            return;
        // With "" the environment may name different locales for LC_TIME and LC_CTYPE, so the name
        // LC_TIME resolved to is looked up and used for both.
        const char *name = nl_langinfo_l(_NL_LOCALE_NAME(LC_TIME), time);
        // On success newlocale takes over the base object, which must then not be freed
        // separately; on failure the base is left untouched and is still ours to free.
        m_locale = newlocale(LC_CTYPE_MASK, name, time);
        if (!m_locale)
            freelocale(time);
    }
    ~TimeLocale()
    {
        if (m_locale)
            freelocale(m_locale);
    }
    TimeLocale(const TimeLocale &) = delete;
    TimeLocale &operator=(const TimeLocale &) = delete;

    bool isValid() const { return m_locale != nullptr; }

    QStringList eraEntries() const
    {
        const std::uint32_t count = langinfoWord(nl_langinfo_l(_NL_TIME_ERA_NUM_ENTRIES, m_locale));
        const char *entry = nl_langinfo_l(ERA, m_locale);
        QStringList entries;
        // The entries lie one after another, each ended by a null byte, so the count is needed to
        // know where to stop.
        for (std::uint32_t i = 0; i < count && entry && *entry; ++i) {
            entries.append(decode(entry));
            entry += std::strlen(entry) + 1;
        }
        return entries;
    }

private:
    QString decode(const char *text) const
    {
        // mbsrtowcs takes no locale argument and uses the calling thread's; uselocale switches
        // this thread alone, and the previous locale is put back below.
        const locale_t previous = uselocale(m_locale);
        std::mbstate_t state{};
        const char *source = text;
        // The first pass only measures; text invalid in the character set gives -1 and leaves the
        // result empty.
        const std::size_t length = std::mbsrtowcs(nullptr, &source, 0, &state);
        QString result;
        if (length != static_cast<std::size_t>(-1)) {
            std::wstring wide(length, L'\0');
            source = text;
            state = {};
            std::mbsrtowcs(wide.data(), &source, length, &state);
            result = QString::fromStdWString(wide);
        }
        uselocale(previous);
        return result;
    }

    locale_t m_locale = nullptr;
};

} // namespace

std::uint32_t langinfoWord(const char *value)
{
    std::uint32_t word = 0;
    // Copies the bytes of the pointer itself; it is never dereferenced.
    std::memcpy(&word, &value, sizeof word);
    return word;
}

QStringList localeEraEntries(const char *localeName)
{
    const TimeLocale locale(localeName);
    return locale.isValid() ? locale.eraEntries() : QStringList();
}

} // namespace kz
