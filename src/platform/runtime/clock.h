// Time and waiting, injected so that no test sleeps.
#pragma once

#include <chrono>

#include "platform/runtime/date_time.h"

namespace zolmar {

// Safe to call from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime Now() const = 0;
    // Steady time since some fixed moment.
    virtual std::chrono::milliseconds Ticks() const = 0;
    // Lets the time pass while the thread's windows and timers stay alive.
    virtual void Wait(std::chrono::milliseconds time) = 0;

    DateTime Today() const { return Now().Date(); }
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
    std::chrono::milliseconds Ticks() const override;
    void Wait(std::chrono::milliseconds time) override;
};

}  // namespace zolmar
