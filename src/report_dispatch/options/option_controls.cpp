#include "report_dispatch/options/option_controls.h"

#include "platform/widgets/icons.h"

namespace zolmar::vexora {

OptionControls::OptionControls(Prompts& prompts) : controlPrompts_(prompts) {
    using Widgets = std::initializer_list<QWidget*>;
    for (QWidget* option :
         Widgets{CBAgruparConceptosIdentificacion, ChkAgrContratos, RgrOrden, RdGrpNivel, RgpOrdPeriodos,
                 CBAgruparConceptosstandar, ChckBxListados7Page, ChckBxListados7Area, ChckBXPeriodo,
                 ChckBxListados7Bas, ChkNroAfilia, ChkAgruparConceptosMail, ChckBxListados9Bas,
                 RgpNetoBancoAgrup, EdtTopAltos, EdtTopBajos, ChckBxExporExcelRGN, ChckBxExporExcelRGE})
        option->setEnabled(false);
    for (QWidget* option : Widgets{ChBCuenBan, ChBDcuen, ChckBxSSHonduras, GaugeCorreo}) option->hide();
    for (QCheckBox* box : {ChBCuenBan, ChckBxCheques, ChckBxConsigna, ChckBxDesprendible, ChckBxEfectivo,
                           CBSaldos, ChkBExcluirProto})
        box->setChecked(true);
    for (RadioGroup* group : {RgpOrdPeriodos, RdgAgrupamientoPor, RgpNetoBancoAgrup, RdGrpSalida})
        group->SetItemIndex(0);
    for (TZSDBQbe* button : {ZSDBQbe1, ZSDBQbe2, ZSDBQbe3, ZSDBQbe4}) button->ExcluirCampos = {"fec_acum"};
    for (QSpinBox* count : {EdtTopAltos, EdtTopBajos}) {
        count->setRange(1, 20000);
        count->setValue(10);
        QPalette palette = count->palette();
        palette.setColor(QPalette::Disabled, QPalette::Base, QColor(0xFFFFE1));
        count->setPalette(palette);
    }

    ZsFecha1->setToolTip("Fecha Inicial Reporte");
    ZsFecha2->setToolTip("Fecha Final Reporte");
    ChckBxListados7Page->setToolTip("Previsualiza el Desprendible en una Hoja por Empleado");
    for (QCheckBox* box : {ChckBxListados7Bas, ChckBxListados9Bas})
        box->setToolTip("Desprendible sin el Sueldo Básico");
    SpdBttnFirmas->setToolTip("Editar Parametros Firmas");
    SpdBttnFirmas->setIcon(IconOf(Icon::Edit));
    // Enter in a date or in the description must not approve a payroll, nor start a run.
    for (QPushButton* button : {BtnAprobar, BtnReversar, SpBReporte, BitBtn2}) button->setAutoDefault(false);
}

}  // namespace zolmar::vexora
