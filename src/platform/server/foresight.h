// Reads the questions that a connection will soon ask, on connections of its own that see the very
// state of the database that the connection's snapshot sees. Each question is a trip to the server;
// read here, on a few connections at once, they are answered while the asker does other work.
#pragma once

#include <QHash>
#include <QSet>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/data/row_set.h"

namespace zolmar {

class Foresight {
public:
    struct Question {
        QString key;  // as the asker's answers are remembered
        QString statement;
        VariantArray values;
    };

    // `snapshot` is what the asking connection's transaction exported. The readers give up when they
    // can't connect or take it up: the questions are then asked as they come, as without them.
    Foresight(QString alias, QByteArray snapshot);
    // Lets the questions under way finish; the rest are not read.
    ~Foresight();
    Foresight(const Foresight&) = delete;
    Foresight& operator=(const Foresight&) = delete;

    void Add(std::vector<Question> questions);
    // The answer read for this key, given once; none when it was not foreseen or is not being read. A
    // question that a reader is asking is waited for, so that the server hears it once.
    std::shared_ptr<const RowSet> Take(const QString& key);

private:
    // Answers that the asker is done with, to be freed by a reader. Memory is best freed by the thread
    // that took it: freed by the asker, the readers' memory would keep it waiting for their locks.
    struct Returned {
        std::mutex mutex;
        std::vector<std::shared_ptr<const RowSet>> rows;
    };

    void Read();
    // Ends the reading of `key`, with its answer or none.
    void Answered(QString key, std::shared_ptr<const RowSet> rows);
    std::shared_ptr<const RowSet> Handed(std::shared_ptr<const RowSet> rows) const;
    void FreeReturned();

    const QString alias_;
    const QByteArray snapshot_;
    std::mutex mutex_;
    std::condition_variable added_;
    std::condition_variable answered_;
    std::deque<Question> waiting_;
    QSet<QString> reading_;
    QHash<QString, std::shared_ptr<const RowSet>> read_;
    std::deque<QString> readOrder_;  // the oldest first, to forget what is never asked
    bool stopping_ = false;
    std::shared_ptr<Returned> returned_ = std::make_shared<Returned>();
    std::vector<std::jthread> readers_;
};

}  // namespace zolmar
