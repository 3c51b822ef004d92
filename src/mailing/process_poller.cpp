/*
 * Reads the state rows of a process and shows them as a bar, its colour and some labels.
 * Inicializar must come first, as it creates the row set and stores the controls that the other
 * methods use. In remote mode ActualizarEstado polls the server and starts a timer that repeats
 * the poll; in local mode RegistrarProceso writes a row itself and has it shown at once. Both ways
 * meet in ActEstado, and FinalizarEstado ends the watching.
 */
#include "mailing/process_poller.h"

#include <QScopedValueRollback>

#include "platform/runtime/text.h"
#include "platform/suite/general_utilities.h"

namespace zolmar::vexora {
namespace {

using namespace std::chrono_literals;
using enum FieldType;

constexpr auto kPollInterval = 10s;
constexpr auto kPause = 666ms;
constexpr double kFullColour = 255;

DataSetDef RemoteRows() {
    return {.name = "FCdsGnRgpro",
            .provider = "DtsPGnRgpro",
            .params = {{"PSM_COD_EMPR", SmallInt},
                       {"PIN_RMT_IPRO", Integer},
                       {"PST_COD_PROG", Text},
                       {"PST_COD_USUA", Text}}};
}

DataSetDef LocalRows() {
    return {.name = "FKdsGnRgpro",
            .fields = {{"RMT_IPRO", Integer},
                       {"COD_EMPR", SmallInt},
                       {"COD_EMPL", Float},
                       {"NOM_EMPL", Text, 128},
                       {"NRO_REGI", Integer},
                       {"COD_USUA", Text},
                       {"COD_PROG", Text},
                       {"RES_RGPR", Text},
                       {"DES_RGPR", Text, 255},
                       {"FEC_RGPR", FieldType::DateTime},
                       {"NUM_RGPR", Float}}};
}

}  // namespace

TEstTimer::TEstTimer(Environment& environment) : environment_(environment) {
    timer_.setInterval(kPollInterval);
    QObject::connect(&timer_, &QTimer::timeout, Guarded(environment.prompts, [this] { TimerActualizar(); }));
}

void TEstTimer::Inicializar(const ProgressControls& controls, int total, Mode mode) {
    mode_ = mode;
    rows_ = std::make_unique<SClientDataSet>(mode == Mode::Local ? LocalRows() : RemoteRows());
    total_ = total;
    controls_ = controls;
    controls_.employee->clear();
    controls_.elapsed->setText("0D:0H:0M:0S");
    controls_.count->setText(QString("0 de %1").arg(total));
    if (controls_.status) controls_.status->setText("Procesando...");
    // A total of 0 makes minimum and maximum equal, which QProgressBar shows as a busy bar.
    controls_.gauge->setMaximum(total);
    controls_.gauge->setValue(0);
    red_ = 0;
    green_ = kFullColour;
    // One channel crosses its whole range in half of total steps: 100 gives 255 / 50 = 5.1 a step.
    // The max avoids a division by zero; a total of 0 or 1 gives 510, which ShowRow clamps.
    colourStep_ = kFullColour / (std::max(total, 1) / 2.0);
    PaintGauge();
}

void TEstTimer::ActualizarEstado(const WatchedProcess& process) {
    process_ = process;
    watching_ = true;
    // Stopped so that the next interval counts from the end of this poll. If the poll throws, the
    // timer stays stopped until the next call.
    timer_.stop();
    ActEstado();
    // The window may have been closed during the poll's pauses.
    if (watching_ && mode_ == Mode::Remote) timer_.start();
}

void TEstTimer::FinalizarEstado() {
    watching_ = false;
    timer_.stop();
}

void TEstTimer::RegistrarProceso(WatchedProcess process, const LocalStep& step) {
    try {
        SClientDataSet& rows = *rows_;
        rows.Reopen();
        rows.Append();
        for (const auto& [column, value] :
             std::vector<ColumnValue>{{"RMT_IPRO", process.sessionId},
                                      {"COD_EMPR", process.company},
                                      {"COD_EMPL", step.employee},
                                      {"NOM_EMPL", step.employeeName},
                                      {"NRO_REGI", step.done},
                                      {"DES_RGPR", step.status},
                                      {"FEC_RGPR", environment_.clock.Now()},
                                      {"NUM_RGPR", step.total.value_or(total_)}})
            rows[column].SetValue(value);
        rows.Post();
    } catch (const Error& error) {
        throw Error("Iniciar Registro del Proceso: " + error.Message());
    }
    // With a key, ActEstado would search RES_RGPR, which the row just posted leaves unset; without
    // one it shows the current row.
    process.key.clear();
    ActualizarEstado(process);
}

void TEstTimer::TimerActualizar() {
    ActEstado();
}

void TEstTimer::ActEstado() {
    // The pauses keep the window alive, so "Actualizar" can be pressed in the middle of a poll.
    if (polling_) return;
    // Reset on every way out, exceptions included, or one failed poll would block all later ones.
    const QScopedValueRollback polling(polling_, true);
    if (mode_ == Mode::Remote) {
        rows_->RemoteServer = process_.connection;
        rows_->Reopen({process_.company, process_.sessionId});
    }
    if (!rows_->Active()) return;
    if (!Trim(process_.key).isEmpty()) rows_->Locate("RES_RGPR", {process_.key}, {.caseInsensitive = true});
    // A count above 0 has progress to show. At 0 only the employee and the time change, and a row
    // without an employee leaves the labels alone.
    if ((*rows_)["NRO_REGI"].AsInteger() > 0)
        ShowRow();
    else if (!(*rows_)["COD_EMPL"].IsNull())
        ShowEmployee();  // the first, whose work has begun
    environment_.clock.Wait(mode_ == Mode::Remote ? 2 * kPause : 0ms);
}

void TEstTimer::ShowEmployee() {
    const SClientDataSet& row = *rows_;
    // In remote mode the server's clock is used, to match a start that was taken from the server;
    // a wrong local clock then does not distort the elapsed time.
    const auto now = mode_ == Mode::Remote ? process_.connection->AppServer().BuscarFechaServidor()
                                           : environment_.clock.Now();
    controls_.employee->setText(row["COD_EMPL"].AsString() + u' ' + Trim(row["NOM_EMPL"].AsString()));
    controls_.elapsed->setText(TDtmGnLibre::TimeEllapsed(process_.start, now));
}

void TEstTimer::ShowRow() {
    const SClientDataSet& row = *rows_;
    ShowEmployee();
    if (const int total = row["NUM_RGPR"].AsInteger(); total > 0) controls_.gauge->setMaximum(total_ = total);
    if (const QString status = Trim(row["DES_RGPR"].AsString()); controls_.status && !status.isEmpty())
        controls_.status->setText(status);

    const int done = row["NRO_REGI"].AsInteger();
    // QProgressBar ignores a value beyond its maximum, so the bar is capped: 12 of 10 fills it,
    // while the label still says "12 de 10".
    controls_.gauge->setValue(std::min(done, total_));
    controls_.count->setText(QString("%1 de %2").arg(done).arg(total_));
    // Green turns to yellow while red rises, then to red while green falls. With a total of 10, 5
    // done still raises red and 6 lowers green.
    if (2 * done <= total_)
        red_ = std::min(red_ + colourStep_, kFullColour);
    else
        green_ = std::max(green_ - colourStep_, 0.0);
    PaintGauge();
}

void TEstTimer::PaintGauge() {
    QPalette palette = controls_.gauge->palette();
    // The fractions stay in the fields and are cut off only here: 5.1 paints as 5, but a second
    // step reaches 10.2.
    palette.setColor(QPalette::Highlight, QColor(static_cast<int>(red_), static_cast<int>(green_), 0));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    controls_.gauge->setPalette(palette);
}

}  // namespace zolmar::vexora
