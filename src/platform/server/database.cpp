/*
 * Runs the suite's statements on one connection, translating and preparing each text once while it
 * stays in the cache. Inside a snapshot, queries are answered from remembered answers, then from
 * what Foresight has read ahead, and only then by the engine. The snapshot is itself a transaction
 * of the engine, opened by the first query that needs it; a write or a Begin closes it and drops
 * its answers, and a later query opens another. Nested transactions become savepoints, numbered by
 * the depth in transactions_.
 */
#include "platform/server/database.h"

#include <QRegularExpression>
#include <QSet>
#include <atomic>

#include "platform/runtime/errors.h"
#include "platform/runtime/sql_text.h"
#include "platform/server/dialect.h"

namespace zolmar {
namespace {

constexpr int kMostStatements = 200;
// An answer costs its cells, plus as much as twenty rows for its columns: some 10 MB in all.
constexpr int kColumnCost = 20;
// An answer of 10 columns and 500 rows costs 10 * (500 + 20) = 5,200, so about 115 such answers
// fit before the least recently used are dropped.
constexpr int kMostAnswerCost = 600'000;
constexpr int kMostRowsRemembered = 500;

std::atomic<qint64> statementCount = 0;

QString AnswerKey(const QString& statement, const VariantArray& values) {
    QString key;
    key.reserve(statement.size() + 24 * std::ssize(values));
    key += statement;
    for (const Variant& value : values) {
        // The zero character keeps neighbouring values apart, and the `d` keeps a date from
        // matching a number equal to its seconds.
        key += QChar(0);
        if (value.Kind() == Variant::Type::DateTime)
            key += u'd' + QString::number(value.AsDateTime().Seconds());
        else
            key += sql_text::Literal(value);
    }
    return key;
}

// Another connection's transaction began at another moment, and a question of the time or of chance
// would be answered otherwise there.
bool ReadsTheClock(const QString& statement) {
    // Literals and column names are searched as well. A false match costs only the reading ahead;
    // the query is still answered when asked.
    static const QRegularExpression kVolatile(
        R"(\b(CURRENT_\w+|LOCALTIME\w*|NOW|SYSDATE|\w*TIMESTAMP|CLOCK_\w+|RANDOM|NEXTVAL|SETVAL|GEN_\w+)\b)",
        QRegularExpression::CaseInsensitiveOption);
    return kVolatile.match(statement).hasMatch();
}

}  // namespace

Database::Database(const QString& alias, OpenMode mode)
    : alias_(alias),
      driver_(IsPostgresAlias(alias) ? OpenPostgres(alias) : OpenSqlite(alias, mode)),
      statements_(kMostStatements),
      answers_(kMostAnswerCost) {}

Database::~Database() = default;

qint64 Database::StatementCount() {
    return statementCount;
}

Database::Statement& Database::Prepared(const QString& statement) {
    // Comes before the look-up, since the remembered statements belong to the connection that may
    // have died. The reference returned lasts only until the cache drops the statement, so use it
    // before preparing another.
    Revive();
    if (Statement* known = statements_.object(statement)) return *known;
    NativeStatement native = Translate(statement, Kind());
    auto* added = new Statement{driver_->Prepare(native.text), std::move(native.parameters)};
    statements_.insert(statement, added);
    return *added;
}

// Never inside a transaction or snapshot, whose earlier work a new connection would not have.
void Database::Revive() {
    if (transactions_ > 0 || snapshotOpen_ || driver_->Alive()) return;
    statements_.clear();
    driver_->Reconnect();
}

std::shared_ptr<RowSet> Database::Run(const QString& statement, const VariantArray& values, int* changed) {
    const Statement& prepared = Prepared(statement);
    if (std::ssize(values) != prepared.parameters.size())
        throw Error(QString("La sentencia tiene %1 parámetros y recibió %2 valores")
                        .arg(prepared.parameters.size())
                        .arg(values.size()));
    ++statementCount;
    auto rows = std::make_shared<RowSet>();
    const int count = prepared.prepared->Run(values, *rows);
    if (changed) *changed = count;
    return rows;
}

std::shared_ptr<const RowSet> Database::Query(const QString& statement, const VariantArray& values) {
    // Inside a transaction nothing is remembered: its queries must see its own changes.
    return snapshots_ > 0 && transactions_ == 0 ? QueryInSnapshot(statement, values) : Run(statement, values);
}

std::shared_ptr<const RowSet> Database::QueryInSnapshot(const QString& statement,
                                                        const VariantArray& values) {
    const QString key = AnswerKey(statement, values);
    if (const auto* known = answers_.object(key)) return *known;
    OpenSnapshot();
    std::shared_ptr<const RowSet> rows = foresight_ ? foresight_->Take(key) : nullptr;
    if (!rows) rows = Run(statement, values);
    // A longer answer is returned but not kept, so asking again runs it again.
    if (rows->rowCount <= kMostRowsRemembered)
        answers_.insert(key, new std::shared_ptr(rows),
                        std::ssize(rows->columns) * (rows->rowCount + kColumnCost));
    return rows;
}

void Database::OpenSnapshot() {
    if (snapshotOpen_) return;
    Revive();
    driver_->Command(BeginSnapshotCommand(Kind()));
    snapshotOpen_ = true;
}

void Database::JoinSnapshot(const QByteArray& snapshot) {
    Revive();
    driver_->Command(BeginSnapshotCommand(Kind()));
    snapshotOpen_ = true;
    ++snapshots_;
    // PostgreSQL accepts this only before the transaction's first query, and only at an isolation
    // level such as the one just begun.
    driver_->Command("SET TRANSACTION SNAPSHOT " + sql_text::Literal(QString(snapshot)).toUtf8());
}

// SQLite answers at once, and another of its connections would not see this one's snapshot.
std::vector<bool> Database::Foresee(const std::vector<Question>& questions) noexcept try {
    if (!Foresees()) return {};
    std::vector<bool> read(questions.size(), false);
    std::vector<Foresight::Question> unknown;
    QSet<QString> keys;
    // The questions share a few statements, and their texts.
    QHash<const QChar*, bool> clockless;
    for (std::size_t at = 0; at < questions.size(); ++at) {
        const Question& question = questions[at];
        const auto known = clockless.constFind(question.statement.constData());
        const bool foreseeable =
            known != clockless.cend()
                ? *known
                : *clockless.insert(question.statement.constData(), !ReadsTheClock(question.statement));
        if (!foreseeable) continue;
        QString key = AnswerKey(question.statement, question.values);
        // False for what is already remembered or came earlier in this list: the same new question
        // given twice yields true, then false.
        if (answers_.contains(key) || keys.contains(key)) continue;
        keys.insert(key);
        read[at] = true;
        unknown.push_back({std::move(key), question.statement, question.values});
    }
    if (unknown.empty()) return read;
    if (!foresight_) {
        // The export must come from the transaction that this connection's own queries use, or the
        // readers would see another state. It can be taken up only while that transaction lasts.
        OpenSnapshot();
        const auto exported = Run("SELECT pg_export_snapshot()", {});
        foresight_ =
            std::make_unique<Foresight>(alias_, exported->columns.at(0).Value(0).AsString().toUtf8());
    }
    foresight_->Add(std::move(unknown));
    return read;
} catch (const std::exception&) {
    // Then every question is asked as it comes.
    foresightFailed_ = true;
    return {};
}

int Database::Execute(const QString& statement, const VariantArray& values) {
    // The write must not run inside the snapshot's transaction, which is read-only on PostgreSQL
    // and ends in a ROLLBACK.
    CloseSnapshot();
    int changed = 0;
    Run(statement, values, &changed);
    return changed;
}

void Database::Begin(TransactionKind kind) {
    CloseSnapshot();
    Revive();
    driver_->Command(transactions_ == 0 ? BeginCommand(kind, Kind())
                                        : "SAVEPOINT level" + QByteArray::number(transactions_ + 1));
    // Counted only once the command has succeeded, so a Begin that throws needs no Rollback. The
    // second level is the savepoint level2, the third level3.
    ++transactions_;
}

void Database::Commit() {
    driver_->Command(transactions_ == 1 ? "COMMIT" : "RELEASE " + Savepoint());
    // If the command throws, the level still counts, and the Rollback that must follow undoes that
    // same level.
    --transactions_;
}

void Database::Rollback() noexcept {
    // ROLLBACK TO undoes the work but leaves the savepoint standing; RELEASE then removes it.
    TryCommand(transactions_ == 1 ? "ROLLBACK" : "ROLLBACK TO " + Savepoint() + "; RELEASE " + Savepoint());
    --transactions_;
}

QByteArray Database::Savepoint() const {
    return "level" + QByteArray::number(transactions_);
}

void Database::EndSnapshot() noexcept {
    if (--snapshots_ == 0) CloseSnapshot();
}

void Database::CloseSnapshot() noexcept {
    // The flag falls first, so a second call does nothing. The readers go before the ROLLBACK that
    // ends the snapshot they share, and nothing is lost by it, as no write runs inside.
    if (!std::exchange(snapshotOpen_, false)) return;
    foresight_.reset();
    foresightFailed_ = false;
    answers_.clear();
    TryCommand("ROLLBACK");
}

void Database::TryCommand(const QByteArray& command) noexcept try {
    driver_->Command(command);
} catch (const Error&) {
    // Undoing fails only where the engine has undone the work already, or the connection is gone.
}

}  // namespace zolmar
