// Everything that a load creates and an unload frees, each in its fixed order.
#pragma once

#include <memory>

#include "query_screen/main_form.h"

namespace zolmar {
class TDtmGnLibre;
}

namespace zolmar::vexora {

class TDtmGnMailCliente;
class TFrmMensaje;
class TFrmNmInlog;
class TFrmProgreso;

class Module {
public:
    // Needs the session complete. Shows nothing; a failure frees what had been created.
    explicit Module(Application& application);
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module();

    // Frees the module. When that is asked for from inside a report or mailing run, its window goes
    // at once and the rest as soon as the run has unwound.
    static void Unload(std::unique_ptr<Module> module);

    // In the order of their creation. The options form FrmRep belongs to the main form.
    std::unique_ptr<TDtmNmPreno> DtmNmPreno;
    std::unique_ptr<TDtmGnArbol> DtmGnArbol;
    std::unique_ptr<TDtmGnLibre> DtmGnLibre;
    std::unique_ptr<TDtmGnMailCliente> DtmGnMailCliente;
    std::unique_ptr<TDtmRfpre> DtmRfpre;
    std::unique_ptr<TFrmNmPreno> FrmNmPreno;
    std::unique_ptr<TFrmNmMsjInst> FrmNmMsjInst;
    std::unique_ptr<TFrmInfoP50> FrmInfoP50;
    std::unique_ptr<TFrmComFlex> FrmComFlex;
    std::unique_ptr<TFrmCheques> FrmCheques;
    std::unique_ptr<TFrmMensaje> FrmMensaje;
    std::unique_ptr<TFrmNmInlog> FrmNmInlog;
    std::unique_ptr<TFrmProgress> FrmProgress;
    std::unique_ptr<TFrmProgreso> FrmProgreso;
    std::unique_ptr<TCaptura> Captura;

private:
    void CrearFormas(Application& application);
};

}  // namespace zolmar::vexora
