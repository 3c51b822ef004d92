// The little that is asked of a database engine's library. Failures are Errors.
#pragma once

#include <memory>

#include "platform/data/row_set.h"

namespace zolmar {

enum class Engine { Sqlite, Postgres };

// What a user is told when a statement waited too long for another user's work, or gave way to it.
inline constexpr const char* kHeldByAnotherUser =
    "Una operación de otro usuario tiene ocupado el registro. Intente de nuevo en un momento.";
enum class OpenMode { Existing, Create };

class DriverStatement {
public:
    virtual ~DriverStatement() = default;

    // Fills `rows` with the answer, if it has one, and gives the number of rows it changed.
    virtual int Run(const VariantArray& values, RowSet& rows) = 0;
};

class Driver {
public:
    virtual ~Driver() = default;

    virtual Engine Kind() const = 0;
    // One statement in the engine's own dialect. It must not outlive the driver or a Reconnect.
    virtual std::unique_ptr<DriverStatement> Prepare(const QByteArray& text) = 0;
    // Statements without parameters or answer.
    virtual void Command(const QByteArray& text) = 0;
    virtual bool Alive() { return true; }
    virtual void Reconnect() {}
};

bool IsPostgresAlias(const QString& alias);
std::unique_ptr<Driver> OpenPostgres(const QString& uri);
std::unique_ptr<Driver> OpenSqlite(const QString& path, OpenMode mode);

}  // namespace zolmar
