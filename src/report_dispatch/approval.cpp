/*
 * Marks the payroll rows that the screen has selected as approved, or clears those marks.
 * GestionarNomina takes the WHERE clause from the statement of QryNmPreno, counts the rows it
 * matches, asks the user, and runs one UPDATE with the same clause. Count, question and update
 * share one transaction, which is committed before the result is told.
 */
#include "report_dispatch/approval.h"

#include <malloc.h>

#include <QCoreApplication>

#include "payroll_data/payroll_data_module.h"
#include "platform/runtime/scope_exit.h"
#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"
#include "platform/runtime/wait_cursor.h"
#include "report_dispatch/dispatch_screen.h"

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

// The clause comes from a statement that calls its table N, so the count must use that alias too.
// The counter is closed even when opening it fails.
int CountRows(SClientDataSet& counter, const QString& table, const QString& where) {
    const WaitCursor waiting;
    const ScopeExit close([&] { counter.Close(); });
    OpenStatement(counter, "SELECT COUNT (*) AS TOTAL\n  FROM " + table + " N\n" + where);
    return counter["TOTAL"].AsInteger();
}

// Gives the number of rows marked.
int Mark(TDtmNmPreno& data, bool approve, const QString& table, const QString& where) {
    const QString marks = approve ? "IND_PR12 = 'S', FEC_RES4 = :PDT_FEC_RES4, STR_RES5 = :PST_STR_RES5"
                                  : "IND_PR12 = 'N', FEC_RES4 = NULL, STR_RES5 = NULL";
    // Within a sub-query a bare column could come to mean that of the sub-query's own table.
    const QString qualifier = sql_text::IndexOfWord(where, "SELECT") < 0 ? QString() : table + ".";
    // The UPDATE gives its table no alias, so "N." has to go: N.COD becomes COD, or the table's
    // name and COD when the clause holds a sub-query.
    VariantArray call{"UPDATE " + table + " SET " + marks + " " +
                      sql_text::ReplaceQualifier(where, "N.", qualifier)};
    // The values follow the order of the parameters in `marks`: the date, then the user. A
    // reversal has no parameters, so it adds none.
    if (approve)
        call.insert(call.end(), {data.application.clock.Today(), data.application.session.gStCodiUsua});
    const WaitCursor waiting;
    return data.Screen().Connection().Execute(call, "Error aprobando registros ");
}

QString NothingToMark(const QString& verb, int withheldRows) {
    if (withheldRows > 0) return WithheldRowsMessage(verb, withheldRows);
    return "No hay registros para " + verb + " en la selección.";
}

}  // namespace

StatementTail DividirSentenciaSql(const QString& statement) {
    QString rest = statement;
    StatementTail tail;
    // Goes from the end of the statement backwards, as TakeClause cuts off everything from the
    // keywords on. Taking WHERE first would carry GROUP BY and ORDER BY along with it.
    tail.orderBy = TakeClause(rest, "ORDER BY");
    tail.groupBy = TakeClause(rest, "GROUP BY");
    tail.where = TakeClause(rest, "WHERE");
    return tail;
}

bool MayApprove(const TDtmNmPreno& data) {
    return Trim(data.QryGnUsuar["aut_pago"].AsString()) == "S";
}

void GestionarNomina(TDtmNmPreno& data, const QString& action, const QString& caption, int withheldRows) {
    if (!MayApprove(data)) throw Error("Usuario no tiene permiso para realizar este movimiento");
    const QString table = data.QryNmPreno.SMainTable;
    const QString where = DividirSentenciaSql(data.QryNmPreno.CommandText()).where;
    // Without a WHERE clause the update would mark the whole table.
    if (where.isEmpty()) throw Error("No hay una selección de registros. Realice primero una consulta");

    const bool approve = action == "A";
    const QString verb = approve ? "aprobar" : "reversar";
    Prompts& prompts = data.application.prompts;
    // The rows are marked as they were counted: one that another user changes or adds after the count
    // makes the marking fail whole, or is left as it is, and a row is never approved unseen.
    Transaction asCounted(data.Screen().Connection(), TransactionKind::AsFirstRead);
    const int count = CountRows(data.QryCountPreno, table, where);
    if (count == 0) return prompts.Inform(NothingToMark(verb, withheldRows), caption);
    if (!prompts.Confirm(QString("Se van %1 %2 registros, desea continuar ?").arg(verb).arg(count), caption))
        return;
    // The message gives the number the update reports, not the earlier count.
    const int marked = Mark(data, approve, table, where);
    asCounted.Commit();
    prompts.Inform(QString("Se han %1 %2 registros con exito, recuerde refrescar la seleccion para ver los "
                           "cambios.")
                       .arg(approve ? "aprobado" : "reversado")
                       .arg(marked),
                   caption);
}

void LiberarMemoriaProceso() {
    // malloc_trim belongs to glibc, so this needs another call on other C libraries.
    malloc_trim(0);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zolmar::vexora
