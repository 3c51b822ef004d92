// The payroll data module: the datasets, the state shared through it, and the collaborators that
// hold its rules and computations. Operations that need none of this are the free functions of
// requery.h and statement_text.h.
#pragma once

#include "payroll_data/balances.h"
#include "payroll_data/corrections_log.h"
#include "payroll_data/counters.h"
#include "payroll_data/pay_slip_queries.h"
#include "payroll_data/pay_slip_totals.h"
#include "payroll_data/payroll_datasets.h"
#include "payroll_data/payroll_fields.h"
#include "payroll_data/payroll_table.h"
#include "payroll_data/report_options.h"
#include "payroll_data/requery.h"
#include "payroll_data/row_guards.h"
#include "payroll_data/row_names.h"
#include "payroll_data/row_validation.h"
#include "payroll_data/salaries.h"
#include "payroll_data/screen_context.h"
#include "platform/suite/application.h"

namespace zolmar {
class TDtmGnArbol;
}

namespace zolmar::vexora {

class TDtmNmPreno : public PayrollDataSets, public PayrollFields, public PaySlipFields {
public:
    // Opens nothing: the connection belongs to the main form, which does not exist yet.
    explicit TDtmNmPreno(Application& host);

    // Gives every dataset the screen's connection. Until then, opening one is an Error.
    void Connect(ScreenContext& screen, TDtmGnArbol& trees);
    void Connect(ReportOptions& options);
    // Forgets all three, for when they go before this module does.
    void Disconnect();

    Application& application;
    int Company() const { return application.Tag; }
    // Each is an Error while not connected.
    ScreenContext& Screen() const;
    ReportOptions& Options() const;
    TDtmGnArbol& Trees() const;

    RowGuards guards{*this};
    RowValidation validation{*this};
    RowNames names{*this};
    CorrectionsLog log{*this};
    Salaries salaries{*this};
    Counters counters{*this};
    Balances balances{*this};
    PaySlipQueries paySlip{*this};
    PaySlipTotals paySlipTotals{*this};

    // A configuration flag of the current company, trimmed; "0" when it has none.
    QString VerDigiFlags(const QString& code);
    // The country in QryEmpresa.
    int ConsultarPaisEmpr() const;
    // Leaves `caption` as it is when the table letter is none of the three.
    void TablaUsada(QString& caption) const;
    static void VerificaTabla(SClientDataSet& dataSet) { dataSet.Close(); }
    // Searching needs no preparation in this module.
    void SetupDatosBusqueda() {}

private:
    void DtmNmPrenoCreate();
    void AttachEvents();

    ScreenContext* screen_ = nullptr;
    ReportOptions* options_ = nullptr;
    TDtmGnArbol* trees_ = nullptr;
};

}  // namespace zolmar::vexora
