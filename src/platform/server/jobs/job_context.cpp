/*
 * Runs a job's SQL through its caller's server object, turning positional values into named
 * parameters for queries and error codes into exceptions for commands.
 */
#include "platform/server/jobs/job_context.h"

#include "platform/runtime/errors.h"

namespace zolmar {

Answer JobContext::Query(const QString& statement, const VariantArray& values) const {
    ParamList params;
    params.ParseSql(statement);
    // There must be no more values than parameters parsed from the text.
    for (int at = 0; at < std::ssize(values); ++at) params[at].value = values[at];
    return QueryByName(statement, params);
}

Answer JobContext::QueryByName(const QString& statement, const ParamList& params) const {
    return Answer(server.GetRecords("DtsPTemporal", statement, params));
}

void JobContext::Execute(const QString& statement, VariantArray values) const {
    // The server takes the statement as the first element: values 5 and 7 go as statement, 5, 7.
    values.insert(values.begin(), statement);
    VariantArray answer;
    QString error;
    if (server.EjecutarSQL(values, answer, error) != 0) throw Error(error);
}

}  // namespace zolmar
