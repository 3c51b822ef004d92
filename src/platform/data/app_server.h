// What the application server offers to one connection. A failure is an Error with the server's
// message, except where a method reports it through its result and an error text.
#pragma once

#include <memory>

#include "platform/data/params.h"
#include "platform/data/row_set.h"

namespace zolmar {

struct ColumnValue {
    QString column;
    Variant value;
};

// One posted or deleted row.
struct RowChange {
    enum class Kind { Insert, Update, Delete };

    Kind kind;
    QString provider;
    QString table;
    std::vector<ColumnValue> key;     // as the row was read; a null value matches NULL
    std::vector<ColumnValue> values;  // the changed columns; none for a deletion
    // Changed columns as they were read. Each must still hold that value, or already the new one:
    // otherwise another user changed it meanwhile, and the change is refused.
    std::vector<ColumnValue> expected;
};

// A question that a dataset asks: its provider, statement and parameters.
struct LookUp {
    QString provider;
    QString statement;
    ParamList params;
};

enum class TransactionKind {
    // Other writers wait for its end.
    Writing,
    // Its reads see the database as its first read found it, and hold no other user back; a write to
    // what another user has changed since fails, and so the whole transaction.
    AsFirstRead,
};

class AppServer {
public:
    virtual ~AppServer() = default;

    // An empty statement is the provider's own. Parameters are bound by name.
    virtual std::shared_ptr<const RowSet> GetRecords(const QString& provider, const QString& statement,
                                                     const ParamList& params) = 0;
    // Must hit exactly one row, or changes nothing and fails. Gives the values the server assigned.
    virtual std::vector<ColumnValue> ApplyUpdate(const RowChange& change) = 0;

    // Transactions nest; use them through Transaction and ReadSnapshot.
    virtual void StartTransaction(TransactionKind kind) = 0;
    virtual void Commit() = 0;
    virtual void Rollback() noexcept = 0;
    // Until its end, reads see one state of the database and repeated look-ups are answered from memory.
    virtual void BeginSnapshot() = 0;
    virtual void EndSnapshot() noexcept = 0;
    // Inside a snapshot: questions likely to be asked soon, which the server may read meanwhile.
    // They are answered as any other when asked. For each, whether the server reads it: not one whose
    // answer it has already, nor one of the clock. Empty when it reads nothing ahead, here or ever.
    virtual std::vector<bool> Foresee(const std::vector<LookUp>& /*lookUps*/) noexcept { return {}; }

    virtual void Set_Appserver(const QString& protocol, const QString& server) = 0;
    // login: alias, user, password, user type, company, program, address, protocol, "N". 1 is failure.
    virtual int ProgramLogin(const VariantArray& login, VariantArray& out, QString& error) = 0;
    // in: the statement, then its parameters' values in the order of the text. 0 is success.
    virtual int EjecutarSQL(const VariantArray& in, VariantArray& out, QString& error) = 0;
    virtual DateTime BuscarFechaServidor() = 0;
    // Element 1 of the answer is the comma text of the programs' command lines.
    virtual void BuscarPathProgramaArreglo(const VariantArray& programs, const QString& credentials,
                                           const QString& userType, const QString& userCode,
                                           VariantArray& answer) = 0;
    // in: function name, arguments; out: error text, data. 0 is success.
    virtual int Generic(const VariantArray& in, VariantArray& out) = 0;
    virtual int ExecRemoteFunction(const QString& name, const VariantArray& in, VariantArray& out,
                                   QString& error) = 0;
};

}  // namespace zolmar
