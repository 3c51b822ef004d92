/*
 * Runs the suite's statements on an SQLite file through the library's C interface. OpenSqlite
 * checks or creates the file, and the driver then sets the wait for locks, registers the two name
 * collations and runs a first query. A prepared statement binds its values, steps through the
 * answer and stores each value in a column, whose type comes from its declaration or, lacking one,
 * from the first value that isn't NULL. Statements use the driver's connection without owning it.
 */
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <unicode/ucol.h>

#include <QCollator>
#include <QFileInfo>

#include "platform/runtime/errors.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/sql_text.h"
#include "platform/server/drivers/driver.h"

namespace zolmar {
namespace {

// How long SQLite retries while another connection holds the file: 15 s, the same wait that the
// PostgreSQL driver sets when nothing else has chosen one.
constexpr int kBusyMilliseconds = 15'000;

// Reads the connection's latest error, so it must be called before anything else uses the
// connection. The low byte of a code is its general kind: a stale snapshot's 517 gives 517 & 0xff
// = 5, which is SQLITE_BUSY.
[[noreturn]] void Fail(sqlite3* database) {
    // Another connection held the file for longer than the wait, or a snapshot here had gone stale.
    if (const int code = sqlite3_errcode(database) & 0xff; code == SQLITE_BUSY || code == SQLITE_LOCKED)
        throw Error(kHeldByAnotherUser);
    throw Error(QString("Error de la base de datos: ") + sqlite3_errmsg(database));
}

// A column that is an expression has no declared type; its first value will tell.
Column Describe(const char* name, const char* declared) {
    // "VARCHAR(40)" gives a text of width 40, and "CHAR(10)" one of width 10 that is also fixed. A
    // null declaration becomes an empty array, which matches no word and ends as Unknown.
    const QByteArray type = QByteArray(declared).toUpper();
    const auto startsWith = [&](const char* word) { return type.startsWith(word); };
    if (type.contains("CHAR(")) {
        Column column(name, FieldType::Text, std::atoi(type.constData() + type.indexOf('(') + 1));
        if (startsWith("CHAR")) column.SetFixedWidth();
        return column;
    }
    // Only the start of the declaration counts, so "NUMERIC(10,2)" is a Float whatever its
    // precision.
    return {name, startsWith("SMALLINT")    ? FieldType::SmallInt
                  : startsWith("INTEGER")   ? FieldType::Integer
                  : startsWith("NUMERIC")   ? FieldType::Float
                  : startsWith("TIMESTAMP") ? FieldType::DateTime
                  : startsWith("TEXT")      ? FieldType::Memo
                  : startsWith("BLOB")      ? FieldType::Blob
                                            : FieldType::Unknown};
}

void StoreText(Column& column, int row, std::string_view text) {
    if (column.Type() == FieldType::Unknown) {
        // Dates are kept as texts; the suite's names say which columns hold them.
        const bool named = column.Name().contains("FEC_", Qt::CaseInsensitive) ||
                           column.Name().contains("HORA", Qt::CaseInsensitive);
        // Both the name and the value must agree: a text in a column named otherwise stays Text
        // even if it reads as a date. The type then holds for the rows that follow in this answer.
        column.SetType(named && DateTime::FromIso(text) ? FieldType::DateTime : FieldType::Text);
    }
    if (column.Type() == FieldType::Text || column.Type() == FieldType::Memo)
        return column.SetUtf8(row, text);
    if (column.Type() == FieldType::DateTime)
        if (const auto date = DateTime::FromIso(text))
            return column.SetNumber(row, static_cast<double>(date->Seconds()));
    // Reached by a text in a column of another kind, such as one declared NUMERIC, and by a date
    // that can't be read.
    column.Set(row, QString::fromUtf8(text.data(), std::ssize(text)));
}

// SQLite gives a type to each value, not to the column, so every cell is looked at by itself. A
// NULL sets nothing, and leaves an Unknown column waiting for a later row to settle it.
void Store(Column& column, int row, sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL) return;
    if (type == SQLITE_BLOB) {
        const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
        // The bytes belong to SQLite and last only until the next step, so they are copied here.
        return column.Set(row, QByteArray(bytes, sqlite3_value_bytes(value)));
    }
    if (type != SQLITE_TEXT) {
        // The number of an expression such as COUNT(*) makes the column a Float, which holds whole
        // numbers and fractions alike. A number in a text or date column goes on below, where
        // SQLite writes it out as text.
        if (column.Type() == FieldType::Unknown) column.SetType(FieldType::Float);
        if (IsNumeric(column.Type())) return column.SetNumber(row, sqlite3_value_double(value));
    }
    // The text is asked for before its size, because the conversion to text can change the number
    // of bytes.
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    StoreText(column, row, {text, static_cast<std::size_t>(sqlite3_value_bytes(value))});
}

// People's names in Spanish order, as PostgreSQL's ICU collation has them: where ICU sees no
// difference the bytes decide, and trailing blanks count for nothing, as in a CHAR column.
class NameCollation {
public:
    NameCollation() : collator_(QLocale(QLocale::Spanish, QLocale::Spain)) {}

    static void Register(sqlite3* database) {
        const auto compare = [](void* self, int leftSize, const void* left, int rightSize,
                                const void* right) {
            return static_cast<NameCollation*>(self)->Compare(Trimmed(left, leftSize),
                                                              Trimmed(right, rightSize));
        };
        const auto destroy = [](void* self) { delete static_cast<NameCollation*>(self); };
        // SQLite takes the object over only when the registration succeeds, and then calls destroy
        // when the connection closes. After a failure it doesn't, so the pointer is held here
        // until the call has gone well.
        auto collation = std::make_unique<NameCollation>();
        if (sqlite3_create_collation_v2(database, sql_text::kNameCollation, SQLITE_UTF8, collation.get(),
                                        compare, destroy) != SQLITE_OK)
            Fail(database);
        collation.release();
    }

private:
    // A view into SQLite's own buffer, which has a size and no closing null; nothing is copied.
    static QByteArrayView Trimmed(const void* text, int size) {
        QByteArrayView bytes(static_cast<const char*>(text), size);
        while (bytes.endsWith(' ')) bytes.chop(1);
        return bytes;
    }

    int Compare(QByteArrayView left, QByteArrayView right) const {
        if (const int order = collator_.compare(QString::fromUtf8(left), QString::fromUtf8(right)))
            return order;
        // Only names with the same bytes, apart from trailing blanks, come out equal: "Ana" and
        // "Ana  " do. So sorting by this collation leaves no two different names tied.
        return left.compare(right);
    }

    QCollator collator_;
};

// The letters of people's names in Spanish, as PostgreSQL's collation of the same ICU locale has
// them: accents and case make no difference, and names that differ only in them are equal.
class NameLettersCollation {
public:
    NameLettersCollation() {
        UErrorCode status = U_ZERO_ERROR;
        // The text must stay the same as kPostgresNameLettersCollation, or the two engines would
        // order names differently. "José" and "jose" tie, while "Pena" and "Peña" don't, since ñ
        // is a letter of its own in Spanish.
        collator_ = ucol_open("es-u-ks-level1", &status);
        if (U_FAILURE(status))
            throw Error(QString("No se pudo preparar el orden de los nombres: ") + u_errorName(status));
    }
    ~NameLettersCollation() { ucol_close(collator_); }
    // A copy would close the same collator twice.
    NameLettersCollation(const NameLettersCollation&) = delete;
    NameLettersCollation& operator=(const NameLettersCollation&) = delete;

    static void Register(sqlite3* database) {
        const auto compare = [](void* self, int leftSize, const void* left, int rightSize,
                                const void* right) {
            return static_cast<NameLettersCollation*>(self)->Compare(left, leftSize, right, rightSize);
        };
        const auto destroy = [](void* self) { delete static_cast<NameLettersCollation*>(self); };
        auto collation = std::make_unique<NameLettersCollation>();
        if (sqlite3_create_collation_v2(database, sql_text::kNameLettersCollation, SQLITE_UTF8,
                                        collation.get(), compare, destroy) != SQLITE_OK)
            Fail(database);
        // Ownership passes as in NameCollation: to SQLite, and only after success.
        collation.release();
    }

private:
    int Compare(const void* left, int leftSize, const void* right, int rightSize) const {
        UErrorCode status = U_ZERO_ERROR;
        // Compares the UTF-8 as it comes, without making strings for each comparison. The result
        // is -1, 0 or 1, whose sign is what SQLite reads.
        return ucol_strcollUTF8(collator_, static_cast<const char*>(left), leftSize,
                                static_cast<const char*>(right), rightSize, &status);
    }

    UCollator* collator_ = nullptr;
};

class SqliteStatement final : public DriverStatement {
public:
    SqliteStatement(sqlite3* database, const QByteArray& text) : database_(database) {
        sqlite3_stmt* prepared = nullptr;
        const char* rest = nullptr;
        // SQLite compiles the first statement only and points `rest` at what follows it.
        if (sqlite3_prepare_v2(database, text.constData(), static_cast<int>(text.size()), &prepared, &rest) !=
            SQLITE_OK)
            Fail(database);
        // Owned before the check below, so that a refused statement is still finalized. "SELECT 1;
        // " passes; "SELECT 1; SELECT 2" is refused for its rest, and a blank text or a lone
        // comment because nothing was compiled.
        statement_.reset(prepared);
        if (!prepared || !QByteArray(rest).trimmed().isEmpty())
            throw Error("Se esperaba exactamente una sentencia");
    }

    int Run(const VariantArray& values, RowSet& rows) override {
        sqlite3_stmt* statement = statement_.get();
        // Runs on every way out, errors included. Until the reset the statement may keep its lock
        // on the file, and it takes no new values.
        const ScopeExit reset([&] { sqlite3_reset(statement); });
        // SQLite counts places from 1. A reset doesn't clear them, so the caller gives a value for
        // each place on every run.
        for (int at = 0; at < std::ssize(values); ++at)
            if (Bind(at + 1, values[at]) != SQLITE_OK) Fail(database_);

        // The first step comes before the columns are counted, because SQLite compiles the
        // statement again in that step if the tables have changed, and "SELECT *" may then have
        // more columns.
        int step = sqlite3_step(statement);
        const int count = sqlite3_column_count(statement);
        if (std::ssize(columns_) != count) DescribeColumns(count);
        // Each run starts from the declared types; what the values settle for Unknown columns
        // stays in `rows`.
        rows.columns = columns_;
        for (; step == SQLITE_ROW; step = sqlite3_step(statement), ++rows.rowCount)
            for (int at = 0; at < count; ++at)
                Store(rows.columns[at], rows.rowCount, sqlite3_column_value(statement, at));
        if (step != SQLITE_DONE) Fail(database_);
        // SQLite keeps the count of the last change made on the connection, so after a query it
        // would still give an earlier statement's number.
        return sqlite3_stmt_readonly(statement) ? 0 : sqlite3_changes(database_);
    }

private:
    void DescribeColumns(int count) {
        columns_.clear();
        for (int at = 0; at < count; ++at)
            columns_.push_back(Describe(sqlite3_column_name(statement_.get(), at),
                                        sqlite3_column_decltype(statement_.get(), at)));
    }

    int Bind(int place, const Variant& value) {
        sqlite3_stmt* statement = statement_.get();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, which are temporary here and gone before
        // the statement is stepped.
        const auto bindText = [&](const QByteArray& text) {
            return sqlite3_bind_text(statement, place, text.constData(), static_cast<int>(text.size()),
                                     SQLITE_TRANSIENT);
        };
        switch (value.Kind()) {
            case Variant::Type::Empty:
            case Variant::Type::Null: return sqlite3_bind_null(statement, place);
            case Variant::Type::Boolean:
            case Variant::Type::Integer: return sqlite3_bind_int64(statement, place, value.AsInt64());
            case Variant::Type::Float: return sqlite3_bind_double(statement, place, value.AsFloat());
            // Dates go in as the ISO text that StoreText reads back.
            case Variant::Type::DateTime: return bindText(value.AsDateTime().ToIso().toLatin1());
            case Variant::Type::Blob: {
                const QByteArray bytes = value.AsBlob();
                return sqlite3_bind_blob(statement, place, bytes.constData(), static_cast<int>(bytes.size()),
                                         SQLITE_TRANSIENT);
            }
            default: return bindText(value.AsString().toUtf8());
        }
    }

    sqlite3* database_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_{nullptr, sqlite3_finalize};
    std::vector<Column> columns_;
};

// The database holds salaries, identifications and mailbox passwords. SQLite gives its journal the
// permissions of the database, so a new file made for the owner alone, whatever the umask, keeps
// both private. An existing file keeps its own.
void CreatePrivately(const QString& path) {
    // O_EXCL makes the test for an existing file and its creation a single step, so another
    // process can't slip a file in between. A link at that path counts as existing.
    const int file = ::open(QFile::encodeName(path), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                            S_IRUSR | S_IWUSR);
    if (file < 0 && errno == EEXIST) return;
    if (file < 0) throw Error(qt_error_string(errno));
    const ScopeExit close([file] { ::close(file); });
    // The umask can only take permissions away: 0277 would turn 0600 into 0400, which the owner
    // couldn't write to.
    if (::fchmod(file, S_IRUSR | S_IWUSR) != 0) throw Error(qt_error_string(errno));
}

class SqliteDriver final : public Driver {
public:
    SqliteDriver(const QString& path, OpenMode mode) {
        // Without SQLite's own mutex, a connection and its statements must be used by one thread
        // at a time.
        const int flags =
            SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (mode == OpenMode::Create ? SQLITE_OPEN_CREATE : 0);
        sqlite3* opened = nullptr;
        const int result =
            sqlite3_open_v2(QFile::encodeName(QFileInfo(path).absoluteFilePath()), &opened, flags, nullptr);
        // SQLite usually gives a connection even when opening fails. It is owned first, so that
        // Fail can read its message and it is closed afterwards.
        database_.reset(opened);
        if (result != SQLITE_OK) Fail(opened);
        sqlite3_busy_timeout(opened, kBusyMilliseconds);
        // Collations belong to the connection and aren't kept in the file, so each opening
        // registers them again, before any statement or index that names them is used.
        NameCollation::Register(opened);
        NameLettersCollation::Register(opened);
        // LIKE and double quotes behave as on the other engines. The query finds a damaged file now.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        // A negative cache size is in KiB, here about 16 MB.
        Command(
            "PRAGMA case_sensitive_like = ON; PRAGMA cache_size = -16000; SELECT COUNT(*) FROM sqlite_master");
    }

    Engine Kind() const override { return Engine::Sqlite; }

    std::unique_ptr<DriverStatement> Prepare(const QByteArray& text) override {
        return std::make_unique<SqliteStatement>(database_.get(), text);
    }

    // Runs several statements parted by semicolons, as the constructor does, and drops any rows.
    // It stops at the first that fails, and outside a transaction the earlier ones stay done.
    void Command(const QByteArray& text) final {
        if (sqlite3_exec(database_.get(), text.constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            Fail(database_.get());
    }

private:
    // If a statement is still alive, sqlite3_close_v2 puts off the closing until it is finalized.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_{nullptr, sqlite3_close_v2};
};

}  // namespace

std::unique_ptr<Driver> OpenSqlite(const QString& path, OpenMode mode) try {
    // A folder is refused here too. Create mode, in contrast, accepts a file that is already there
    // and opens it as it is.
    if (mode == OpenMode::Existing && !QFileInfo(path).isFile()) throw Error("el archivo no existe");
    if (mode == OpenMode::Create) CreatePrivately(path);
    return std::make_unique<SqliteDriver>(path, mode);
} catch (const Error& error) {
    // A mistyped server address ends up here, password and all.
    const bool isPlainPath = !path.contains(u':') && !path.contains(u'=') && !path.contains(u'@');
    // "/srv/datos.db" is shown in the message, but "host=db password=x" has a "=" and is left out,
    // so that only the reason is given.
    throw Error("No se pudo abrir la base de datos" + (isPlainPath ? u' ' + path : QString()) + ": " +
                error.Message());
}

}  // namespace zolmar
