#include "platform/runtime/clock.h"

#include <QDateTime>
#include <QEventLoop>
#include <QTimer>
#include <thread>

namespace zolmar {

DateTime SystemClock::Now() const {
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date(), now.time()};
}

std::chrono::milliseconds SystemClock::Ticks() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

void SystemClock::Wait(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // While the program is quitting no event loop runs, and callers that poll must not spin.
    if (loop.exec() < 0) std::this_thread::sleep_until(end);
}

}  // namespace zolmar
