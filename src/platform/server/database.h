// One connection to a database, whatever its engine. Statements are written in the suite's dialect,
// with ":name" parameters whose values are given in the order of the text.
#pragma once

#include <QCache>
#include <memory>

#include "platform/data/app_server.h"
#include "platform/server/drivers/driver.h"
#include "platform/server/foresight.h"

namespace zolmar {

class Database {
public:
    // The alias is an SQLite file or a postgresql:// address. No error repeats a password in it.
    explicit Database(const QString& alias, OpenMode mode = OpenMode::Existing);
    ~Database();

    Engine Kind() const { return driver_->Kind(); }
    // The parameters' names, one for each place where one stands.
    QStringList ParametersOf(const QString& statement) { return Prepared(statement).parameters; }
    std::shared_ptr<const RowSet> Query(const QString& statement, const VariantArray& values = {});
    // The number of rows changed.
    int Execute(const QString& statement, const VariantArray& values = {});

    // These nest. Each Begin needs a Commit that succeeds, or a Rollback. The outermost gives the kind.
    void Begin(TransactionKind kind = TransactionKind::Writing);
    void Commit();
    void Rollback() noexcept;
    template <typename Work>
    void Atomically(Work work) {
        Begin();
        try {
            work();
            Commit();
        } catch (...) {
            Rollback();
            throw;
        }
    }

    // Between these, queries see one state and small answers are remembered. A write in between
    // takes effect at once, and the queries after it see a new state.
    void BeginSnapshot() { ++snapshots_; }
    void EndSnapshot() noexcept;

    // Inside a snapshot: questions that will likely be asked soon. Where each is a trip to the server,
    // other connections that see the snapshot's state read them meanwhile. Asked later, they are
    // answered as any other; what is never asked costs only the server's work.
    struct Question {
        QString statement;
        VariantArray values;
    };
    // For each, whether it is read ahead; empty when nothing is read ahead in this snapshot.
    std::vector<bool> Foresee(const std::vector<Question>& questions) noexcept;
    // Whether Foresee can be of use in this snapshot.
    bool Foresees() const {
        return Kind() == Engine::Postgres && snapshots_ > 0 && transactions_ == 0 && !foresightFailed_;
    }

    // Of all connections of this process: how many queries and changes have reached a database.
    static qint64 StatementCount();

private:
    friend class Foresight;

    struct Statement {
        std::unique_ptr<DriverStatement> prepared;
        QStringList parameters;
    };

    Statement& Prepared(const QString& statement);
    std::shared_ptr<RowSet> Run(const QString& statement, const VariantArray& values, int* changed = nullptr);
    std::shared_ptr<const RowSet> QueryInSnapshot(const QString& statement, const VariantArray& values);
    void OpenSnapshot();
    // For a reader of foreseen questions: takes up the snapshot that another connection exported.
    void JoinSnapshot(const QByteArray& snapshot);
    void Revive();
    void CloseSnapshot() noexcept;
    void TryCommand(const QByteArray& command) noexcept;
    QByteArray Savepoint() const;

    const QString alias_;
    std::unique_ptr<Driver> driver_;
    QCache<QString, Statement> statements_;
    QCache<QString, std::shared_ptr<const RowSet>> answers_;
    int transactions_ = 0;
    int snapshots_ = 0;
    bool snapshotOpen_ = false;
    std::unique_ptr<Foresight> foresight_;
    bool foresightFailed_ = false;
};

}  // namespace zolmar
