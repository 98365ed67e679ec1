#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace kz {

struct EraFileRow
{
    QString name;
    QDate firstDay;
    int line = 0;
};

// The rows of an era file, or the reason and line of the first one that cannot be read.
struct EraFileRead
{
    QList<EraFileRow> rows;
    QString errorString;
    int errorLine = 0;
};

// Reads "name,yyyy/M/d" lines (also yyyy-M-d), UTF-8 with or without a BOM, lines ending in
// LF or CRLF; empty lines and lines starting with # are skipped.
EraFileRead readEraFile(const QByteArray &bytes);

} // namespace kz
