// Work done on several threads ahead of one who takes the results one by one, in order, so that
// making the next ones overlaps using the last.
#pragma once

#include "platform/runtime/work_queue.h"

namespace zolmar {

template <typename Result>
class WorkAhead {
public:
    // Calls `make` for 0 to `count` - 1 on up to `threads` threads, never more than `ahead` past the
    // last result taken. Each thread formats as the one that made this object.
    WorkAhead(int count, std::function<Result(int index)> make, int threads, int ahead)
        : make_(std::move(make)), count_(count), queue_(std::min(threads, count), count) {
        while (added_ < std::min(ahead, count)) Add();
    }

    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    // Of the next index; it holds the failure of `make`, if any.
    std::future<Result> TakeNext() {
        if (added_ < count_) Add();
        return std::move(futures_.at(taken_++));
    }

    // Nothing more is begun. A result that is not made holds a broken promise.
    void Stop() { queue_.Stop(); }

private:
    void Add() {
        futures_.push_back(queue_.Add([this, index = added_] { return make_(index); }));
        ++added_;
    }

    const std::function<Result(int)> make_;
    const int count_;
    std::vector<std::future<Result>> futures_;
    int added_ = 0;
    int taken_ = 0;
    WorkQueue<Result> queue_;  // waits, as it goes, for the work under way
};

}  // namespace zolmar
