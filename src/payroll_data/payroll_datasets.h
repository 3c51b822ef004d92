// The datasets of the payroll data module, each under its component name. What they send and
// return is declared in datasets/.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar::vexora {

class PayrollDataSets {
    // First, because the members below are entered in it as they are made.
    std::vector<std::unique_ptr<SClientDataSet>> all_;
    SClientDataSet& Declare(const char* name);

public:
    PayrollDataSets();
    PayrollDataSets(const PayrollDataSets&) = delete;
    PayrollDataSets& operator=(const PayrollDataSets&) = delete;

    const std::vector<std::unique_ptr<SClientDataSet>>& DataSets() const { return all_; }
    // By component name, ignoring case; null when there is none.
    SClientDataSet* FindDataSet(QStringView name) const;

    // The screen's payroll rows.
    SClientDataSet& QryNmPreno = Declare("QryNmPreno");

    // The queries of the reports; whoever runs one sets its statement.
    SClientDataSet& QryReportes = Declare("QryReportes");
    SClientDataSet& QryReportesAux = Declare("QryReportesAux");
    SClientDataSet& QryReporteSustituto = Declare("QryReporteSustituto");
    SClientDataSet& QryReportesCont = Declare("QryReportesCont");
    SClientDataSet& QryNmAux01 = Declare("QryNmAux01");
    SClientDataSet& QryNmAux02 = Declare("QryNmAux02");
    SClientDataSet& QryNmAux03 = Declare("QryNmAux03");
    SClientDataSet& QryNmAux04 = Declare("QryNmAux04");
    SClientDataSet& QryNmContrAux = Declare("QryNmContrAux");
    SClientDataSet& QryContrCcosPreno = Declare("QryContrCcosPreno");
    SClientDataSet& QryCountEmpl = Declare("QryCountEmpl");
    SClientDataSet& QryCountPreno = Declare("QryCountPreno");

    // Takes any statement; every user sets its own before opening it.
    SClientDataSet& QryTemporal = Declare("QryTemporal");

    // The corrections log.
    SClientDataSet& QryInsertaLog = Declare("QryInsertaLog");
    SClientDataSet& QryNmInlog = Declare("QryNmInlog");

    // The user's rows, opened at start-up, and the company's, opened at every company change.
    SClientDataSet& QryGnUsuar = Declare("QryGnUsuar");
    SClientDataSet& QryGnPsegu = Declare("QryGnPsegu");
    SClientDataSet& QryNmPerio = Declare("QryNmPerio");
    SClientDataSet& QryNmParco = Declare("QryNmParco");
    SClientDataSet& QryGnArbol = Declare("QryGnArbol");
    SClientDataSet& QryNivel = Declare("QryNivel");
    SClientDataSet& QryGnNivel = Declare("QryGnNivel");
    SClientDataSet& QryEmpresa = Declare("QryEmpresa");
    SClientDataSet& QryPeConfi = Declare("QryPeConfi");
    SClientDataSet& QryGnPazol = Declare("QryGnPazol");
    SClientDataSet& QryNmEparc = Declare("QryNmEparc");
    SClientDataSet& QryGnMoned = Declare("QryGnMoned");
    SClientDataSet& QryGnWebse = Declare("QryGnWebse");

    // Look-ups that follow the payroll row in hand.
    SClientDataSet& QryNmContr = Declare("QryNmContr");
    SClientDataSet& QryNmGprot = Declare("QryNmGprot");
    SClientDataSet& QryBiEmple = Declare("QryBiEmple");
    SClientDataSet& QryNmConce = Declare("QryNmConce");
    SClientDataSet& QryNmCentp = Declare("QryNmCentp");
    SClientDataSet& QryGnCcost = Declare("QryGnCcost");
    SClientDataSet& QryNmTNomi = Declare("QryNmTNomi");
    SClientDataSet& QryCargo = Declare("QryCargo");
    SClientDataSet& QryNomNive = Declare("QryNomNive");
    SClientDataSet& QryProto = Declare("QryProto");
    SClientDataSet& QryTercero = Declare("QryTercero");
    SClientDataSet& QryNmCuent = Declare("QryNmCuent");
    SClientDataSet& QryNmCuent2 = Declare("QryNmCuent2");
    SClientDataSet& QryGnDigif = Declare("QryGnDigif");

    // Look-ups of the computations and the reports.
    SClientDataSet& QryNmEntid = Declare("QryNmEntid");
    SClientDataSet& QryNmEntid2 = Declare("QryNmEntid2");
    SClientDataSet& QryNmSucur = Declare("QryNmSucur");
    SClientDataSet& QryNmCuentRep = Declare("QryNmCuentRep");
    SClientDataSet& QryNmNoved = Declare("QryNmNoved");
    SClientDataSet& QryNmNovedSaldo = Declare("QryNmNovedSaldo");
    SClientDataSet& QryHsuel = Declare("QryHsuel");
    SClientDataSet& QryNmSaDin = Declare("QryNmSaDin");
    SClientDataSet& QryNmAPPens = Declare("QryNmAPPens");
    SClientDataSet& QryNmParam = Declare("QryNmParam");
    SClientDataSet& QryNmEpard = Declare("QryNmEpard");
    SClientDataSet& QryObserva = Declare("QryObserva");
    SClientDataSet& QryNmConcInt = Declare("QryNmConcInt");
    SClientDataSet& QryNmHicar = Declare("QryNmHicar");
    SClientDataSet& QryBiHvint = Declare("QryBiHvint");
    SClientDataSet& QryBiHvint2 = Declare("QryBiHvint2");
    SClientDataSet& QryNmHgpro = Declare("QryNmHgpro");
    SClientDataSet& QryBiCargo = Declare("QryBiCargo");
    SClientDataSet& QryAcNivel = Declare("QryAcNivel");
    SClientDataSet& QryNmTprot = Declare("QryNmTprot");
    SClientDataSet& QryConContr = Declare("QryConContr");
    SClientDataSet& QryNmConfec = Declare("QryNmConfec");
    SClientDataSet& QryGnNivelDp = Declare("QryGnNivelDp");
    SClientDataSet& QryGnAniveDp = Declare("QryGnAniveDp");
    SClientDataSet& QrySoAreas = Declare("QrySoAreas");
    SClientDataSet& QryGnDempr = Declare("QryGnDempr");
    SClientDataSet& QryGnInfsc = Declare("QryGnInfsc");
    SClientDataSet& QryNmProto = Declare("QryNmProto");

    // The rows of one pay slip, in memory.
    SClientDataSet& QryReportePDF = Declare("QryReportePDF");

    // Look-ups that no screen or report opens at present.
    SClientDataSet& QryAux = Declare("QryAux");
    SClientDataSet& QryBusPago = Declare("QryBusPago");
    SClientDataSet& QryNmDiasn = Declare("QryNmDiasn");
    SClientDataSet& QryNovEmpl = Declare("QryNovEmpl");
    SClientDataSet& QryConEmple = Declare("QryConEmple");
    SClientDataSet& QryNmCuentn = Declare("QryNmCuentn");
    SClientDataSet& QryNmCuent2n = Declare("QryNmCuent2n");
    SClientDataSet& QryForPago = Declare("QryForPago");
    SClientDataSet& QryNmEncar = Declare("QryNmEncar");
    SClientDataSet& QryNmHsuel = Declare("QryNmHsuel");
    SClientDataSet& QryGnReter = Declare("QryGnReter");
    SClientDataSet& QryGnAnive = Declare("QryGnAnive");
    SClientDataSet& QryCntrAux = Declare("QryCntrAux");

    DataSource DtsReporte{&QryNmPreno};
    DataSource DtsNada{&QryReportes};
    DataSource DtsAux01{&QryNmAux01};
    DataSource DtsAux02{&QryReportesAux};
    DataSource DtsNmINlog{&QryNmInlog};
};

}  // namespace zolmar::vexora
