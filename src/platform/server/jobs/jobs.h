// The server's remote functions. Each gives its output values, or throws the reason for failing.
#pragma once

#include "platform/server/jobs/job_context.h"

namespace zolmar {

// Input: a packed SlipOrder. It goes on past an employee whose slip can't be delivered, and fails at the end.
VariantArray EnviarDesprendibles(const JobContext& job, const VariantArray& in);
// Input: the session's number. Hands over, once, the trace of its last mailing.
VariantArray DescargarLog(const JobContext& job, const VariantArray& in);
// Input: table, employee, contract, and day, month and year of the first and of the last date.
// Files a PDF of the contributions in the document store and gives its identifier.
VariantArray GenerarReporteSS(const JobContext& job, const VariantArray& in);

}  // namespace zolmar
