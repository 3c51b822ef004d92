#include <QSet>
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
const QString kUnconfirmedHeading =
    "Entregados sin confirmación (%1): el servidor de correo recibió el desprendible entero y no confirmó "
    "que lo entregará. Un nuevo envío de este periodo no se lo manda otra vez, a menos que usted lo pida";
const QString kHeldBackHeading =
    "No se les envió otra vez (%1), porque en un envío anterior de este periodo quedaron entregados sin "
    "confirmación";
// How often a delivery that takes long is looked at, to tell whose it is once the gauge may move.
constexpr auto kDeliveryGlance = 50ms;
// Slips are made on up to this many threads, each at most two ahead of the delivery.
constexpr int kMostSlipMakers = 8;

void ForgetTrace(const JobContext& job, int session) {
    job.Execute("DELETE FROM gn_traza WHERE rmt_ipro = :sesion AND cod_usua = :usuario", {session, job.user});
}

// Slips that reached the mail server whole but were never confirmed, by company and period.
const char* const kUnconfirmed =
    "SELECT cod_empl, nom_empl FROM gn_entsc WHERE cod_empr = :empresa AND fec_desd = :desde AND "
    "fec_hast = :hasta ORDER BY cod_empl";

QStringList Names(const Answer& rows) {
    QStringList names;
    for (int row = 0; row < rows.Count(); ++row)
        names << FloatToStr(rows.Value(u"cod_empl", row).AsFloat()) + u' ' + rows.Text(u"nom_empl", row);
    return names;
}

QString Counted(const QString& heading, const QStringList& names) {
    return heading.arg(names.size()) + ":\n" + names.join(u'\n');
}

class Mailing {
public:
    Mailing(const JobContext& job, SlipOrder order) : job_(job), order_(std::move(order)) {}

    VariantArray Run() {
        ForgetTrace(job_, order_.sessionId);
        const auto recipients = Read();
        for (const SlipRecipient& recipient : recipients) totalRows_ += recipient.rowCount;
        const std::vector<const SlipRecipient*> served = Served(recipients);
        if (stopped_.isEmpty()) MakeSlipsAhead(served);
        for (const SlipRecipient* recipient : served) Serve(*recipient);
        FinishDelivery();
        makers_.reset();
        if (addressee_) ReportProgress();
        const QString summary = QString("%1 de %2 empleados quedaron sin desprendible")
                                    .arg(failures_.size() + unsent_.size())
                                    .arg(recipients.size());
        SaveTrace(summary);
        const VariantArray output{delivery_ ? delivery_->Notice() : QString()};
        if (!failures_.isEmpty() || !unsent_.isEmpty() || !unconfirmed_.isEmpty())
            throw FailureWithOutput(Told(summary), output);
        return output;
    }

private:
    // The slips, their letterhead and their sender come from one state of the database, however long
    // the deliveries take and whatever other users change meanwhile.
    std::vector<SlipRecipient> Read() {
        const ReadSnapshot snapshot(job_.server);
        for (const QString& name : Names(job_.Query(kUnconfirmed, {job_.company, order_.from, order_.to})))
            unconfirmedBefore_ << name.section(u' ', 0, 0);
        auto recipients = ReadPaySlips(job_, order_);
        if (!recipients.empty()) Prepare();
        return recipients;
    }

    // A failure here is every employee's, and is told once.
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
    void MakeSlipsAhead(const std::vector<const SlipRecipient*>& recipients) {
        const int threads = std::min(QThread::idealThreadCount(), kMostSlipMakers);
        makers_ = std::make_unique<WorkAhead<MailAttachment>>(
            static_cast<int>(recipients.size()),
            [this, &recipients](int index) {
                const SlipRecipient& recipient = *recipients[index];
                return recipient.problem.isEmpty() ? Document(recipient) : MailAttachment();
            },
            threads, 2 * threads);
    }

    // Those whose slip an earlier run left unconfirmed go again only when the user said so.
    std::vector<const SlipRecipient*> Served(const std::vector<SlipRecipient>& recipients) {
        std::vector<const SlipRecipient*> served;
        for (const SlipRecipient& recipient : recipients) {
            if (!unconfirmedBefore_.contains(recipient.identification)) {
                served.push_back(&recipient);
                continue;
            }
            heldBack_ << recipient.identification + u' ' + recipient.name;
            doneRows_ += recipient.rowCount;
        }
        return served;
    }

    // Every later delivery fails for that one reason, and no more slips are made for them.
    void Stop(const QString& reason) {
        stopped_ = reason;
        if (makers_) makers_->Stop();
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
        // Once stopped, every later delivery fails for that one reason, which is told once.
        const bool stoppedBefore = !stopped_.isEmpty();
        try {
            deliveries_ << who + ": " + receipt_.get();
        } catch (const UnconfirmedMail& error) {
            unconfirmed_ << who;
            RecordUnconfirmed(*addressee_, error.Message());
            if (!error.serverProblem.isEmpty()) Stop(error.serverProblem);
        } catch (const std::exception& error) {
            const bool stops = dynamic_cast<const MailServerError*>(&error) != nullptr;
            if (stops && !stoppedBefore) Stop(MessageOf(error));
            if (stops || stoppedBefore)
                unsent_ << who;
            else
                failures_ << who + ": " + MessageOf(error).simplified();
        }
    }

    // A later run of the same period leaves the employee out unless the user asks otherwise.
    void RecordUnconfirmed(const SlipRecipient& recipient, const QString& answer) const try {
        VariantArray row{job_.company, StrToFloat(recipient.identification), order_.from, order_.to};
        job_.Execute(
            "DELETE FROM gn_entsc WHERE cod_empr = :empresa AND cod_empl = :empleado AND fec_desd = :desde "
            "AND fec_hast = :hasta",
            row);
        row.insert(row.end(), {recipient.name, job_.user, job_.clock.Now(), answer.left(255)});
        job_.Execute(
            "INSERT INTO gn_entsc (cod_empr, cod_empl, fec_desd, fec_hast, nom_empl, cod_usua, fec_envi, des_envi) "
            "VALUES (:empresa, :empleado, :desde, :hasta, :nombre, :usuario, :fecha, :respuesta)",
            std::move(row));
    } catch (const Error&) {
        // The trace and the job's error still name the employee.
    }

    // What the user is told at the end: the run's own failure once, then each employee's.
    QString Told(const QString& summary) const {
        QStringList told;
        if (!failures_.isEmpty() || !unsent_.isEmpty()) {
            told << summary + u':';
            if (!stopped_.isEmpty()) told << stopped_;
            told << failures_.mid(0, kFailuresInError);
            if (failures_.size() > kFailuresInError) told << "…";
        }
        if (!unconfirmed_.isEmpty()) told << Counted(kUnconfirmedHeading, unconfirmed_);
        return told.join(u'\n');
    }

    MailAttachment Document(const SlipRecipient& recipient) const {
        const PreparedPages pages = PrepareSlips(stationery_, recipient, job_.clock.Now());
        // A protected slip opens with the identification, so a mailed one, which goes to its owner
        // alone, is not named by it. The archived ones lie side by side in the company's private folder.
        const QString owner = order_.IsAutomatic() ? u'_' + recipient.identification : QString();
        const QString name = "Desprendible_" + QString::number(job_.company) + owner +
                             FormatDateTime(u"_yyyymmdd", order_.from) +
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
        if (!failures_.isEmpty() || !unsent_.isEmpty()) {
            lines << summary + u':';
            if (!stopped_.isEmpty()) lines << stopped_.simplified();
            lines << failures_;
            if (!unsent_.isEmpty()) lines << Counted("Sin desprendible por esa falla (%1)", unsent_);
        }
        if (!unconfirmed_.isEmpty()) lines << Counted(kUnconfirmedHeading, unconfirmed_);
        if (!heldBack_.isEmpty()) lines << Counted(kHeldBackHeading, heldBack_);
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
    QString stopped_;                  // why nothing more can be delivered
    QSet<QString> unconfirmedBefore_;  // identifications
    QStringList deliveries_;
    QStringList failures_;
    QStringList unsent_;       // once stopped
    QStringList unconfirmed_;  // "entregado sin confirmación"
    QStringList heldBack_;     // unconfirmed in an earlier run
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

VariantArray EntregasSinConfirmar(const JobContext& job, const VariantArray& in) {
    if (in.size() != 2) throw Error("Faltan las fechas del periodo");
    return {Names(job.Query(kUnconfirmed, {job.company, in[0], in[1]})).join(u'\n')};
}

VariantArray ReenviarSinConfirmar(const JobContext& job, const VariantArray& in) {
    const VariantArray forgotten = EntregasSinConfirmar(job, in);
    job.Execute("DELETE FROM gn_entsc WHERE cod_empr = :empresa AND fec_desd = :desde AND fec_hast = :hasta",
                {job.company, in[0], in[1]});
    return forgotten;
}

VariantArray DescargarLog(const JobContext& job, const VariantArray& in) {
    if (in.size() != 1) throw Error("Falta el número de sesión");
    const Answer trace = job.Query(
        "SELECT des_traz FROM gn_traza WHERE rmt_ipro = :sesion AND cod_usua = :usuario", {in[0], job.user});
    if (trace.Count() > 0) ForgetTrace(job, in[0].AsInteger());
    return {trace.Value(u"des_traz").AsString()};
}

}  // namespace zolmar
