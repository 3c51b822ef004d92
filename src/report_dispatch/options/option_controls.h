// The controls of the report options form, each under its component name. They belong to the form,
// which lays them out; a run reads its settings straight from them.
#pragma once

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <array>

#include "platform/runtime/named.h"
#include "platform/widgets/date_picker.h"
#include "platform/widgets/query_by_example.h"
#include "platform/widgets/radio_group.h"

namespace zolmar::vexora {

class OptionControls {
    // First, because the members below are made with it.
    Prompts& controlPrompts_;

    static QCheckBox* Box(const char* name, const char* caption) { return Named<QCheckBox>(name, caption); }
    TZSDBQbe* QueryButton(const char* name) { return Named<TZSDBQbe>(name, controlPrompts_); }

public:
    OptionControls(const OptionControls&) = delete;
    OptionControls& operator=(const OptionControls&) = delete;

    // The report's first and last date.
    QLineEdit* const Edit2 = Named<QLineEdit>("Edit2");
    TZsFecha* const ZsFecha1 = Named<TZsFecha>("ZsFecha1", controlPrompts_);
    QLineEdit* const Edit3 = Named<QLineEdit>("Edit3");
    TZsFecha* const ZsFecha2 = Named<TZsFecha>("ZsFecha2", controlPrompts_);
    QTabWidget* const PageControl1 = Named<QTabWidget>("PageControl1");

    // Listings: each report box, followed by its options.
    QCheckBox* const ChckBxListados1 = Box("ChckBxListados1", "Identificación");
    QCheckBox* const CBAgruparConceptosIdentificacion =
        Box("CBAgruparConceptosIdentificacion", "Agrupar Conceptos");
    QCheckBox* const ChkAgrContratos = Box("ChkAgrContratos", "Agrupar Contratos");
    QCheckBox* const ChckBxListados2 = Box("ChckBxListados2", "Niveles/Empleado/Concepto");
    QCheckBox* const ChckBxListados8 = Box("ChckBxListados8", "Niveles/Empleado/Concepto Agrupado");
    RadioGroup* const RdGrpNivel =
        new RadioGroup("RdGrpNivel", " &Nivel ", {"1", "2", "3", "4", "5", "6", "7"}, 7);
    QCheckBox* const ChckBxListados3 = Box("ChckBxListados3", "Centro de Costo / Ordenamiento x");
    RadioGroup* const RgrOrden = new RadioGroup("RgrOrden", "", {"Identificación", "Alfabeticamente"}, 2);
    QCheckBox* const ChckBxSueDia = Box("ChckBxSueDia", "Sueldo diario");
    QCheckBox* const ChckBxListados10 = Box("ChckBxListados10", "Pago por periodos / Ordenamiento x");
    RadioGroup* const RgpOrdPeriodos =
        new RadioGroup("RgpOrdPeriodos", "", {"Identificación", "Periodo Pago"}, 2);
    QCheckBox* const ChckBxListados4 = Box("ChckBxListados4", "Planilla Nómina X Página (30 Conceptos)");
    QCheckBox* const ChckBxListados5 = Box("ChckBxListados5", "Planilla Nómina 2 Columnas");
    QCheckBox* const ChckBxListados6 = Box("ChckBxListados6", "Concepto/Empleado");
    QCheckBox* const ChckBxAlfabetico = Box("ChckBxAlfabetico", "Alfabético ( Requiere Selección de Datos)");
    TZSDBQbe* const ZSDBQbe1 = QueryButton("ZSDBQbe1");
    QCheckBox* const ChkAgrupaConcAlfa = Box("ChkAgrupaConcAlfa", "Agrupar Conceptos");
    QCheckBox* const ChkJerarquico = Box("ChkJerarquico", "Ordenamiento Jerárquico");
    QCheckBox* const ChkAgrupaConcJerar = Box("ChkAgrupaConcJerar", "Agrupar Conceptos");

    // Pay slips.
    QCheckBox* const ChckBxListados7 = Box("ChckBxListados7", "Desprendible Standar");
    QCheckBox* const CBAgruparConceptosstandar = Box("CBAgruparConceptosstandar", "Agrupa Conceptos");
    QCheckBox* const ChckBxListados7Page = Box("ChckBxListados7Page", "Página");
    QCheckBox* const ChckBxListados7Area = Box("ChckBxListados7Area", "Área Riesgo");
    QCheckBox* const ChckBXPeriodo = Box("ChckBXPeriodo", "Por Periodos");
    QCheckBox* const ChckBxListados7Bas = Box("ChckBxListados7Bas", "Sin Básico");
    QCheckBox* const ChbDespHonduras = Box("ChbDespHonduras", "Comprobante Pago Honduras");
    QWidget* const PnlDespHonduras = Named<QWidget>("PnlDespHonduras");
    QCheckBox* const ChkNroAfilia = Box("ChkNroAfilia", "Nro. Afiliación");
    QCheckBox* const ChckBxListados9 = Box("ChckBxListados9", "Desprendibles X Correo Electrónico");
    QWidget* const PnlDespXEmail = Named<QWidget>("PnlDespXEmail");
    QCheckBox* const ChckBxResolver = Box("ChckBxResolver", "Resolver Direcciones Correo");
    QCheckBox* const ChkComFlex = Box("ChkComFlex", "Compensación Flexible");
    QCheckBox* const CBMailOutlook = Box("CBMailOutlook", "Usar Outlook para envío");
    QCheckBox* const ChkAgruparConceptosMail = Box("ChkAgruparConceptosMail", "Agrupa Conceptos");
    QCheckBox* const ChckBxListados9Bas = Box("ChckBxListados9Bas", "Sin Básico");
    RadioGroup* const RdgAgrupamientoPor = new RadioGroup("RdgAgrupamientoPor", "  Agrupamiento por  ",
                                                          {"Empleado", "Contrato", "Centro Costo"}, 3);

    // Control reports.
    QCheckBox* const ChckBxEmplSinLiqu = Box("ChckBxEmplSinLiqu", "Empleados Sin Liquidar");
    QCheckBox* const ChckBxEmplSinLiquCC =
        Box("ChckBxEmplSinLiquCC", "Empleados Sin Liquidar / Centro Costo");
    TZSDBQbe* const ZSDBQbe4 = QueryButton("ZSDBQbe4");
    QCheckBox* const ChckBxEmplSinLiquCCExcel = Box("ChckBxEmplSinLiquCCExcel", "Exportar Excel");
    QCheckBox* const ChckBxControl2 = Box("ChckBxControl2", "Empleados/Formas De Pago");
    QCheckBox* const ChckBxControl5 = Box("ChckBxControl5", "Centro de Costo/Empleados/Formas De Pago");
    QGroupBox* const GrpBxFormas = Named<QGroupBox>("GrpBxFormas", "Formas de Pago");
    QCheckBox* const ChckBxCheques = Box("ChckBxCheques", "Cheques");
    QCheckBox* const ChckBxConsigna = Box("ChckBxConsigna", "Consignación");
    QCheckBox* const ChckBxDesprendible = Box("ChckBxDesprendible", "Desprendible");
    QCheckBox* const ChckBxEfectivo = Box("ChckBxEfectivo", "Efectivo");
    QCheckBox* const ChckBxControl3 = Box("ChckBxControl3", "Desprendibles Observaciones");
    QCheckBox* const ChckBxControl6 = Box("ChckBxControl6", "Desprendible (Página)");
    QCheckBox* const ChckBxControl4 = Box("ChckBxControl4", "Empleados Sin Cuenta");
    QCheckBox* const ChBCuenBan = Box("ChBCuenBan", "Sin Cuenta Bancaria ");
    QCheckBox* const ChBDcuen = Box("ChBDcuen", "Detallado por Cuenta");
    QCheckBox* const ChckBxControl7 =
        Box("ChckBxControl7", "Empleados con mas de un Contrato Activo Liquidado ");
    QCheckBox* const ChckBxControl8 = Box("ChckBxControl8", "Sin Registros en Terceros");
    QCheckBox* const ChckBxControl9 = Box("ChckBxControl9", "Pagos más altos y más bajos");
    QSpinBox* const EdtTopAltos = Named<QSpinBox>("EdtTopAltos");
    QSpinBox* const EdtTopBajos = Named<QSpinBox>("EdtTopBajos");
    QCheckBox* const ChckBxControl10 = Box("ChckBxControl10", "Neto a pagar por banco");
    RadioGroup* const RgpNetoBancoAgrup =
        new RadioGroup("RgpNetoBancoAgrup", "Agrupado por", {"Banco", "Empleado"}, 2);

    // Summaries, columnar reports, cheques and accounts.
    QCheckBox* const ChckBxResumen01 = Box("ChckBxResumen01", "Centro Costo/Concepto");
    QCheckBox* const ChckBxResumen02 = Box("ChckBxResumen02", "Concepto / Centro Costo");
    QCheckBox* const ChckBxResumen03 = Box("ChckBxResumen03", "Resumen General Nómina");
    QCheckBox* const ChckBxExporExcelRGN = Box("ChckBxExporExcelRGN", "Exportar a Excel");
    QCheckBox* const ChckBxResumen06 = Box("ChckBxResumen06", "Resumen General Nómina/Empleado");
    QCheckBox* const ChckBxExporExcelRGE = Box("ChckBxExporExcelRGE", "Exportar a Excel");
    QCheckBox* const ChckBxResumen04 = Box("ChckBxResumen04", "Clase de Nómina / Concepto");
    QCheckBox* const ChckBxResumen05 = Box("ChckBxResumen05", "Cargo / Concepto");
    QCheckBox* const ChckBxResumen07 = Box("ChckBxResumen07", "Niveles Cargo / Concepto");
    TZSDBQbe* const ZSDBQbe3 = QueryButton("ZSDBQbe3");
    QCheckBox* const ChckBxSSHonduras =
        Box("ChckBxSSHonduras", "Reporte Honduras SelfService");  // never shown
    QCheckBox* const ChckBxColumnares1 = Box("ChckBxColumnares1", "Centro Costo/Empleado");
    QCheckBox* const ChckBxColumnares2 = Box("ChckBxColumnares2", "Devengados Empleado");
    QCheckBox* const ChckBxColumnares3 = Box("ChckBxColumnares3", "Reporte Acumulados/Mes/Concepto");
    QCheckBox* const ChckBxChequesA = Box("ChckBxChequesA", "Generación Cheques Formato A");
    QCheckBox* const ChckBxChequesB = Box("ChckBxChequesB", "Generación Cheques Formato B");
    QCheckBox* const ChckBxEntidades =
        Box("ChckBxEntidades", "Entidades/Cuenta/Empleado( Requiere Selección de Datos)");
    TZSDBQbe* const ZSDBQbe2 = QueryButton("ZSDBQbe2");

    // What every report shares.
    QLineEdit* const EdtTitulo = Named<QLineEdit>("EdtTitulo");
    QLineEdit* const EdtOrientacion = Named<QLineEdit>("EdtOrientacion");
    QLineEdit* const EdtTamano = Named<QLineEdit>("EdtTamano");
    QCheckBox* const ChckBFirmas = Box("ChckBFirmas", "Incluye Firmas");
    QToolButton* const SpdBttnFirmas = Named<QToolButton>("SpdBttnFirmas");
    QCheckBox* const ChckBxSalto = Box("ChckBxSalto", "Salto Página");
    QCheckBox* const CBSaldos = Box("CBSaldos", "Imprimir Saldos");
    QCheckBox* const CBSaldosNega = Box("CBSaldosNega", "Saldos Negativos");
    QCheckBox* const ChkBExcluirProto = Box("ChkBExcluirProto", "Excluir Prototipo");
    QCheckBox* const ChckBxFecAnti = Box("ChckBxFecAnti", "Fecha de Antiguedad");
    QGroupBox* const GrbNomina = Named<QGroupBox>("GrbNomina", "Nómina");
    QPushButton* const BtnAprobar = Named<QPushButton>("BtnAprobar", "Aprobar");
    QPushButton* const BtnReversar = Named<QPushButton>("BtnReversar", "Reversar Aprobación");
    RadioGroup* const RdGrpSalida = new RadioGroup("RdGrpSalida", "", {"Preliminar", "Imprimir"}, 2);
    QPushButton* const SpBReporte = Named<QPushButton>("SpBReporte", "&Aceptar");
    QPushButton* const BitBtn2 = Named<QPushButton>("BitBtn2", "&Salir  ");
    QProgressBar* const GaugeCorreo = Named<QProgressBar>("GaugeCorreo");  // never shown

    // The report boxes, in the order in which the exclusive rule clears them.
    const std::array<QCheckBox*, 37> gArrCheckBox{
        ChckBxListados1,     ChckBxListados2,   ChckBxListados3,   ChckBxListados8,   ChckBxListados4,
        ChckBxListados5,     ChckBxListados6,   ChckBxListados7,   ChckBxAlfabetico,  ChckBxEmplSinLiqu,
        ChckBxControl2,      ChckBxColumnares1, ChckBxColumnares2, ChckBxColumnares3, ChckBxResumen01,
        ChckBxResumen02,     ChckBxResumen03,   ChckBxChequesB,    ChckBxEntidades,   ChckBxControl3,
        ChckBxControl4,      ChckBxResumen04,   ChckBxResumen05,   ChckBxChequesA,    ChckBxResumen06,
        ChckBxControl5,      ChckBxResumen07,   ChckBxListados9,   ChckBxControl6,    ChkJerarquico,
        ChckBxControl7,      ChckBxControl8,    ChckBxControl9,    ChckBxControl10,   ChckBxListados10,
        ChckBxEmplSinLiquCC, ChbDespHonduras};

    // Whether the output choice is "Preliminar".
    bool Previews() const { return RdGrpSalida->ItemIndex() == kPreviewItem; }
    static constexpr int kPreviewItem = 0;
    static constexpr int kPrintItem = 1;

protected:
    // Puts every control in its first state.
    explicit OptionControls(Prompts& prompts);
    ~OptionControls() = default;
};

// Arranges the controls in `form`, which takes them over.
void LayOutOptions(OptionControls& controls, QWidget& form);

}  // namespace zolmar::vexora
