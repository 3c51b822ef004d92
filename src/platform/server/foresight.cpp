#include "platform/server/foresight.h"

#include "platform/server/database.h"

namespace zolmar {
namespace {

// Each reader waits on the server most of the time; three keep well ahead of a report.
constexpr int kReaders = 3;
// Beyond these the oldest are dropped: an asker that ran ahead has asked them itself meanwhile, and
// an answer never taken was foreseen wrongly.
constexpr std::size_t kMostWaiting = 4'000;
constexpr std::size_t kMostRead = 4'000;
// Larger answers are not remembered by the asker either, and are read again when asked.
constexpr int kMostRows = 500;

}  // namespace

Foresight::Foresight(QString alias, QByteArray snapshot)
    : alias_(std::move(alias)), snapshot_(std::move(snapshot)) {
    for (int reader = 0; reader < kReaders; ++reader) readers_.emplace_back([this] { Read(); });
}

Foresight::~Foresight() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    added_.notify_all();
    readers_.clear();
}

void Foresight::Add(std::vector<Question> questions) {
    {
        const std::scoped_lock lock(mutex_);
        for (Question& question : questions) waiting_.push_back(std::move(question));
        while (waiting_.size() > kMostWaiting) waiting_.pop_front();
    }
    added_.notify_all();
}

std::shared_ptr<const RowSet> Foresight::Take(const QString& key) {
    std::unique_lock lock(mutex_);
    answered_.wait(lock, [&] { return !reading_.contains(key); });
    return read_.take(key);
}

// Kept by the asker as long as it likes, and given back to the readers when let go.
std::shared_ptr<const RowSet> Foresight::Handed(std::shared_ptr<const RowSet> rows) const {
    const RowSet* given = rows.get();
    return {given, [returned = returned_, rows = std::move(rows)](const RowSet*) mutable {
                const std::scoped_lock lock(returned->mutex);
                returned->rows.push_back(std::move(rows));
            }};
}

void Foresight::FreeReturned() {
    std::vector<std::shared_ptr<const RowSet>> rows;  // freed here, after the lock
    const std::scoped_lock lock(returned_->mutex);
    rows.swap(returned_->rows);
}

void Foresight::Read() try {
    Database database(alias_);
    database.JoinSnapshot(snapshot_);
    for (;;) {
        FreeReturned();
        Question question;
        {
            std::unique_lock lock(mutex_);
            added_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
            if (stopping_) return;
            question = std::move(waiting_.front());
            waiting_.pop_front();
            reading_.insert(question.key);
        }
        std::shared_ptr<const RowSet> rows;
        try {
            rows = database.Run(question.statement, question.values);
        } catch (...) {
            Answered(std::move(question.key), nullptr);
            throw;
        }
        Answered(std::move(question.key), rows->rowCount > kMostRows ? nullptr : Handed(std::move(rows)));
    }
} catch (const std::exception&) {
    // A reader that fails reads no more; its questions are asked when they come, and fail there if
    // they must, with their own message.
}

void Foresight::Answered(QString key, std::shared_ptr<const RowSet> rows) {
    {
        const std::scoped_lock lock(mutex_);
        reading_.remove(key);
        if (rows) {
            read_.insert(key, std::move(rows));
            readOrder_.push_back(std::move(key));
            while (readOrder_.size() > kMostRead) {
                read_.remove(readOrder_.front());
                readOrder_.pop_front();
            }
        }
    }
    answered_.notify_all();
}

}  // namespace zolmar
