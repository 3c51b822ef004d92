// The base of the groups of script functions. A group holds no state: it is made for a call, reads
// the row being printed and leaves its findings in the catalogue's fields.
//
// Whatever a look-up does not find is emptied or named as missing, never left as the previous row
// had it: that would print one person's data under another's name.
#pragma once

#include "report_catalogue/report_catalogue.h"

namespace zolmar::vexora {

inline constexpr const char* kNotInDatabase = "NO EXISTE EN BASE DE DATOS";
inline constexpr const char* kNotInTheDatabase = "NO EXISTE EN LA BASE DE DATOS";

class FunctionGroup {
public:
    explicit FunctionGroup(TDtmRfpre& catalogue) : catalogue_(catalogue) {}

protected:
    int Company() const { return data_.Company(); }
    // Of the report query's current row.
    int RowCompany() const { return row_["cod_empr"].AsInteger(); }
    double Employee() const { return row_["cod_empl"].AsFloat(); }
    QString Contract() const { return row_["nro_cont"].AsString(); }
    // The current company with the row's employee and contract.
    VariantArray ContractKey() const { return {Company(), Employee(), Contract()}; }

    // QryNmContr on the row's contract; empty when there is none.
    const SClientDataSet& ContractRow() const;
    // How the row's contract is paid, from the run's reckoning; a contract outside it is looked up
    // alone, without its amounts.
    const ContractPay& PaymentOfRow() const {
        return PaymentOf(row_.FindField("cod_empr") ? RowCompany() : Company(), Employee(), Contract());
    }
    const ContractPay& PaymentOf(int company, double employee, const QString& contract) const;
    // QryTemporal on the contract's salary history up to that date, the latest first.
    const SClientDataSet& SalaryHistory(DateTime until) const;
    // Takes con_fij1 to con_fij3 as the fixed concepts that the report prints.
    void ShowFixedConcepts(const SClientDataSet& source) const;
    void ClearFixedConcepts() const;

    TDtmRfpre& catalogue_;
    TDtmNmPreno& data_ = catalogue_.data;
    const SClientDataSet& row_ = data_.QryReportes;
};

// The text of `field` in the first row that holds the key.
std::optional<QString> FindText(SClientDataSet& rows, const QString& keyFields, const VariantArray& key,
                                const char* field);
// The same, after bringing a look-up whose parameters are that key to it.
std::optional<QString> LookUpText(SClientDataSet& lookUp, const QString& keyFields, const VariantArray& key,
                                  const char* field);

// "PÉREZ GÓMEZ ANA", from the columns ape_empl and nom_empl.
QString SurnamesFirst(const SClientDataSet& person);

}  // namespace zolmar::vexora
