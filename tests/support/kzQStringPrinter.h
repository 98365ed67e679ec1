#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <ostream>

// Lets GoogleTest print a QString as its text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// And a QVariant as its type and text.
inline void PrintTo(const QVariant &value, std::ostream *out)
{
    *out << (value.isValid() ? value.typeName() : "invalid") << ' ' << '"' << value.toString().toStdString() << '"';
}

// And a QDate as its ISO date.
inline void PrintTo(const QDate &date, std::ostream *out)
{
    *out << (date.isValid() ? date.toString(Qt::ISODate).toStdString() : "invalid");
}
