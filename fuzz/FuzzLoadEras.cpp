// Era files of arbitrary bytes, loaded one after another into the one era list of the
// process. Invariant: a load never fails; a refused one leaves the list as it was, with a
// reason; a taken one appends the eras it counts, each with a name and a first day after the
// one before, and the list never holds more than MaxEraCount eras.
#include <kzDateEdit/calendar/kzEraList.h>

#include <QDir>
#include <QFile>

#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

bool sameEras(const QList<kz::TEra> &a, const QList<kz::TEra> &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i].Name != b[i].Name || a[i].FirstDay != b[i].FirstDay || a[i].FirstYear != b[i].FirstYear)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const QString path = QDir::temp().filePath(QStringLiteral("kzfuzz-eras-%1.txt").arg(getpid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    file.close();

    const QList<kz::TEra> before = kz::EraList();
    const kz::EraListChange change = kz::LoadEras(path);
    const QList<kz::TEra> &after = kz::EraList();
    if (!change.isValid()) {
        if (change.added != 0 || !sameEras(before, after))
            std::abort();
        return 0;
    }
    if (after.size() != before.size() + change.added || after.size() > kz::MaxEraCount
        || !sameEras(before, after.first(before.size())))
        std::abort();
    for (qsizetype i = before.size(); i < after.size(); ++i) {
        if (after[i].Name.isEmpty() || (i > 0 && after[i].FirstDay <= after[i - 1].FirstDay))
            std::abort();
    }
    return 0;
}
