// The listings that show each employee's rows, in one order or another.
#include "platform/runtime/formats.h"
#include "platform/runtime/sql_text.h"
#include "report_dispatch/branches/branches.h"
#include "report_dispatch/homologation.h"
#include "report_dispatch/query_builder.h"

namespace zolmar::vexora::branches {
namespace {

using sql_text::NameOrder;

// The keys that lead every list of LevelSums and the order of ByLevels. Their sequence counts,
// since it becomes the sort order: the rows of one level stay together inside the level above it.
const QStringList kLevels{"cod_empr", "cod_arbo", "cod_niv1", "cod_niv2", "cod_niv3",
                          "cod_niv4", "cod_niv5", "cod_niv6", "cod_niv7"};

// The ON condition that ties a row of the payroll to a table with these key columns.
QString JoinOn(const QString& table, const QStringList& keys, const QString& to = "alias",
               const QString& kind = " JOIN ") {
    // With "bi_cargo", the keys cod_empr and cod_carg, and "nm_contr", this gives
    // bi_cargo.cod_empr = nm_contr.cod_empr AND bi_cargo.cod_carg = nm_contr.cod_carg. The keys
    // must have the same names in both tables, there must be at least one, and `kind` has to bring
    // its own spaces.
    QStringList equalities;
    for (const QString& key : keys) equalities << QString("%1.%3 = %2.%3").arg(table, to, key);
    return kind + table + " ON " + equalities.join(" AND ");
}

// Nothing when the screen's statement already brings that table.
QString JoinUnlessListed(const ReportRun& run, const QString& table, const QStringList& keys,
                         const QString& kind = " JOIN ") {
    // A second join with the same table would bring its name twice into one statement, and its
    // columns would be ambiguous.
    return sql_text::IndexOfClause(run.data.QryNmPreno.CommandText(), table) < 0
               ? JoinOn(table, keys, "alias", kind)
               : "";
}

// One line for each payroll row. nro_cont2 is what the report groups by.
ReportQuery RowByRow(bool joinsContracts, const QString& conceptColumn) {
    // With contracts joined, nro_cont2 is the constant '1', so an employee's contracts fall into
    // one group. Another concept column is renamed, as in alias.cod_acum AS cod_conc, so that the
    // report finds the same field name; the order still uses the column's own name.
    ReportQuery query{
        .columns = {"cod_empr", "cod_empl", "nro_cont",
                    joinsContracts ? "'1' as nro_cont2" : "alias.nro_cont as nro_cont2",
                    conceptColumn == "cod_conc" ? conceptColumn : "alias." + conceptColumn + " AS cod_conc",
                    "val_acum", "fec_acum", "can_acum", "sec_conc", "rmt_nive", "val_tota", "ide_arbo",
                    "cod_terc"},
        .orderBy = {"cod_empl", "nro_cont", conceptColumn, "sec_conc", "fec_acum", "ide_arbo"},
    };
    // Without nro_cont in the order, equal concepts of different contracts meet. If contract 1 has
    // concepts 10 and 20 and contract 2 has 10, the rows come as 10, 10, 20 and not as 10, 20, 10.
    if (joinsContracts) {
        query.columns << "alias.val_tota - alias.val_acum as saldo";
        query.orderBy.removeOne("nro_cont");
    }
    return query;
}

// Replaces the columns of a RowByRow query but keeps its order, so every column of that order has
// to be among these keys. That holds for cod_conc with the contracts apart; ordering by cod_acum
// would name a column that isn't grouped.
void AddUpEqualLines(ReportQuery& query) {
    query.groupBy = {"cod_empr", "cod_empl", "nro_cont", "cod_conc", "fec_acum",
                     "sec_conc", "rmt_nive", "ide_arbo", "cod_terc"};
    // The grouping is set first because the columns are made from it.
    query.columns = query.groupBy + QStringList{"alias.nro_cont as nro_cont2", Sum("val_acum"),
                                                Sum("can_acum"), Sum("val_tota"), kLeastBalance};
}

// Reads gBoAgrupaContr and gBoAgrConc from the catalogue, not from the form, so ByIdentification
// has to set both before calling it.
ReportQuery IdentificationQuery(const ReportRun& run) {
    const bool joinsContracts = run.catalogue.gBoAgrupaContr;
    if (run.Country() == kCountryByAccumulator) {
        ReportQuery query = RowByRow(joinsContracts, joinsContracts ? "cod_acum" : "cod_conc");
        // The report reads the balance whenever it groups concepts.
        if (!joinsContracts) query.columns << "alias.val_tota - alias.val_acum as saldo";
        return query;
    }
    // Joined contracts are never added up: AddUpEqualLines would put the real contract number back
    // in nro_cont2 and undo the single group.
    ReportQuery query = RowByRow(joinsContracts, "cod_conc");
    if (!joinsContracts && (run.TracksThirdParties() || run.catalogue.gBoAgrConc)) AddUpEqualLines(query);
    query.homologated = TSindicatos::DebeHomologar(run.screen);
    return query;
}

// A contract whose position or level is not found keeps its rows, in a last level of no code.
ReportQuery ByPositionLevel(const ReportRun& run, ReportQuery query) {
    constexpr const char* kOuter = " LEFT JOIN ";
    query.columns = QStringList{"ac_nivel.cod_nive", "ac_nivel.nom_nive"} + query.columns;
    // Each table hangs from the one before it: contract, position, level. All three joins are
    // outer, since an inner one further along would drop the rows for which an earlier one found
    // nothing.
    query.join = JoinUnlessListed(run, "nm_contr", {"cod_empr", "cod_empl", "nro_cont"}, kOuter) +
                 JoinOn("bi_cargo", {"cod_empr", "cod_carg"}, "nm_contr", kOuter) +
                 JoinOn("ac_nivel", {"cod_empr", "cod_nive"}, "bi_cargo", kOuter);
    // NULLS LAST is written out because databases differ on where nulls sort. The order that the
    // query already had follows, and decides between rows of the same position.
    query.orderBy = QStringList{"ac_nivel.cod_nive ASC NULLS LAST", "BI_CARGO.COD_CARG DESC NULLS LAST",
                                "BI_CARGO.GRA_CARG DESC NULLS LAST"} +
                    query.orderBy;
    return query;
}

// Columns, grouping and order come from one list, so they agree as returned. A caller that changes
// one has to keep every unsummed column and every sort key in the grouping.
ReportQuery LevelSums(const QStringList& lineKeys) {
    const QStringList keys = kLevels + lineKeys;
    return {
        .columns = keys + QStringList{Sum("val_acum"), Sum("can_acum")}, .groupBy = keys, .orderBy = keys};
}

}  // namespace

Branch Alphabetical(const ReportRun& run) {
    SClientDataSet& chosen = run.data.QryNmAux02;
    if (AwaitsChoice(run, chosen, *run.form.ChckBxAlfabetico) || chosen.IsEmpty()) return {};
    const QStringList keys{"cod_empr", "cod_empl", "bi_emple.ape_empl", "bi_emple.nom_empl",
                           "nro_cont", "cod_conc", "cod_terc"};
    // cod_empl follows the names in the order, which keeps the rows of two employees with the same
    // name apart.
    ReportQuery query{
        .columns = keys,
        .orderBy = NameOrder({"bi_emple.ape_empl", "bi_emple.nom_empl"}) +
                   QStringList{"cod_empl", "nro_cont", "cod_conc"},
        .source = &chosen,
    };
    // The catalogue's flag and the shape of the query come from the same tick and have to change
    // together.
    run.catalogue.gBoAgrConc = run.form.ChkAgrupaConcAlfa->isChecked();
    if (run.catalogue.gBoAgrConc) {
        // A line for each concept, which the report makes of one row for each of its debts.
        query.columns << "sec_conc" << Sum("val_acum") << Sum("can_acum") << Sum("val_tota") << kLeastBalance;
        // sec_conc is among the columns, so it has to be grouped too. Two rows of 40 and 60 for
        // one concept and one sec_conc become 100; with different sec_conc they stay two rows.
        query.groupBy = keys + QStringList{"sec_conc"};
    } else {
        query.columns += {"val_acum", "can_acum", "val_tota"};
    }
    return {
        .query = query,
        .page = Page::Landscape,
        .signatureSection = "RptNmRpreA",
        .evenWithoutRows = true,
        .report = "frxRptRpreA",
        .cleanUp = [&chosen] { chosen.Close(); },
    };
}

Branch ByIdentification(const ReportRun& run) {
    // Both flags are set before IdentificationQuery runs, because it chooses its columns by them.
    run.catalogue.gBoAgrupaContr = run.form.ChkAgrContratos->isChecked();
    run.catalogue.gBoAgrConc = run.form.CBAgruparConceptosIdentificacion->isChecked();
    // The filter goes on QryNmPreno, not on the dataset of the report's query, and takes in both
    // end dates.
    run.data.QryNmPreno.SetFilter(
        QString(" fec_acum >= '%1' and fec_acum <= '%2'")
            .arg(DateTimeToStr(run.data.gFecDesd), DateTimeToStr(run.data.gfecHast)));
    return {
        .query = IdentificationQuery(run),
        .keepsStatement = true,
        .page = Page::Landscape,
        .signatureSection = "RptNmRpren",
        .report = "frxRptRpren",
    };
}

Branch Hierarchical(const ReportRun& run) {
    run.catalogue.gBoAgrConc = run.form.ChkAgrupaConcJerar->isChecked();
    const bool byAccumulator = run.Country() == kCountryByAccumulator;
    // Contracts are kept apart here, and the accumulator still stands in for the concept, whereas
    // ByIdentification uses it only when contracts are joined.
    const ReportQuery rows = RowByRow(false, byAccumulator ? "cod_acum" : "cod_conc");
    // The statement kept is the one without the tables of the order.
    run.queries.Build(rows, run.data.QryReporteSustituto);
    // The condition as a whole picks the query. ByPositionLevel works on its own copy of the rows'
    // query, so the statement built above is not affected.
    return {
        .query = !byAccumulator && run.data.gBoOrdernarJerarquico ? ByPositionLevel(run, rows) : rows,
        .page = Page::Landscape,
        .signatureSection = "RptNmRJerar",
        .report = "frxRptRjerar",
    };
}

Branch ByLevels(const ReportRun& run) {
    ReportQuery query =
        LevelSums(run.WithThirdParty({"cod_empl", "nro_cont", "cod_conc", "sec_conc", "val_tota"}));
    // The date is grouped without being a column: a concept on the 15th and on the 30th gives two
    // rows, each with its own sums. Being grouped, it may also be used in the order.
    query.groupBy << "fec_acum";
    query.orderBy = kLevels + QStringList{"cod_empl", "cod_conc", "sec_conc", "fec_acum"};
    return {
        .query = query,
        .page = Page::Landscape,
        .signatureSection = "RptNomina01",
        .prepare =
            [&run] {
                // The radio group counts from 0 and the levels from 1, so the first choice gives
                // level 1.
                run.catalogue.gDoNumNive = run.form.RdGrpNivel->ItemIndex() + 1;
                return true;
            },
        .report = "frxRptRep01",
    };
}

// Unlike ByLevels, this doesn't group by date, so a concept's amounts on the 15th and the 30th are
// added into one row when the other keys are equal.
Branch ByLevelsGrouped(const ReportRun&) {
    return {
        .query = LevelSums({"cod_empl", "nro_cont", "cod_conc", "sec_conc", "val_tota"}),
        .page = Page::Landscape,
        .signatureSection = "RptNomina26",
        .report = "frxRptRep26",
    };
}

Branch ByCostCentre(const ReportRun& run) {
    run.Describe(run.form.RgrOrden->ItemText());
    run.catalogue.gBoSueldoDia = run.form.ChckBxSueDia->isChecked();

    const QStringList columns{"cod_empr", "cod_empl", "cod_conc", "val_acum", "fec_acum",
                              "can_acum", "cod_ccos", "nro_cont", "sec_conc", "val_tota"};
    ReportQuery query{.columns = run.WithThirdParty(columns),
                      .orderBy = {"cod_empr", "cod_ccos", "cod_empl", "cod_conc", "sec_conc", "fec_acum"}};
    // Choice 1 sorts by name inside each cost centre: position 2 of the order falls between
    // cod_ccos and cod_empl.
    if (run.form.RgrOrden->ItemIndex() == 1) {
        // The list starts again from the plain columns, because cod_terc is named outright here,
        // whatever WithThirdParty did with it.
        query.columns = columns + QStringList{"cod_terc", "BI_EMPLE.nom_empl", "BI_EMPLE.ape_empl"};
        // An employee who is not on file keeps his rows, after every name.
        query.join = JoinUnlessListed(run, "BI_EMPLE", {"cod_empr", "cod_empl"}, " LEFT JOIN ");
        // The code stays in the order, or the rows of namesakes would be interleaved.
        query.orderBy.insert(2, NameOrder({"BI_EMPLE.ape_empl", "BI_EMPLE.nom_empl"}).join(", "));
    }
    return {
        .query = query, .page = Page::Landscape, .signatureSection = "RptNmRep16", .report = "frxRptRep16"};
}

}  // namespace zolmar::vexora::branches
