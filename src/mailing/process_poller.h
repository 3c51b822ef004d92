// Follows a process by reading its state rows, and shows them in a gauge and some labels.
#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include "platform/data/client_dataset.h"
#include "platform/runtime/environment.h"

namespace zolmar::vexora {

struct ProgressControls {
    QProgressBar* gauge = nullptr;
    QLabel* employee = nullptr;
    QLabel* elapsed = nullptr;
    QLabel* count = nullptr;
    QLabel* status = nullptr;  // may be absent
};

struct WatchedProcess {
    SDCOMConnection* connection = nullptr;
    int company = 0;
    int sessionId = 0;
    DateTime start;
    QString key;  // picks the row, when the session has several
};

// One step of a process that runs here rather than on the server.
struct LocalStep {
    double employee = 0;
    QString employeeName;
    int done = 0;
    std::optional<int> total;
    QString status;
};

class TEstTimer {
public:
    enum class Mode { Remote, Local };

    explicit TEstTimer(Environment& environment);

    void Inicializar(const ProgressControls& controls, int total, Mode mode);
    // Polls now and, in remote mode, every ten seconds from then on.
    void ActualizarEstado(const WatchedProcess& process);
    void FinalizarEstado();
    void RegistrarProceso(WatchedProcess process, const LocalStep& step);

private:
    void TimerActualizar();
    void ActEstado();
    void ShowEmployee();
    void ShowRow();
    void PaintGauge();

    Environment& environment_;
    QTimer timer_;
    ProgressControls controls_;
    WatchedProcess process_;
    Mode mode_ = Mode::Remote;
    std::unique_ptr<SClientDataSet> rows_;
    int total_ = 0;
    double red_ = 0;
    double green_ = 0;
    double colourStep_ = 0;
    bool polling_ = false;
    bool watching_ = false;
};

}  // namespace zolmar::vexora
