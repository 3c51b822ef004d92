/*
 * Works out the printed figures of a pay slip, row by row, and its net pay. A scroll of
 * QryReportePDF runs two halves: the first settles the concept, its printed name and its balance,
 * the second the sums and amounts. Results go to the shared fields of data_, and later steps read
 * what earlier ones left there or in QryNmConce, so their order matters. CalculaNeto walks the
 * slip and counts on those steps having run for the row it stands on.
 */
#include "payroll_data/pay_slip_totals.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "payroll_data/payroll_data_module.h"
#include "payroll_data/screen_selection.h"
#include "platform/runtime/errors.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/sql_text.h"
#include "platform/runtime/text.h"

namespace zolmar::vexora {
namespace {

const QString kBalanceMask = "###,###,##0.00";

// The columns of NM_PARCO whose concept is printed with the entity it is paid to, and its kind.
constexpr std::pair<const char*, const char*> kEntityConcepts[] = {
    {"cod_pens", "AFP"}, {"cod_salu", "EPS"}, {"cod_cesa", "AFC"}};

template <typename Work>
void Half(const QString& name, Work work) {
    try {
        work();
    } catch (const std::exception& error) {
        const QString message = MessageOf(error);
        throw Error(name + (message.isEmpty() ? " Unmanaged" : ": " + message));
    }
}

}  // namespace

TRegNeto PaySlipTotals::CalculaNeto() {
    SClientDataSet& slip = data_.QryReportePDF;
    TRegNeto net;
    if (slip.IsEmpty()) return net;
    QSet<QStringList> counted;
    // Moving the cursor runs QryReportePDFAfterScroll, which puts QryNmConce on the row's concept
    // and refreshes groupTotal_; the sums below need both. Two grouped rows of 1000 and 200 each
    // see a total of 1200, and only the first adds it. The walk leaves the cursor at the end.
    for (slip.First(); !slip.Eof(); slip.Next()) {
        double& side = IsEarning() ? net.Valdeve : net.Valdedu;
        if (!data_.gBoAgrupa) {
            side += slip["val_acum"].AsFloat();
        } else if (const QStringList group = GroupConditions(); !counted.contains(group)) {
            counted << group;
            side += groupTotal_;
        }
    }
    net.Valneto = net.Valdeve - net.Valdedu;
    net.NetoAPag = FormatMoney(net.Valneto);
    return net;
}

void PaySlipTotals::QryReportePDFAfterScroll() {
    // NameConcept has to come before WriteBalance, which reads res_sald from QryNmConce, and
    // before the second half, where IsEarning reads tip_conc. An error in the first half leaves
    // the second undone.
    Half("1ra mitad", [this] {
        FindIntegralConcepts();
        NameConcept();
        WriteBalance();
    });
    Half("2da mitad", [this] {
        ValorFactorIntegral();
        SumarAcumulados();
        WriteAmounts();
    });
}

void PaySlipTotals::QryReportePDFAfterClose() {
    // Events waiting in the queue are handled here, so other handlers may run before the close
    // returns to its caller.
    QCoreApplication::processEvents();
}

void PaySlipTotals::FindIntegralConcepts() {
    // Zero tells ValorFactorIntegral that there is nothing to add up. It is set before the test,
    // since gInSalInte keeps the value of an earlier row when this one is not of type "I".
    data_.gInFacInte = 0;
    if (data_.QryReportePDF["tip_sala"].AsString() != "I") return;
    data_.QryNmParco.Reopen({data_.Company()});
    data_.gInSalInte = data_.QryNmParco["cod_inte"].AsInteger();
    data_.QryNmConcInt.Reopen({data_.Company(), data_.gInSalInte, data_.gInSalInte});
    data_.gInFacInte = data_.QryNmConcInt["COD_CONC"].AsInteger();
}

// Leaves QryNmConce on the row's concept, where the other steps read it.
void PaySlipTotals::NameConcept() {
    const SClientDataSet& row = data_.QryReportePDF;
    const int code = row["cod_conc"].AsInteger();
    ReConsultarQry(data_.QryNmConce, {row["cod_empr"].AsInteger(), code});
    if (data_.QryNmConce.Locate("cod_conc", {code}))
        data_.gStNomconce = Trim(data_.QryNmConce["nom_conc"].AsString());
    // NameEntity builds the text afresh from the concept's name, so a code found in two columns
    // never ends up with both entities. QryNmParco must be open by now, as only rows of type "I"
    // reopen it.
    for (const auto& [column, kind] : kEntityConcepts)
        if (data_.QryNmParco[column].Value() == code) NameEntity(kind);
}

void PaySlipTotals::NameEntity(const QString& kind) {
    const SClientDataSet& row = data_.QryReportePDF;
    SClientDataSet& affiliation = data_.QryNmCuent2;
    if (!affiliation.Locate("cod_empl;nro_cont;tip_enti",
                            {row["cod_empl"].Value(), row["nro_cont"].Value(), kind}))
        return;
    // A change of entity that starts after the report's dates does not count yet.
    const QString previous = Trim(affiliation["ANT_ENTI"].AsString());
    // With gfecHast on 30 June, an entity starting on 1 July gives way to ANT_ENTI, while one
    // starting on 30 June counts. Without a previous entity the new one is used whatever its date.
    const bool notYet = affiliation["FEC_INIC"].AsDateTime() > data_.gfecHast && !previous.isEmpty();
    const Variant entity = notYet ? previous : affiliation["cod_enti"].Value();
    if (!data_.QryNmEntid2.Locate("cod_enti;tip_enti", {entity, kind})) return;
    const QString name = data_.QryNmEntid2["NOM_ENTI"].AsString();
    data_.gStNomconce =
        Trim(data_.QryNmConce["nom_conc"].AsString()) + " " + (kind == "AFC" ? Trim(name) : name);
}

void PaySlipTotals::WriteBalance() {
    if (!data_.gBoSaldo) return data_.gstSaldo.clear();
    if (data_.QryNmConce["res_sald"].AsString() != "S") return;
    const SClientDataSet& row = data_.QryReportePDF;
    const ReportOptions& options = data_.Options();
    data_.balances.AbrirNovedades(row["cod_empr"].AsInteger(), row["cod_empl"].AsFloat(),
                                  row["nro_cont"].AsString());
    data_.QryNmNoved.SetFilter(
        QString("cod_empl > 0 and (fec_pago >= %1 and fec_pago <= %2)")
            .arg(sql_text::Quote(options.FirstDateText()), sql_text::Quote(options.LastDateText())));
    const bool byCostCentre = options.GroupingIndex() == ReportOptions::ByCostCentre;
    data_.gstSaldo = FormatFloat(kBalanceMask, byCostCentre ? CostCentreBalance() : RowBalance());
}

double PaySlipTotals::CostCentreBalance() {
    const SClientDataSet& row = data_.QryReportePDF;
    return data_.balances.SaldoPrestamoCcos(std::trunc(row["cod_empl"].AsFloat()), row["nro_cont"].AsString(),
                                            row["cod_conc"].AsInteger(), row["sec_conc"].AsInteger(),
                                            row["cod_ccos"].AsInteger(), data_.gfecHast);
}

// A grouped slip takes the group's sum when it is positive and otherwise goes on to the row's own
// rule, chosen by table letter. For 'P' and 'A', a val_tota of 1000 less a val_acum of 300 gives
// 700, and a negative difference gives 0.
double PaySlipTotals::RowBalance() {
    if (data_.gBoAgrupa)
        if (const double sum = OpenGroup("SELECT SUM(P.VAL_ACUM) AS VAL_ACUM")["VAL_ACUM"].AsFloat(); sum > 0)
            return sum;
    const SClientDataSet& row = data_.QryReportePDF;
    switch (data_.gTablaUsadaA) {
        case 'P':
        case 'A': return std::max(0.0, row["val_tota"].AsFloat() - row["val_acum"].AsFloat());
        case 'H': return 0;
        default:
            return std::max(0.0, data_.balances.CalculaSaldoTotal(row["cod_empl"].AsFloat(),
                                                                  row["cod_conc"].AsInteger()));
    }
}

void PaySlipTotals::ValorFactorIntegral() {
    const SClientDataSet& row = data_.QryReportePDF;
    data_.gExValSuelInt = data_.gExvalFactori = 0;
    if (row["cod_conc"].AsInteger() != data_.gInSalInte || row["tip_sala"].AsString() != "I" ||
        data_.gInFacInte <= 0)
        return;
    // The scratch dataset is shared, and VerDigiFlags uses it too, so the sum is copied out at
    // once. Both end dates count.
    SClientDataSet& factor = data_.Screen().ScratchDataSet();
    OpenStatement(factor,
                  QString("SELECT SUM(VAL_ACUM) AS VAL_ACUM, SUM(CAN_ACUM) CAN_ACUM FROM %1"
                          " WHERE COD_EMPR = :PCODEMPR AND FEC_ACUM >= :PFECINIC AND FEC_ACUM <= :PFECFINA"
                          " AND COD_EMPL = :PCODEMPL AND NRO_CONT = :PNROCONT AND COD_CONC = :PCODCONC")
                      .arg(TableOfLetter(data_.gTablaUsadaA).name),
                  {{"PCODEMPR", row["cod_empr"].Value()},
                   {"PFECINIC", data_.gFecDesd},
                   {"PFECFINA", data_.gfecHast},
                   {"PCODEMPL", row["cod_empl"].Value()},
                   {"PNROCONT", row["nro_cont"].Value()},
                   {"PCODCONC", data_.gInFacInte}});
    data_.gExvalFactori = factor["VAL_ACUM"].AsFloat();
}

void PaySlipTotals::SumarAcumulados() {
    if (!data_.gBoAgrupa) return;
    const SClientDataSet& sums = OpenGroup("SELECT SUM(val_acum) AS VAL_ACUM, SUM(can_acum) AS CAN_ACUM");
    // Only positive sums reach the public totals, whereas groupTotal_ takes any value: a group
    // adding up to -50 leaves gExDevTotaConc alone but still reaches WriteAmounts and CalculaNeto
    // as -50.
    if (const double quantity = sums["CAN_ACUM"].AsFloat(); quantity > 0) data_.gVrCanTotaConc = quantity;
    groupTotal_ = sums["VAL_ACUM"].AsFloat();
    if (groupTotal_ > 0) (IsEarning() ? data_.gExDevTotaConc : data_.gExDedTotaConc) = groupTotal_;
}

void PaySlipTotals::WriteAmounts() {
    const SClientDataSet& row = data_.QryReportePDF;
    const bool grouped = data_.gBoAgrupa;
    const double amount = grouped ? groupTotal_ : row["val_acum"].AsFloat();
    data_.gExValDevengado = IsEarning() ? amount : 0;
    data_.gEXValDeducido = IsEarning() ? 0 : amount;
    data_.gSmCodConc = row["cod_conc"].AsInteger();
    data_.gSmSecConc = row["sec_conc"].AsInteger();
    const double quantity = row["can_acum"].AsFloat();
    // The row's own quantity decides whether one is shown, and grouping only changes which: 2 in a
    // group of 5 gives 5, but 0 in that group gives 0.
    data_.gsmCantid = quantity <= 0 ? 0 : grouped ? data_.gVrCanTotaConc.AsFloat() : quantity;
}

// What the rows summed with the current one have in common.
QStringList PaySlipTotals::GroupConditions() {
    ReportOptions& options = data_.Options();
    if (options.GroupingIndex() < 0) options.SetGroupingIndex(ReportOptions::ByEmployee);
    const int grouping = options.GroupingIndex();
    const auto same = [this](const QString& column) {
        return "P." + column + " = " + sql_text::Literal(data_.QryReportePDF[column].Value());
    };
    // These texts are both the conditions of OpenGroup's statement and the key by which
    // CalculaNeto tells groups apart, so a change here alters both alike. The alias P has to match
    // that statement.
    QStringList conditions{same("COD_CONC")};
    if (!options.GroupsConcepts()) conditions << same("SEC_CONC");
    // Relies on the order of the grouping constants: any value above ByCostCentre sums across
    // employees.
    if (grouping <= ReportOptions::ByCostCentre) conditions << same("COD_EMPL");
    if (grouping == ReportOptions::ByContract) conditions << same("NRO_CONT");
    if (grouping == ReportOptions::ByCostCentre) conditions << same("COD_CCOS");
    return conditions;
}

SClientDataSet& PaySlipTotals::OpenGroup(const QString& select) {
    return OpenOverSelection(data_, {select, GroupConditions(), data_.gFecDesd, data_.gfecHast});
}

// Valid only once NameConcept has placed QryNmConce. Whatever is not "I", a blank included, counts
// as a deduction.
bool PaySlipTotals::IsEarning() const {
    return data_.QryNmConce["tip_conc"].AsString() == "I";
}

}  // namespace zolmar::vexora
