// The server's remote functions. Each gives its output values, or throws the reason for failing.
#pragma once

#include "platform/runtime/errors.h"
#include "platform/server/jobs/job_context.h"

namespace zolmar {

// A failure that still has output values to hand over.
class FailureWithOutput : public Error {
public:
    FailureWithOutput(const QString& message, VariantArray output)
        : Error(message), output(std::move(output)) {}

    VariantArray output;
};

// Input: a packed SlipOrder. It goes on past an employee whose slip can't be delivered, and fails at the end.
// Output, also when it fails: what the user must be told even when all goes well, such as that no slip
// was mailed, or an empty text.
VariantArray EnviarDesprendibles(const JobContext& job, const VariantArray& in);
// Input: the first and the last date of a period. Gives, as lines of identification and name, the
// employees whose slip of that period reached the mail server whole and was never confirmed.
VariantArray EntregasSinConfirmar(const JobContext& job, const VariantArray& in);
// Input: the same. Lets the next mailing of that period send those slips again, and names them.
VariantArray ReenviarSinConfirmar(const JobContext& job, const VariantArray& in);
// Input: the session's number. Hands over, once, the trace of its last mailing.
VariantArray DescargarLog(const JobContext& job, const VariantArray& in);
// Input: table, employee, contract, and day, month and year of the first and of the last date.
// Files a PDF of the contributions in the document store and gives its identifier.
VariantArray GenerarReporteSS(const JobContext& job, const VariantArray& in);

}  // namespace zolmar
