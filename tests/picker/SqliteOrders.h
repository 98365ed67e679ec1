#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

#include <initializer_list>

// An in-memory SQLite database under a connection of its own, made from statements, as the
// tests of mapped and delegated dates keep their orders; closed and removed with it.
class SqliteOrders
{
public:
    SqliteOrders(const QString &connection, std::initializer_list<const char *> statements)
        : m_connection(connection)
    {
        database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        database.setDatabaseName(QStringLiteral(":memory:"));
        EXPECT_TRUE(database.open()) << database.lastError().text().toStdString();
        for (const char *statement : statements)
            EXPECT_TRUE(run(statement).isActive()) << statement;
    }

    ~SqliteOrders()
    {
        database.close();
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }

    SqliteOrders(const SqliteOrders &) = delete;
    SqliteOrders &operator=(const SqliteOrders &) = delete;

    QSqlQuery run(const char *statement)
    {
        QSqlQuery query(database);
        EXPECT_TRUE(query.exec(QLatin1String(statement))) << query.lastError().text().toStdString();
        return query;
    }

    // The one value a query finds, or an invalid one.
    QVariant single(const char *statement)
    {
        QSqlQuery query = run(statement);
        return query.next() ? query.value(0) : QVariant();
    }

    QSqlDatabase database;

private:
    QString m_connection;
};
