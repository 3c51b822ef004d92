#include "platform/runtime/work_queue.h"

#include <atomic>

#include "platform/runtime/work_ahead.h"
#include "support/matchers.h"

namespace zolmar {
namespace {

TEST(WorkQueue, AStopLetsTheJobUnderWayFinishAndBreaksThoseNotBegun) {
    std::promise<void> begun, release;
    WorkQueue<int> queue(1, 10);
    std::future<int> first = queue.Add([&] {
        begun.set_value();
        release.get_future().wait();
        return 1;
    });
    std::future<int> second = queue.Add([] { return 2; });
    begun.get_future().wait();
    queue.Stop();
    release.set_value();
    EXPECT_EQ(first.get(), 1);
    EXPECT_THROW(second.get(), std::future_error);
    EXPECT_THROW(queue.Add([] { return 3; }).get(), std::future_error);
}

TEST(WorkAhead, GivesResultsInOrderAndNeverWorksFartherAheadThanAsked) {
    constexpr int kAhead = 2;
    std::atomic<int> farthest = -1;
    WorkAhead<int> squares(
        10,
        [&](int index) {
            int seen = farthest;
            while (seen < index && !farthest.compare_exchange_weak(seen, index)) {
            }
            if (index == 5) throw Error("no cinco");
            return index * index;
        },
        4, kAhead);
    for (int index = 0; index < 10; ++index) {
        std::future<int> result = squares.TakeNext();
        if (index == 5) {
            EXPECT_THAT([&] { result.get(); }, FailsWith("no cinco"));
            continue;
        }
        EXPECT_EQ(result.get(), index * index);
        EXPECT_LE(farthest, index + kAhead);
    }
}

}  // namespace
}  // namespace zolmar
