#include <QThread>
#include <future>

#include "platform/data/connection.h"
#include "platform/report/export/export.h"
#include "platform/runtime/files.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/work_ahead.h"
#include "platform/server/jobs/jobs.h"
#include "platform/server/jobs/slip_delivery.h"
#include "platform/server/jobs/slip_document.h"
#include "platform/server/mail/smtp_client.h"

namespace zolmar {
namespace {

using namespace std::chrono_literals;

// The job's own error names this many; the trace names all.
constexpr int kFailuresInError = 10;
constexpr auto kProgressInterval = 1s;
// How often a delivery that takes long is looked at, to tell whose it is once the gauge may move.
constexpr auto kDeliveryGlance = 50ms;
// Slips are made on up to this many threads, each at most two ahead of the delivery.
constexpr int kMostSlipMakers = 8;

void ForgetTrace(const JobContext& job, int session) {
    job.Execute("DELETE FROM gn_traza WHERE rmt_ipro = :sesion AND cod_usua = :usuario", {session, job.user});
}

class Mailing {
public:
    Mailing(const JobContext& job, SlipOrder order) : job_(job), order_(std::move(order)) {}

    VariantArray Run() {
        ForgetTrace(job_, order_.sessionId);
        const auto recipients = Read();
        for (const SlipRecipient& recipient : recipients) totalRows_ += recipient.rowCount;
        if (stopped_.isEmpty()) MakeSlipsAhead(recipients);
        for (const SlipRecipient& recipient : recipients) Serve(recipient);
        FinishDelivery();
        makers_.reset();
        if (addressee_) ReportProgress();
        const QString summary = QString("%1 de %2 empleados quedaron sin desprendible")
                                    .arg(failures_.size())
                                    .arg(recipients.size());
        SaveTrace(summary);
        const VariantArray output{delivery_ ? delivery_->Notice() : QString()};
        if (!failures_.isEmpty())
            throw FailureWithOutput(summary + ":\n" + failures_.mid(0, kFailuresInError).join(u'\n') +
                                        (failures_.size() > kFailuresInError ? "\n…" : ""),
                                    output);
        return output;
    }

private:
    // The slips, their letterhead and their sender come from one state of the database, however long
    // the deliveries take and whatever other users change meanwhile.
    std::vector<SlipRecipient> Read() {
        const ReadSnapshot snapshot(job_.server);
        auto recipients = ReadPaySlips(job_, order_);
        if (!recipients.empty()) Prepare();
        return recipients;
    }

    // A failure here is every employee's, and is told for each of them.
    void Prepare() try {
        stationery_ = {Letterhead::Read(job_),
                       "Comprobante de Nómina",
                       order_.from,
                       order_.to,
                       order_.showBalances,
                       true,
                       order_.notice};
        if (!order_.signatureImage.isEmpty())
            stationery_.signature = ReadFile(job_.paths.Resolve(order_.signatureImage));
        delivery_ = SlipDelivery::For(job_, order_);
    } catch (const Error& error) {
        stopped_ = error.Message();
    }

    // Slips are made and protected on threads of their own, the next ones while one waits for the disk
    // or the mail server. The deliveries still go one at a time, and in order.
    void MakeSlipsAhead(const std::vector<SlipRecipient>& recipients) {
        const int threads = std::min(QThread::idealThreadCount(), kMostSlipMakers);
        makers_ = std::make_unique<WorkAhead<MailAttachment>>(
            static_cast<int>(recipients.size()),
            [this, &recipients](int index) {
                const SlipRecipient& recipient = recipients[index];
                return recipient.problem.isEmpty() ? Document(recipient) : MailAttachment();
            },
            threads, 2 * threads);
    }

    void Serve(const SlipRecipient& recipient) {
        std::future<MailAttachment> slip = makers_ ? makers_->TakeNext() : std::future<MailAttachment>();
        if (Obstacle(recipient).isEmpty()) slip.wait();
        FinishDelivery();
        addressee_ = &recipient;
        ReportProgress();
        receipt_ = std::async(std::launch::async, [this, &recipient, obstacle = Obstacle(recipient),
                                                   slip = std::move(slip)]() mutable {
            if (!obstacle.isEmpty()) throw Error(obstacle);
            return delivery_->Deliver(recipient, slip.get());
        });
    }

    QString Obstacle(const SlipRecipient& recipient) const {
        return stopped_.isEmpty() ? recipient.problem : stopped_;
    }

    void FinishDelivery() {
        if (!receipt_.valid()) return;
        while (receipt_.wait_for(kDeliveryGlance) == std::future_status::timeout)
            if (progressDue_) ReportProgress();
        const QString who = addressee_->identification + u' ' + addressee_->name;
        doneRows_ += addressee_->rowCount;
        try {
            deliveries_ << who + ": " + receipt_.get();
        } catch (const std::exception& error) {
            if (dynamic_cast<const MailServerError*>(&error)) {
                stopped_ = MessageOf(error);
                if (makers_) makers_->Stop();
            }
            failures_ << who + ": " + MessageOf(error).simplified();
        }
    }

    MailAttachment Document(const SlipRecipient& recipient) const {
        const PreparedPages pages = PrepareSlips(stationery_, recipient, job_.clock.Now());
        const QString name = "Desprendible_" + QString::number(job_.company) + u'_' +
                             recipient.identification + FormatDateTime(u"_yyyymmdd", order_.from) +
                             FormatDateTime(u"_yyyymmdd", order_.to);
        if (order_.format == SlipOrder::Html)
            return {name + ".html", "text/html; charset=UTF-8", ExportToBytes(pages, ExportFormat::Html)};
        const QByteArray pdf =
            ExportToBytes(pages, ExportFormat::Pdf, {.author = stationery_.letterhead.company});
        return {name + ".pdf", "application/pdf",
                order_.IsProtected() ? ProtectPdf(pdf, recipient.identification) : pdf};
    }

    // Names the employee whose delivery is under way, or the last one once all are done, with the
    // rows done before. Between two writes a second passes, unless the job is over.
    void ReportProgress() try {
        progressDue_ = doneRows_ < totalRows_ && job_.clock.Ticks() < nextReport_;
        if (progressDue_) return;
        nextReport_ = job_.clock.Ticks() + kProgressInterval;
        const SlipRecipient& recipient = *addressee_;
        if (!std::exchange(reported_, true))
            job_.Execute(
                "INSERT INTO gn_rgpro (cod_empr, rmt_ipro, cod_usua, cod_prog, nro_regi, num_rgpr, des_rgpr) "
                "VALUES (:empresa, :sesion, :usuario, :programa, 0, :total, 'Enviando desprendibles')",
                {job_.company, order_.sessionId, job_.user, job_.program, totalRows_});
        job_.Execute(
            "UPDATE gn_rgpro SET cod_empl = :empleado, nom_empl = :nombre, nro_regi = :hechos, fec_rgpr = :fecha "
            "WHERE cod_empr = :empresa AND rmt_ipro = :sesion",
            {StrToFloat(recipient.identification), recipient.name, doneRows_, job_.clock.Now(), job_.company,
             order_.sessionId});
    } catch (const Error&) {
        // A gauge that stands still is no reason to leave the rest without their slips.
    }

    void SaveTrace(const QString& summary) {
        QStringList lines;
        if (!failures_.isEmpty()) lines << summary + u':' << failures_;
        if (order_.fullTrace) lines << QString("Entregados: %1").arg(deliveries_.size()) << deliveries_;
        if (lines.isEmpty()) return;
        if (delivery_ && !delivery_->Notice().isEmpty()) lines.prepend(delivery_->Notice());
        try {
            job_.Execute(
                "INSERT INTO gn_traza (rmt_ipro, cod_usua, des_traz) VALUES (:sesion, :usuario, :traza)",
                {order_.sessionId, job_.user, lines.join(u'\n') + u'\n'});
        } catch (const Error& error) {
            // Without the count, the user would not know whether to send them all again.
            throw Error(summary + ", y no se pudo guardar la traza: " + error.Message());
        }
    }

    const JobContext& job_;
    const SlipOrder order_;
    SlipStationery stationery_;
    std::unique_ptr<SlipDelivery> delivery_;
    // The delivery under way.
    const SlipRecipient* addressee_ = nullptr;
    std::future<QString> receipt_;
    QString stopped_;  // why nothing more can be delivered
    QStringList deliveries_;
    QStringList failures_;
    int totalRows_ = 0;
    int doneRows_ = 0;
    bool reported_ = false;
    bool progressDue_ = false;  // the delivery under way is not shown yet
    std::chrono::milliseconds nextReport_{};
    // Last, so that its threads end before what they read goes.
    std::unique_ptr<WorkAhead<MailAttachment>> makers_;
};

}  // namespace

VariantArray EnviarDesprendibles(const JobContext& job, const VariantArray& in) {
    return Mailing(job, SlipOrder::Unpack(in)).Run();
}

VariantArray DescargarLog(const JobContext& job, const VariantArray& in) {
    if (in.size() != 1) throw Error("Falta el número de sesión");
    const Answer trace = job.Query(
        "SELECT des_traz FROM gn_traza WHERE rmt_ipro = :sesion AND cod_usua = :usuario", {in[0], job.user});
    if (trace.Count() > 0) ForgetTrace(job, in[0].AsInteger());
    return {trace.Value(u"des_traz").AsString()};
}

}  // namespace zolmar
