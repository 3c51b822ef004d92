#include "report_dispatch/approval.h"

#include <malloc.h>

#include <QCoreApplication>

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"
#include "platform/runtime/wait_cursor.h"

namespace zolmar::vexora {
namespace {

// Takes the clause off the end of the statement.
QString TakeClause(QString& statement, const QString& keywords) {
    const qsizetype start = sql_text::IndexOfClause(statement, keywords);
    if (start < 0) return {};
    const QString clause = Trim(statement.sliced(start));
    statement.truncate(start);
    return clause;
}

int CountRows(SClientDataSet& counter, const QString& table, const QString& where) {
    const WaitCursor waiting;
    const ScopeExit close([&] { counter.Close(); });
    OpenStatement(counter, "SELECT COUNT (*) AS TOTAL\n  FROM " + table + " N\n" + where);
    return counter["TOTAL"].AsInteger();
}

void Mark(TDtmNmPreno& data, bool approve, const QString& table, const QString& where) {
    const QString marks = approve ? "IND_PR12 = 'S', FEC_RES4 = :PDT_FEC_RES4, STR_RES5 = :PST_STR_RES5"
                                  : "IND_PR12 = 'N', FEC_RES4 = NULL, STR_RES5 = NULL";
    // Within a sub-query a bare column could come to mean that of the sub-query's own table.
    const QString qualifier = sql_text::IndexOfWord(where, "SELECT") < 0 ? QString() : table + ".";
    VariantArray call{"UPDATE " + table + " SET " + marks + " " +
                      sql_text::ReplaceQualifier(where, "N.", qualifier)};
    if (approve)
        call.insert(call.end(), {data.application.clock.Today(), data.application.session.gStCodiUsua});
    const WaitCursor waiting;
    data.Screen().Connection().Execute(call, "Error aprobando registros ");
}

}  // namespace

StatementTail DividirSentenciaSql(const QString& statement) {
    QString rest = statement;
    StatementTail tail;
    tail.orderBy = TakeClause(rest, "ORDER BY");
    tail.groupBy = TakeClause(rest, "GROUP BY");
    tail.where = TakeClause(rest, "WHERE");
    return tail;
}

bool MayApprove(const TDtmNmPreno& data) {
    return Trim(data.QryGnUsuar["aut_pago"].AsString()) == "S";
}

void GestionarNomina(TDtmNmPreno& data, const QString& action, const QString& caption) {
    if (!MayApprove(data)) throw Error("Usuario no tiene permiso para realizar este movimiento");
    const QString table = data.QryNmPreno.SMainTable;
    const QString where = DividirSentenciaSql(data.QryNmPreno.CommandText()).where;
    if (where.isEmpty()) throw Error("No hay una selección de registros. Realice primero una consulta");

    const bool approve = action == "A";
    Prompts& prompts = data.application.prompts;
    const QString question = QString("Se van %1 %2 registros, desea continuar ?")
                                 .arg(approve ? "aprobar" : "reversar")
                                 .arg(CountRows(data.QryCountPreno, table, where));
    if (!prompts.Confirm(question, caption)) return;
    Mark(data, approve, table, where);
    prompts.Inform(
        QString("Se han %1 los registros con exito, recuerde refrescar la seleccion para ver los cambios.")
            .arg(approve ? "aprobado" : "reversado"),
        caption);
}

void LiberarMemoriaProceso() {
    malloc_trim(0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zolmar::vexora
