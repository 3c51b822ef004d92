// Work done on several threads ahead of one who takes the results one by one, in order, so that
// making the next ones overlaps using the last.
#pragma once

#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/runtime/formats.h"

namespace zolmar {

template <typename Result>
class WorkAhead {
public:
    // Calls `make` for 0 to `count` - 1 on up to `threads` threads, never more than `ahead` past the
    // last result taken. Each thread formats as the one that made this object.
    WorkAhead(int count, std::function<Result(int index)> make, int threads, int ahead)
        : make_(std::move(make)), promises_(count), ahead_(ahead) {
        for (std::promise<Result>& promise : promises_) futures_.push_back(promise.get_future());
        for (int thread = 0; thread < std::min(threads, count); ++thread)
            threads_.emplace_back([this, formats = Formats()] {
                Formats() = formats;
                Work();
            });
    }

    // Waits for the work under way.
    ~WorkAhead() {
        Stop();
        threads_.clear();
    }

    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    // Of the next index; it holds the failure of `make`, if any.
    std::future<Result> TakeNext() {
        const std::scoped_lock lock(mutex_);
        wake_.notify_all();
        return std::move(futures_.at(taken_++));
    }

    // Nothing more is begun. A result that is not made holds a broken promise.
    void Stop() {
        const std::scoped_lock lock(mutex_);
        stopped_ = true;
        wake_.notify_all();
    }

private:
    void Work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopped_ || next_ == Count() || next_ < taken_ + ahead_; });
            if (stopped_ || next_ == Count()) return;
            const int index = next_++;
            lock.unlock();
            try {
                promises_[index].set_value(make_(index));
            } catch (...) {
                promises_[index].set_exception(std::current_exception());
            }
        }
    }

    int Count() const { return static_cast<int>(promises_.size()); }

    const std::function<Result(int)> make_;
    std::vector<std::promise<Result>> promises_;
    std::vector<std::future<Result>> futures_;
    const int ahead_;
    std::mutex mutex_;
    std::condition_variable wake_;
    int next_ = 0;   // to be made
    int taken_ = 0;  // handed out
    bool stopped_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace zolmar
