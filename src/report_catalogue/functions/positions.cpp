/*
 * Finds the code of the position held at the end of the range by trying the moves of position,
 * then the employee's history, then the contract row. Listings and slips differ only in the
 * statements they hand to FirstCode. Name turns a code into its text and is a separate step, so
 * callers decide what to print when there is none.
 */
#include "report_catalogue/functions/positions.h"

namespace zolmar::vexora {
namespace {

constexpr const char* kMovesOfEmployee =
    "SELECT COD_CARG FROM NM_HICAR WHERE COD_EMPR = :P_COD_EMPR AND COD_EMPL = :P_COD_EMPL"
    " AND FEC_MOVE <= :P_FEC_MOVI ORDER BY FEC_MOVI DESC, RMT_HICA DESC";
constexpr const char* kHistoryOfEmployee =
    "select cod_carg from bi_hvint where cod_empr = :pCodEmpr and cod_empl = :pCodEmpl"
    " and act_hora <= :pFecFina order by rmt_hvin desc";
constexpr const char* kMovesByDate =
    "SELECT COD_CARG FROM NM_HICAR WHERE COD_EMPR = :P_COD_EMPR AND COD_EMPL = :P_COD_EMPL"
    " AND NRO_CONT = :P_NRO_CONT AND FEC_MOVE <= :P_FEC_MOVI ORDER BY FEC_MOVE DESC, RMT_HICA ASC";

}  // namespace

QString Positions::CodeForListing() {
    return data_.gStDigfDian == u'S' ? FirstCode(kMovesOfEmployee, kHistoryOfEmployee) : CodeForSlip();
}

QString Positions::CodeForSlip() {
    // With gStDigfDian at S the slip keeps the statements held in the data module, whatever
    // gBoDigiMarvosta says.
    const bool byDate = data_.gBoDigiMarvosta && data_.gStDigfDian != u'S';
    return FirstCode(byDate ? kMovesByDate : data_.gStQryHicar, data_.gStQryHvint);
}

QString Positions::FirstCode(const QString& moves, const QString& history) {
    for (const auto& [source, statement] :
         {std::pair{&data_.QryNmHicar, moves}, {&data_.QryBiHvint, history}}) {
        source->Close();
        source->SetCommandText(statement);
        VariantArray values{Company(), Employee(), data_.gfecHast};
        // Statements come with three parameters or four. The fourth is the contract, which goes
        // before the date: company, employee, contract, date, the order in which kMovesByDate
        // names them. A new statement must keep that order.
        if (source->Params.Count() > std::ssize(values)) values.insert(values.end() - 1, Contract());
        source->Reopen(values);
        // The first row decides, so each statement's ORDER BY chooses the position. A row with a
        // blank code also ends the search.
        if (!source->IsEmpty()) return (*source)["cod_carg"].AsString();
    }
    return data_.QryNmContr["cod_carg"].AsString();
}

std::optional<QString> Positions::Name(int company, const QString& code) {
    return LookUpText(data_.QryBiCargo, "cod_empr;cod_carg", {company, code}, "nom_carg");
}

}  // namespace zolmar::vexora
