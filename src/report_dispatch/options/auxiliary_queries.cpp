#include "report_dispatch/options/auxiliary_queries.h"

#include "payroll_data/payroll_data_module.h"
#include "payroll_data/statement_text.h"
#include "platform/runtime/sql_text.h"
#include "report_dispatch/approval.h"
#include "report_dispatch/options/options_form.h"
#include "report_dispatch/options/report_dates.h"
#include "report_dispatch/query_builder.h"

namespace zolmar::vexora {
namespace {

// %1 is the payroll table. The rows of an employee who is not on file stay, with no name, so that
// the listing by name adds up to the one by identification.
const QString kAlphabetical =
    "select %1.cod_empr, %1.cod_empl,bi_emple.nom_empl,bi_emple.ape_empl, fec_acum,val_acum,can_acum,"
    " cod_conc,tip_nomi,nro_cont, tip_sala,cod_tnom,cod_cenp,sec_conc,cod_acum,"
    " num_cuot,per_acum,mes_acum,num_dias, fec_inic,fec_fina, val_tota,num_diar,"
    " val_real,cod_arbo,cod_ccos,cod_niv1,cod_niv2,cod_niv3, cod_niv4,cod_niv5,cod_niv6,cod_niv7,rmt_nive,"
    " %1.cod_gpro from %1 left join bi_emple"
    " on %1.cod_empr = bi_emple.cod_empr and %1.cod_empl = bi_emple.cod_empl"
    " where %1.cod_empr = :P_COD_EMPR and %1.fec_acum BETWEEN :PFECDESD and :PFECHAST ";

const QString kAccounts =
    "select a.cod_empr, a.cod_empl, a.nro_cont, b.cod_enti, b.nro_cuen, b.tip_enti, b.cla_cuen, a.for_pago"
    " from nm_contr a, nm_cuent b"
    " where a.cod_empr = b.cod_empr and a.cod_empl = b.cod_empl and a.nro_cont = b.nro_cont"
    " and (b.tip_enti = 'BAN' or b.tip_enti = 'COR')";

// %1 is the payroll table, %2 the company. A row whose contract is not on file, or whose position
// is not, keeps its money, under a position and level of no code.
const QString kPositions =
    "select b.cod_empr, b.cod_conc, b.cod_empl, b.can_acum, b.val_acum, a.cod_carg,"
    " coalesce(c.nom_carg, 'NO ASIGNADO') as nom_carg, c.cod_nive,"
    " b.cod_ccos, a.cod_cenp, a.cod_arbo, a.ide_arbo, a.cod_niv1, a.cod_niv2, a.cod_niv3, a.cod_niv4,"
    " a.cod_niv5, a.cod_niv6, a.cod_niv7, b.cod_terc"
    " from %1 b"
    " left join nm_contr a on a.cod_empr = b.cod_empr and a.cod_empl = b.cod_empl and a.nro_cont = b.nro_cont"
    " left join bi_cargo c on c.cod_empr = a.cod_empr and c.cod_carg = a.cod_carg"
    " where b.cod_empr = %2 and b.fec_acum BETWEEN :P_FEC_INIC and :P_FEC_FINA ";

const QString kOutsidePrototype =
    " and not (exists (select nm_proto.cod_prot from nm_proto where (nm_proto.cod_empr = b.cod_empr) and"
    " (nm_proto.cod_conc = b.cod_conc) and (nm_proto.cod_prot = :PSM_COD_PROT)))";

// A contract of an employee who is not on file is a contract all the same, and may have gone unpaid.
const QString kNamedContracts =
    "select a.cod_empr, a.cod_empl, b.nom_empl, b.ape_empl, a.nro_cont, a.cod_ccos, a.cod_carg, a.tip_cont,"
    " a.cod_cenp, a.cod_gpro, a.cod_tnom, a.ind_acti, a.fec_deja"
    " from nm_contr a left join bi_emple b on a.cod_empr = b.cod_empr and a.cod_empl = b.cod_empl";

// The condition that gives a dataset its columns without rows, until the user chooses.
constexpr const char* kNothingChosen = " and 1=0 ";

const QString kContracts =
    "select a.cod_empr, a.cod_empl, a.nro_cont, a.cod_ccos, a.cod_carg, a.tip_cont, a.cod_cenp, a.cod_gpro,"
    " a.cod_tnom, a.ind_acti, a.fec_deja, a.fec_cont from nm_contr a";

void Empty(SClientDataSet& dataSet) {
    dataSet.Close();
    dataSet.ClearSQL();
}

void Attach(TZSDBQbe& button, SClientDataSet& dataSet, bool auditUser = false) {
    button.setEnabled(true);
    button.SetDataSet(&dataSet);
    button.Inicializar(auditUser);
}

void Attach(TZSDBQbe& button, SClientDataSet& dataSet, const QString& statement, bool auditUser = false) {
    Empty(dataSet);
    dataSet.SetCommandText(statement);
    Attach(button, dataSet, auditUser);
}

void Release(TZSDBQbe& button, std::initializer_list<SClientDataSet*> dataSets = {}) {
    for (SClientDataSet* dataSet : dataSets) dataSet->Close();
    button.SetDataSet(nullptr);
    button.setEnabled(false);
}

// The user's conditions on the screen, which calls the payroll table N or by its name, for the alias b.
QString ScreenFilter(const QString& screenStatement, const QString& table) {
    QString where = DividirSentenciaSql(screenStatement).where;
    for (const QString& qualifier : {QString("N."), table + "."})
        where = sql_text::ReplaceQualifier(where, qualifier, "b.");
    const qsizetype start = sql_text::IndexOf(where, "and (b.");
    return start < 0 ? QString() : where.sliced(start);
}

}  // namespace

AuxiliaryQueries::AuxiliaryQueries(TFrmRep& form, ReportDates& dates, TDtmNmPreno& data)
    : form_(form), dates_(dates), data_(data) {
    form.ZSDBQbe1->OnSetupParametros = [this] { ZSDBQbe1SetupParametros(); };
    form.ZSDBQbe3->OnSetupParametros = [this] { ZSDBQbe3SetupParametros(); };
    Reset();
}

void AuxiliaryQueries::Reset() {
    const QString company = QString::number(data_.Company());
    const QString prefix = TablePrefix(data_.gTablaUsadaA);
    const QString table = prefix.isEmpty() ? lStTabla : prefix.chopped(1);

    // Their statements name the company or the table, whose rows would print under another's heading.
    const bool otherCompany = company != form_.ZSDBQbe1->Empresa;
    if (otherCompany || table != lStTabla)
        for (QCheckBox* box : {form_.ChckBxAlfabetico, form_.ChckBxResumen05, form_.ChckBxResumen07})
            box->setChecked(false);
    if (otherCompany)
        for (QCheckBox* box : {form_.ChckBxEntidades, form_.ChckBxEmplSinLiquCC, form_.ChckBxEmplSinLiqu})
            box->setChecked(false);

    lStTabla = table;
    for (TZSDBQbe* button : {form_.ZSDBQbe1, form_.ZSDBQbe2, form_.ZSDBQbe3, form_.ZSDBQbe4}) {
        button->Empresa = company;
        Release(*button);
    }
}

void AuxiliaryQueries::FollowAlphabetical() {
    if (!form_.ChckBxAlfabetico->isChecked()) return Release(*form_.ZSDBQbe1, {&data_.QryNmAux02});
    Attach(*form_.ZSDBQbe1, data_.QryNmAux02, kAlphabetical.arg(lStTabla));
}

void AuxiliaryQueries::FollowEntities() {
    if (!form_.ChckBxEntidades->isChecked()) return Release(*form_.ZSDBQbe2, {&data_.QryNmAux01});
    Attach(*form_.ZSDBQbe2, data_.QryNmAux01, kAccounts);
}

void AuxiliaryQueries::FollowPositions() {
    SClientDataSet& positions = data_.QryNmAux03;
    if (!form_.ChckBxResumen05->isChecked() && !form_.ChckBxResumen07->isChecked())
        return Release(*form_.ZSDBQbe3, {&positions});

    Empty(positions);
    QString statement = kPositions.arg(lStTabla).arg(data_.Company()) +
                        ScreenFilter(data_.QryNmPreno.CommandText(), lStTabla);
    if (form_.ExcludesPrototype()) {
        OpenWith(data_.QryPeConfi, {{"P_COD_EMPR", data_.Company()}});
        statement += kOutsidePrototype;
    }
    positions.SetCommandText(statement);
    AddOrderBy(positions, {});
    Attach(*form_.ZSDBQbe3, positions);
}

void AuxiliaryQueries::FollowUnsettled() {
    TZSDBQbe& button = *form_.ZSDBQbe4;
    const bool auditUser = data_.application.session.gBoUsuaAudi;
    if (form_.ChckBxEmplSinLiqu->isChecked()) {
        Attach(button, data_.QryNmAux04, kNamedContracts, auditUser);
    } else if (form_.ChckBxEmplSinLiquCC->isChecked()) {
        Empty(data_.QryNmAux04);
        form_.ChckBxEmplSinLiquCCExcel->setEnabled(true);
        Attach(button, data_.QryNmContrAux, kContracts, auditUser);
    } else {
        return Release(button, {&data_.QryNmAux04, &data_.QryNmContrAux});
    }
    button.Zquery(kNothingChosen);
}

bool AuxiliaryQueries::Chosen(const SClientDataSet& rows) {
    return rows.Active() && !sql_text::Contains(rows.CommandText(), QString(kNothingChosen).trimmed());
}

void AuxiliaryQueries::ReadDates() {
    // The user has been told; going on would query the previous dates.
    if (!dates_.Edit3Exit() || !dates_.Edit2Exit()) throw Abort();
}

void AuxiliaryQueries::ZSDBQbe1SetupParametros() {
    ReadDates();
    SClientDataSet& rows = data_.QryNmAux02;
    rows.ParamByName("PFECDESD").value = form_.gDtFecInic;
    rows.ParamByName("PFECHAST").value = form_.gDtFecFina;
    rows.ParamByName("P_COD_EMPR").value = data_.Company();
}

void AuxiliaryQueries::ZSDBQbe3SetupParametros() {
    ReadDates();
    SClientDataSet& rows = data_.QryNmAux03;
    rows.ParamByName("P_FEC_INIC").value = form_.gDtFecInic;
    rows.ParamByName("P_FEC_FINA").value = form_.gDtFecFina;
    // "Excluir Prototipo" may have changed since the statement was written.
    if (Param* prototype = rows.FindParam("PSM_COD_PROT"))
        prototype->value = data_.QryPeConfi["COD_PROE"].AsInteger();
}

}  // namespace zolmar::vexora
