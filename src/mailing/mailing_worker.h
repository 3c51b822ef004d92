// The worker that runs the server's mailing function, on a thread, connection and log-in of its own.
#pragma once

#include <chrono>
#include <future>
#include <thread>

#include "platform/suite/application.h"

namespace zolmar::vexora {

class TThLiquidador {
public:
    struct Outcome {
        int Resultado = 0;  // 0 is success
        QString reason;
        QString notice;  // what the server says even when all went well
    };

    // Starts at once. The thread works on copies, so it shares nothing with its creator.
    TThLiquidador(Application& application, VariantArray dataIn);
    TThLiquidador(const TThLiquidador&) = delete;
    TThLiquidador& operator=(const TThLiquidador&) = delete;
    // Never waits for a call that is still running: the application takes the thread over.
    ~TThLiquidador();

    // Blocks for that long at most.
    bool Finished(std::chrono::milliseconds patience = {}) const;
    // Only once it has finished.
    const Outcome& Result() const { return outcome_.get(); }
    // Outlives the worker.
    std::shared_future<Outcome> Future() const { return outcome_; }

private:
    static Outcome Execute(const ServerFactory& factory, const Session& session, const VariantArray& dataIn);

    Application& application_;
    std::shared_future<Outcome> outcome_;
    std::jthread thread_;
};

}  // namespace zolmar::vexora
