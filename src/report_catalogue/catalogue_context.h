// What the report catalogue needs of the forms that stand above it.
#pragma once

#include <QString>

namespace zolmar {
class ReportEngine;
}

namespace zolmar::vexora {

// The main form.
class CatalogueScreen {
public:
    virtual ~CatalogueScreen() = default;

    virtual QString CodUsua() const = 0;
    virtual QString NombProg() const = 0;
    // The number in the record-count box.
    virtual int TotRegistros() const = 0;
    // gStZ0000305 is "S".
    virtual bool ShowsStoredEmployeeCode() const = 0;
    // TipoEtiquetaSueldo is 1.
    virtual bool DetailsSalaryCaptions() const = 0;
    // Called once, before the first report, so that the engine's windows open over the form.
    virtual void XnAsignarRptPreview(ReportEngine& engine) = 0;
};

// The report options form. Its two dates come through ReportOptions.
class CatalogueOptions {
public:
    virtual ~CatalogueOptions() = default;

    // ChckBxListados1
    virtual bool ListsByIdentification() const = 0;
    // ChckBxListados7Bas
    virtual bool SlipOmitsSalary() const = 0;
    // CBAgruparConceptosstandar
    virtual bool SlipGroupsConcepts() const = 0;
    // ChkBExcluirProto
    virtual bool ExcludesPrototype() const = 0;
    // RgpNetoBancoAgrup is on "Empleado".
    virtual bool BankNetByEmployee() const = 0;
    // RgpOrdPeriodos is on "Periodo Pago".
    virtual bool OrdersByPeriod() const = 0;
    // Writes EdtOrientacion and EdtTamano.
    virtual void ShowPaper(const QString& orientation, const QString& size) = 0;
};

// The pay-slip message dialog.
class SlipMessage {
public:
    virtual ~SlipMessage() = default;

    // The whole of Memo1.
    virtual QString MessageText() const = 0;
};

}  // namespace zolmar::vexora
