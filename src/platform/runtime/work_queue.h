// Jobs handed to a few threads as they come, each result waited for by whoever holds its future.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

#include "platform/runtime/formats.h"

namespace zolmar {

template <typename Result>
class WorkQueue {
public:
    using Job = std::function<Result()>;

    // Each thread formats as the one that made this object. Add waits while `waiting` jobs are not
    // yet begun, so that whoever adds them never runs far ahead of the threads.
    WorkQueue(int threads, int waiting) : waiting_(waiting) {
        for (int thread = 0; thread < threads; ++thread)
            threads_.emplace_back([this, formats = Formats()] {
                Formats() = formats;
                Work();
            });
    }

    // Waits for the jobs under way; those not begun hold a broken promise.
    ~WorkQueue() {
        Stop();
        threads_.clear();
    }

    WorkQueue(const WorkQueue&) = delete;
    WorkQueue& operator=(const WorkQueue&) = delete;

    // Its future holds the failure of `job`, if any. Once stopped, nothing is begun.
    std::future<Result> Add(Job job) {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return stopped_ || std::ssize(jobs_) < waiting_; });
        std::promise<Result> promise;
        std::future<Result> result = promise.get_future();
        if (!stopped_) {
            jobs_.push_back({std::move(job), std::move(promise)});
            wake_.notify_one();
        }
        return result;
    }

    void Stop() {
        const std::scoped_lock lock(mutex_);
        stopped_ = true;
        jobs_.clear();
        wake_.notify_all();
        room_.notify_all();
    }

private:
    struct Waiting {
        Job job;
        std::promise<Result> promise;
    };

    void Work() {
        for (;;) {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopped_ || !jobs_.empty(); });
            if (stopped_) return;
            Waiting next = std::move(jobs_.front());
            jobs_.pop_front();
            room_.notify_one();
            lock.unlock();
            try {
                if constexpr (std::is_void_v<Result>) {
                    next.job();
                    next.promise.set_value();
                } else {
                    next.promise.set_value(next.job());
                }
            } catch (...) {
                next.promise.set_exception(std::current_exception());
            }
        }
    }

    const int waiting_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable room_;
    std::deque<Waiting> jobs_;
    bool stopped_ = false;
    std::vector<std::jthread> threads_;
};

}  // namespace zolmar
