// The printed pay slips.
#include "platform/runtime/formats.h"
#include "report_dispatch/branches/branches.h"

namespace zolmar::vexora::branches {
namespace {

const QStringList kContract{"cod_empr", "cod_empl", "nro_cont"};
const QStringList kRemarkedRow =
    kContract + QStringList{"cod_conc", "fec_acum", "val_acum", "can_acum", "obs_erva"};

// The standard slip's lines: sums for each contract, date and `keys`. `columns` are the rest of
// the select list, and `order` is the order within one slip.
ReportQuery Lines(const QStringList& keys, const QStringList& columns, const QStringList& order) {
    const QStringList common = kContract + QStringList{"fec_acum", "tip_sala", "cod_terc"};
    return {.columns = common + columns + QStringList{Sum("val_acum"), Sum("can_acum")},
            .groupBy = common + keys,
            .orderBy = kContract + order};
}

ReportQuery UngroupedLines(const QStringList& order = {"cod_ccos", "cod_conc", "sec_conc"}) {
    const QStringList keys{"cod_ccos", "cod_conc", "sec_conc", "val_tota"};
    return Lines(keys, keys, order);
}

// A row for each debt of a concept, of which the slip makes one line.
ReportQuery GroupedLines() {
    return Lines({"cod_acum", "cod_conc", "sec_conc"},
                 {"cod_acum", "cod_conc", "sec_conc", Sum("val_tota"), kLeastBalance},
                 {"cod_acum", "cod_conc"});
}

ReportQuery AccumulatorLines() {
    return Lines({"cod_acum", "cod_ccos"},
                 {"cod_ccos", "alias.cod_acum as cod_conc", "alias.cod_acum as sec_conc", Sum("val_tota"),
                  kLeastBalance},
                 {"cod_acum", "cod_ccos"});
}

int GroupingPrototype(const ReportRun& run) {
    return run.data.QryPeConfi["COD_PROT"].AsInteger();
}

// With a grouping prototype, the slip takes each amount's sign from the row's own concept type.
void AddConceptType(const ReportRun& run, ReportQuery& query) {
    if (GroupingPrototype(run) == 0) return;
    query.join += kConceptJoin;
    query.columns << "B.TIP_CONC";
    query.groupBy << "B.TIP_CONC";
}

// A concept of the prototype keeps its code; any other shows under its accumulator.
void ShowUnderAccumulators(ReportQuery& query, int prototype) {
    query.columns[query.columns.indexOf("cod_conc")] =
        QString(
            "(CASE WHEN alias.COD_CONC IN (SELECT P.COD_CONC FROM NM_PROTO P WHERE P.COD_EMPR = alias.COD_EMPR"
            " AND P.COD_PROT = %1) THEN alias.COD_CONC ELSE B.COD_ACUM END) AS COD_CONC")
            .arg(prototype);
    query.groupBy << "B.COD_ACUM";
}

// The periods of the row's payroll type, R, in which its date falls.
constexpr const char* kPeriodsOfRow =
    " LEFT JOIN NM_GPROT G ON G.COD_EMPR = alias.COD_EMPR AND G.COD_GPRO = alias.COD_GPRO"
    " LEFT JOIN NM_PERIO R ON R.COD_EMPR = alias.COD_EMPR AND R.COD_PARE = G.COD_PARE"
    " AND alias.fec_acum between R.FEC_DESD and R.FEC_HAST";
// Another period E of that type, which begins before or after R ("<" or ">"), and in which the row's
// date falls too.
QString OtherPeriodOfRow(const char* begins) {
    return QString(
               "E.COD_EMPR = R.COD_EMPR AND E.COD_PARE = R.COD_PARE AND E.FEC_DESD %1 R.FEC_DESD"
               " AND alias.fec_acum between E.FEC_DESD and E.FEC_HAST")
        .arg(begins);
}

QString Day(const Field& date) {
    return FormatDateTime(u"dd/MM/yyyy", date.AsDateTime());
}

// Periods that overlap would each claim the rows they share. Says which pairs do, among the rows.
void NoteOverlappingPeriods(const ReportRun& run) {
    SClientDataSet& pairs = run.data.QryTemporal;
    run.queries.Open(
        {.distinct = true,
         .columns = {"G.COD_PARE", "R.NUM_PERI", "R.FEC_DESD", "R.FEC_HAST", "E.NUM_PERI AS OTR_PERI",
                     "E.FEC_DESD AS OTR_DESD", "E.FEC_HAST AS OTR_HAST"},
         .join = kPeriodsOfRow + QString(" JOIN NM_PERIO E ON ") + OtherPeriodOfRow(">"),
         .orderBy = {"G.COD_PARE", "R.FEC_DESD", "E.FEC_DESD"}},
        pairs);
    QStringList overlaps;
    for (pairs.First(); !pairs.Eof(); pairs.Next())
        overlaps << QString("tipo %1: periodo %2 (%3 a %4) y periodo %5 (%6 a %7)")
                        .arg(pairs["COD_PARE"].AsString(), pairs["NUM_PERI"].AsString(),
                             Day(pairs["FEC_DESD"]), Day(pairs["FEC_HAST"]), pairs["OTR_PERI"].AsString(),
                             Day(pairs["OTR_DESD"]), Day(pairs["OTR_HAST"]));
    pairs.Close();
    if (!overlaps.isEmpty())
        run.Notice(
            "Estos periodos de nómina se superponen; cada registro que cae en dos se imprime una sola vez, en el "
            "que empieza primero:\n" +
            overlaps.join(u'\n'));
}

// The rows that fall in no payroll period make a last slip of the contract, for the report's dates.
// A row that falls in two belongs to the one that begins first.
void AddPayrollPeriods(ReportQuery& query) {
    const QStringList period{"R.NUM_PERI", "R.FEC_DESD", "R.FEC_HAST"};
    query.join += kPeriodsOfRow + QString(" AND NOT EXISTS (SELECT 1 FROM NM_PERIO E WHERE ") +
                  OtherPeriodOfRow("<") + ")";
    query.columns += {"R.NUM_PERI", "COALESCE(R.FEC_DESD, :PFECDESD) AS FEC_DESD",
                      "COALESCE(R.FEC_HAST, :PFECHAST) AS FEC_HAST"};
    query.groupBy += period;
    query.orderBy = kContract + QStringList{"R.NUM_PERI NULLS LAST", "R.FEC_DESD", "R.FEC_HAST"} +
                    query.orderBy.mid(kContract.size());
}

QString DateColumn(DateTime date, const char* name) {
    return QString(
               "{IF MSSQL} CONVERT(VARCHAR(10),'%1', 103) {FI} {IF ORA} TO_DATE('%1', 'DD/MM/YYYY'){FI} AS %2")
        .arg(FormatDateTime(u"dd/MM/yyyy", date), name);
}

// The slip is headed by a period in every variant; here that is the report's range.
void AddReportRange(const ReportRun& run, ReportQuery& query) {
    query.columns << DateColumn(run.data.gFecDesd, "FEC_DESD") << DateColumn(run.data.gfecHast, "FEC_HAST")
                  << "0 AS NUM_PERI";
}

Branch StandardSlipOver(const ReportRun& run, ReportQuery query, bool byPeriods) {
    AddConceptType(run, query);
    if (byPeriods) {
        AddPayrollPeriods(query);
        NoteOverlappingPeriods(run);
    } else
        AddReportRange(run, query);
    return {
        .query = query,
        .page = Page::Slip,
        .prepare =
            [&run] {
                run.data.paySlip.AbrirQuerysDesprendible();
                ReckonPayments(run);
                return true;
            },
        .report = "frxRptRep03",
    };
}

}  // namespace

// Printed once, also when "Página" is ticked: the slip reads that box itself and puts one slip on a page.
Branch StandardSlip(const ReportRun& run) {
    const SClientDataSet& settings = run.data.QryPeConfi;
    if (settings["AGR_CONC"].AsString() == "S" && settings["COD_PROT"].IsNull())
        throw Error(
            "En el programa ZPeConfi se encuentra parametrizado \"Valida Concepto que Agrupa\" y no se "
            "encuentra un prototipo valido ");

    const bool grouped = run.form.CBAgruparConceptosstandar->isChecked();
    if (run.Country() == kCountryByAccumulator)
        return StandardSlipOver(
            run, grouped ? AccumulatorLines() : UngroupedLines({"cod_conc", "sec_conc", "cod_ccos"}), false);

    ReportQuery query = grouped ? GroupedLines() : UngroupedLines();
    if (const int prototype = GroupingPrototype(run); prototype != 0) ShowUnderAccumulators(query, prototype);
    return StandardSlipOver(run, query, run.form.ChckBXPeriodo->isChecked());
}

Branch SlipWithRemarks(const ReportRun& run) {
    return {
        .query = {.columns = run.WithThirdParty(kRemarkedRow),
                  .orderBy = kContract + QStringList{"cod_conc"}},
        .page = Page::Slip,
        .signatureSection = "RptNomina18",
        .report = "frxRptRep18",
    };
}

Branch FullPageSlip(const ReportRun&) {
    return {
        .query = {.columns = kRemarkedRow + QStringList{"sec_conc", "val_tota", "cod_terc"},
                  .orderBy = {"cod_empl", "nro_cont", "cod_conc"}},
        .page = Page::Slip,
        .report = "frxRptRep27",
    };
}

ReportQuery AffiliationSlipQuery() {
    return {.columns = kContract + QStringList{"cod_ccos", "cod_conc", "fec_acum", "val_acum"},
            .join = kConceptJoin,
            .orderBy = kContract + QStringList{"cod_ccos", "cod_conc", "B.tip_conc"}};
}

Branch AffiliationSlip(const ReportRun& run) {
    run.Describe(run.form.ChbDespHonduras->text());
    run.catalogue.gBoNroAfiliacion = run.form.ChkNroAfilia->isChecked();
    return {.query = AffiliationSlipQuery(), .report = "frxRptRep36", .endsPreview = false};
}

}  // namespace zolmar::vexora::branches
