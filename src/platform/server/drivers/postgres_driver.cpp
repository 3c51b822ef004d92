#include <libpq-fe.h>

#include <QRegularExpression>
#include <charconv>

#include "platform/runtime/errors.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/sql_text.h"
#include "platform/server/dialect.h"
#include "platform/server/drivers/driver.h"

namespace zolmar {
namespace {

using Result = std::unique_ptr<PGresult, decltype([](PGresult* result) { PQclear(result); })>;

enum TypeOid : Oid {
    kBytea = 17,
    kInt8 = 20,
    kInt2 = 21,
    kInt4 = 23,
    kFloat4 = 700,
    kFloat8 = 701,
    kChar = 1042,
    kDate = 1082,
    kTimestamp = 1114,
    kNumeric = 1700,
};

FieldType TypeOf(Oid type) {
    switch (type) {
        case kInt2: return FieldType::SmallInt;
        case kInt4: return FieldType::Integer;
        case kInt8:
        case kFloat4:
        case kFloat8:
        case kNumeric: return FieldType::Float;
        case kDate:
        case kTimestamp: return FieldType::DateTime;
        case kBytea: return FieldType::Blob;
        default: return FieldType::Text;
    }
}

// A lock not had in time, a deadlock and a serialization failure: another user's work came first.
bool GaveWay(const QByteArray& state) {
    return state == "55P03" || state == "40P01" || state == "40001";
}

[[noreturn]] void Fail(PGconn* connection, const PGresult* result) {
    const char* reason = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    const QByteArray state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    if (GaveWay(state)) throw Error(kHeldByAnotherUser);
    if (state == "42704" && QByteArray(reason).contains(kPostgresNameCollation))
        throw Error(
            QString("Este servidor PostgreSQL no ordena nombres en español: le falta la intercalación "
                    "%1, que trae cuando se instala con ICU")
                .arg(kPostgresNameCollation));
    // A database made before names were ordered by their letters first.
    if (state == "42704" && QByteArray(reason).contains(kPostgresNameLettersCollation))
        throw Error(
            QString("Esta base de datos PostgreSQL no ordena nombres en español: le falta la intercalación "
                    "%1. Su dueño puede crearla con: %2")
                .arg(kPostgresNameLettersCollation, NewDatabaseStatement(Engine::Postgres)));
    // A fatal error is the server's farewell, read before the connection is seen to be closed.
    const bool fatal =
        result && qstrcmp(PQresultErrorField(result, PG_DIAG_SEVERITY_NONLOCALIZED), "FATAL") == 0;
    if (PQstatus(connection) == CONNECTION_BAD || !reason || fatal)
        throw Error(
            "Se perdió la conexión con la base de datos. Repita la operación cuando el servidor responda.");
    throw Error(QString("Error de la base de datos: ") + reason);
}

Result Checked(PGconn* connection, PGresult* answer) {
    Result result(answer);
    if (PQresultStatus(answer) != PGRES_COMMAND_OK && PQresultStatus(answer) != PGRES_TUPLES_OK)
        Fail(connection, answer);
    return result;
}

// A null array is NULL. A blank text is no number and no date either.
QByteArray ParameterText(const Variant& given, FieldType type) {
    const Variant value =
        given.IsText() ? ConvertTo(IsNumeric(type) ? FieldType::Float : type, given) : given;
    if (value.IsNull()) return {};
    switch (value.Kind()) {
        case Variant::Type::Text: return QByteArray("").append(value.AsString().toUtf8());
        case Variant::Type::DateTime: return value.AsDateTime().ToIso().toLatin1();
        case Variant::Type::Blob: return "\\x" + value.AsBlob().toHex();
        default: return sql_text::Literal(value).toLatin1();
    }
}

void Store(Column& column, int row, std::string_view text) {
    if (column.Type() == FieldType::Text) return column.SetUtf8(row, text);
    if (column.Type() == FieldType::Blob)
        return column.Set(row, QByteArray::fromHex({text.data() + 2, std::ssize(text) - 2}));
    if (column.Type() == FieldType::DateTime) {
        if (const auto date = DateTime::FromIso(text))
            return column.SetNumber(row, static_cast<double>(date->Seconds()));
    } else if (double number = 0;
               std::from_chars(text.data(), text.data() + text.size(), number).ec == std::errc()) {
        return column.SetNumber(row, number);
    }
    throw Error("La columna " + column.Name() + " tiene un valor que no se puede leer");
}

class PostgresStatement final : public DriverStatement {
public:
    PostgresStatement(PGconn* connection, QByteArray name, const QByteArray& text, QByteArray& released)
        : connection_(connection), first_(name), name_(std::move(name)), text_(text), released_(released) {
        Checked(connection, PQprepare(connection, name_, text, 0, nullptr));
        const Result description = Checked(connection, PQdescribePrepared(connection, name_));
        const PGresult* shape = description.get();
        for (int at = 0; at < PQnparams(shape); ++at)
            parameterTypes_.push_back(TypeOf(PQparamtype(shape, at)));
        for (int at = 0; at < PQnfields(shape); ++at) {
            const FieldType type = TypeOf(PQftype(shape, at));
            // A text's modifier is its width plus four.
            columns_.emplace_back(PQfname(shape, at), type,
                                  type == FieldType::Text ? std::max(0, PQfmod(shape, at) - 4) : 0);
        }
    }

    ~PostgresStatement() override { released_ += "DEALLOCATE " + name_ + ';'; }

    int Run(const VariantArray& values, RowSet& rows) override {
        if (++runs_ == nextPlan_) Replan();
        Send(values);
        // The connection is free again only when every result has been taken.
        const ScopeExit drain([this] {
            while (Result(PQgetResult(connection_))) {
            }
        });
        rows.columns = columns_;
        for (;;) {
            Result result(PQgetResult(connection_));
            if (PQresultStatus(result.get()) != PGRES_SINGLE_TUPLE)
                return std::atoi(PQcmdTuples(Checked(connection_, result.release()).get()));
            for (int at = 0; at < std::ssize(columns_); ++at)
                if (!PQgetisnull(result.get(), 0, at))
                    Store(rows.columns[at], rows.rowCount,
                          {PQgetvalue(result.get(), 0, at),
                           static_cast<std::size_t>(PQgetlength(result.get(), 0, at))});
            ++rows.rowCount;
        }
    }

private:
    // The server keeps the plan that it made for a statement after its first few runs. One made while
    // a table was nearly empty reads it whole, which costs ever more as the table grows, such as a log
    // that is counted for each entry written. So the statement is prepared anew, and planned for the
    // tables as they are now, each time it has run twice as often; no plan then outlives the table's
    // doubling.
    void Replan() {
        nextPlan_ *= 2;
        QByteArray name = first_ + '_' + QByteArray::number(runs_);
        Checked(connection_, PQprepare(connection_, name, text_, 0, nullptr));
        released_ += "DEALLOCATE " + std::exchange(name_, std::move(name)) + ';';
    }

    void Send(const VariantArray& values) {
        QByteArrayList texts;
        std::vector<const char*> pointers;
        for (std::size_t at = 0; at < values.size(); ++at) {
            texts << ParameterText(values[at], parameterTypes_.at(at));
            pointers.push_back(texts.last().isNull() ? nullptr : texts.last().constData());
        }
        if (!PQsendQueryPrepared(connection_, name_, static_cast<int>(pointers.size()), pointers.data(),
                                 nullptr, nullptr, 0))
            Fail(connection_, nullptr);
        // Row by row, or a large answer would be held twice.
        PQsetSingleRowMode(connection_);
    }

    // The server chooses a plan of its own from the sixth run on.
    static constexpr qint64 kFirstReplan = 16;

    PGconn* connection_;
    const QByteArray first_;
    QByteArray name_;
    const QByteArray text_;
    QByteArray& released_;
    qint64 runs_ = 0;
    qint64 nextPlan_ = kFirstReplan;
    std::vector<FieldType> parameterTypes_;
    std::vector<Column> columns_;
};

class PostgresDriver final : public Driver {
public:
    explicit PostgresDriver(QString uri) : uri_(std::move(uri)) { Reconnect(); }

    Engine Kind() const override { return Engine::Postgres; }

    std::unique_ptr<DriverStatement> Prepare(const QByteArray& text) override {
        // Only outside a transaction, which a failure here would spoil.
        if (!released_.isEmpty() && PQtransactionStatus(connection_.get()) == PQTRANS_IDLE)
            Command(std::exchange(released_, {}));
        return std::make_unique<PostgresStatement>(connection_.get(), "s" + QByteArray::number(++prepared_),
                                                   text, released_);
    }

    void Command(const QByteArray& text) final {
        const Result result = Checked(connection_.get(), PQexec(connection_.get(), text));
        // Committing a transaction in which a statement failed undoes it, and is no error to the server.
        if (text == "COMMIT" && text != PQcmdStatus(result.get()))
            throw Error("La base de datos deshizo los cambios");
    }

    // A server that has gone says farewell and then closes: it takes two reads to notice.
    bool Alive() override {
        return PQconsumeInput(connection_.get()) && PQconsumeInput(connection_.get()) &&
               PQstatus(connection_.get()) == CONNECTION_OK;
    }

    void Reconnect() final {
        const QByteArray uri = uri_.toUtf8();
        // A network that goes silent is given up after a minute; the address may say otherwise.
        const char* const keys[] = {"connect_timeout", "keepalives_idle", "tcp_user_timeout",
                                    "dbname",          "client_encoding", nullptr};
        const char* const values[] = {"10", "30", "60000", uri.constData(), "UTF8", nullptr};
        connection_.reset(PQconnectdbParams(keys, values, 1));
        released_.clear();
        if (PQstatus(connection_.get()) != CONNECTION_OK)
            throw Error("No se pudo conectar con PostgreSQL" + ConnectionProblem());
        PQsetNoticeProcessor(
            connection_.get(), [](void*, const char*) {}, nullptr);
        Command(
            "SET DateStyle = ISO; SET standard_conforming_strings = on; SET bytea_output = hex; SET jit = off");
        // A lock is waited for 15 s, unless the address, the user, the database or the server says otherwise.
        const Result timeout = Checked(connection_.get(), PQexec(connection_.get(), "SHOW lock_timeout"));
        if (qstrcmp(PQgetvalue(timeout.get(), 0, 0), "0") == 0) Command("SET lock_timeout = '15s'");
    }

private:
    // The library quotes an address that it can't read, and takes pieces of a password with a
    // stray "@" or "/" for the host or the port.
    QString ConnectionProblem() const {
        static const QRegularExpression kWellFormed(R"(\A\w+://([^@/?]*@)?[^@]*\z)");
        PQconninfoOption* options = PQconninfoParse(uri_.toUtf8(), nullptr);
        const bool readable = options && kWellFormed.match(uri_).hasMatch();
        PQconninfoFree(options);
        if (!readable) return ": la dirección no es válida";
        // Said under the suite's own password, the library's words would be taken for a wrong one.
        if (PQconnectionNeedsPassword(connection_.get()))
            return ": la base de datos pide su propia contraseña, que no es la de Zolmar y no está en la "
                   "dirección. Guárdela en el archivo ~/.pgpass, como lo explica el README.";
        return ": " + QString(PQerrorMessage(connection_.get())).section(u'\n', 0, 0);
    }

    QString uri_;
    std::unique_ptr<PGconn, void (*)(PGconn*)> connection_{nullptr, PQfinish};
    QByteArray released_;  // commands that free the statements no longer in use
    qint64 prepared_ = 0;
};

}  // namespace

bool IsPostgresAlias(const QString& alias) {
    return alias.startsWith("postgresql://") || alias.startsWith("postgres://");
}

std::unique_ptr<Driver> OpenPostgres(const QString& uri) {
    return std::make_unique<PostgresDriver>(uri);
}

}  // namespace zolmar
