/*
 * Fills the blocks of a pay slip: position, cost centre, risk area, salary and the way of payment.
 * CalDatosPrinc brings QryNmContr to the row's contract once and passes it to the Fill methods,
 * while CalDatConsigna works from the payment reckoning. Both leave their findings in the
 * catalogue's fields for the slip to print. The remaining functions pass a row's keys, or an
 * amount, on to the payroll services.
 */
#include "report_catalogue/functions/slip_blocks.h"

#include <QHash>

#include "platform/runtime/formats.h"
#include "platform/suite/amount_in_words.h"
#include "report_catalogue/functions/organisation_names.h"
#include "report_catalogue/functions/positions.h"

namespace zolmar::vexora {
namespace {

constexpr const char* kMissing = "NO EXISTE BASE DE DATOS";
constexpr const char* kMissingBank = "No EXISTE BASE DE DATOS";
constexpr int kPositionNameLength = 30;
// Decides only the wording of a deposit: slips of this country say "Consignado en ", those of
// others "Transferencia Bancaria ".
constexpr int kHomeCountry = 1;
// Its slips show the contribution base in place of the basic salary.
constexpr int kContributionBaseCountry = 4;

}  // namespace

QString SlipBlocks::CalDatosPrinc() {
    // Must come first: FillPosition is not given the contract, but Positions falls back on
    // QryNmContr when neither moves nor history have a row. The answer is always empty, since the
    // results are in the fields.
    const SClientDataSet& contract = ContractRow();
    FillPosition();
    FillCostCentre(contract);
    FillRiskArea(contract);
    FillSalary(contract);
    return {};
}

void SlipBlocks::FillPosition() {
    Positions positions(catalogue_);
    const QString code = positions.CodeForSlip();
    const auto name = positions.Name(RowCompany(), code);
    catalogue_.gStCodCarg = name ? code : QString();
    // Cut to 30 characters: a name of 34 loses its last four.
    catalogue_.gStNomCarg = name ? name->left(kPositionNameLength) : kMissing;
}

// Code and name go together: when the centre has no name, its code is emptied too and only the
// missing text prints.
void SlipBlocks::FillCostCentre(const SClientDataSet& contract) {
    const auto name = OrganisationNames(catalogue_).CostCentreName(contract);
    catalogue_.gStCodCcos = name ? contract["cod_ccos"].AsString() : QString();
    catalogue_.gStNomCcos = name.value_or(kMissing);
}

void SlipBlocks::FillRiskArea(const SClientDataSet& contract) {
    // Cleared before the test, so a run without risk areas prints none left from earlier.
    catalogue_.gStNomArea.clear();
    if (!catalogue_.gBoIncArea) return;
    data_.QrySoAreas.Reopen({RowCompany(), contract["cod_area"].AsInteger()});
    catalogue_.gStNomArea = "Área Riesgo: " + data_.QrySoAreas["NOM_AREA"].AsString();
}

void SlipBlocks::FillSalary(const SClientDataSet& contract) {
    // This country's figure is computed from the contract's salary and rounded to whole units. It
    // has no fixed concepts to show beside it, so those are set to 0.
    if (data_.ConsultarPaisEmpr() == kContributionBaseCountry) {
        QString text;
        catalogue_.gDoSueBasi = RoundTo(data_.salaries.CalculaSueldoImponible(
                                            Employee(), Contract(), contract["sue_basi"].AsFloat(), text),
                                        0);
        ClearFixedConcepts();
    } else if (!catalogue_.Options().SlipOmitsSalary()) {
        const SClientDataSet& history = SalaryHistory(row_["FEC_HAST"].AsDateTime());
        // A contract with no salary change up to the row's FEC_HAST uses the salary on the
        // contract. Both sets have sue_basi and con_fij1 to con_fij3, so the lines below serve
        // either. The history lives in QryTemporal and must be read before that set is used again.
        const SClientDataSet& source = history.IsEmpty() ? contract : history;
        catalogue_.gDoSueBasi = source["sue_basi"].AsFloat();
        ShowFixedConcepts(source);
    }
}

// Only a contract paid by deposit names an account: any other slip says how it is paid instead, or
// why it is not, so that no slip names a deposit that no report makes.
QString SlipBlocks::CalDatConsigna() {
    const ContractPay& pay = PaymentOfRow();
    // Only the deposit branch fills all three, so they are emptied first; otherwise a cheque slip
    // would carry the account and branch of the slip before it.
    catalogue_.gStCuenta = catalogue_.gStNomEnti = catalogue_.gStNomSucu = QString();
    if (pay.IsDeposited()) {
        catalogue_.gStCuenta = pay.Account()->number;
        FillBank(*pay.Account());
        const bool transfer = data_.ConsultarPaisEmpr() != kHomeCountry;
        // A reason not to pay goes before the form: a contract with form "C" and such a reason
        // prints the reason, not CHEQUE.
        catalogue_.gStLblCons = transfer ? "Transferencia Bancaria " : "Consignado en ";
    } else if (const Reason why = pay.Unpayable(); !why.IsEmpty()) {
        catalogue_.gStLblCons = "No se paga: ";
        catalogue_.gStNomEnti = why.text;
    } else {
        // Deposits were dealt with above, so "G" gets here only when no deposit is made. A form
        // that is not in the table gives an empty text after the label.
        static const QHash<QString, QString> kOtherwise{
            {"C", "CHEQUE"}, {"E", "EFECTIVO"}, {"D", "DESPRENDIBLE"}, {"G", "CONSIGNACIÓN SIN CUENTA"}};
        catalogue_.gStLblCons = "Forma de Pago ";
        catalogue_.gStNomEnti = kOtherwise.value(pay.form);
    }
    return catalogue_.gStNomEnti;
}

void SlipBlocks::FillBank(const PayAccount& account) {
    ReConsultarQry(data_.QryNmEntid, {Company()});
    ReConsultarQry(data_.QryNmSucur, {Company()});
    // The type is part of the key along with the entity's code. The branch is added only for the
    // second search, whose key has four fields.
    VariantArray key{RowCompany(), account.entity, account.type};
    const auto bank = FindText(data_.QryNmEntid, "cod_empr;cod_enti;tip_enti", key, "nom_enti");
    catalogue_.gStNomEnti = bank.value_or(kMissingBank);
    // Without the bank its branch is not searched, and gStNomSucu stays empty as CalDatConsigna
    // left it. A known bank with an unknown branch prints its name and the missing text for the
    // branch.
    if (!bank) return;
    key.push_back(account.branch);
    catalogue_.gStNomSucu = FindText(data_.QryNmSucur, "cod_empr;cod_enti;tip_enti;cod_sucu", key, "nom_enti")
                                .value_or(kMissingBank);
}

QString SlipBlocks::CalObsRete(const SClientDataSet& row) {
    return data_.paySlip.ObservacionRetencion(row["cod_empl"].AsFloat(), row["nro_cont"].AsString(),
                                              row["fec_acum"].AsDateTime(), row["cod_conc"].AsInteger());
}

double SlipBlocks::ObtenerSDI(const SClientDataSet& row) {
    return data_.salaries.ObtenerSDI(row["cod_empl"].AsFloat(), row["nro_cont"].AsString(),
                                     row["fec_acum"].AsDateTime());
}

// Counts within the report's whole range, from gFecDesd to gfecHast, not up to the row's own date
// as the two functions above do.
int SlipBlocks::NroRegistros(const SClientDataSet& row) {
    return data_.counters.NroRegistros(row["cod_empl"].AsFloat(), row["nro_cont"].AsString(),
                                       row["cod_conc"].AsInteger(), data_.gFecDesd, data_.gfecHast);
}

QString SlipBlocks::MontoEscrito(double amount) {
    // QryTemporal is handed over here, so rows left in it by SalaryHistory should have been read
    // by then.
    return ValorEscrito(amount, data_.QryEmpresa["COD_EMPR"].AsInteger(), data_.QryTemporal);
}

}  // namespace zolmar::vexora
