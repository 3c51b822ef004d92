// The report options form: which reports to produce, over which dates and in what shape. It lives as
// long as the main form, so its controls keep their state from one showing to the next.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

#include "payroll_data/report_options.h"
#include "report_catalogue/catalogue_context.h"
#include "report_dispatch/options/option_controls.h"

namespace zolmar::vexora {

class AuxiliaryQueries;
class OptionRules;
class ReportDates;
class TDtmNmPreno;
class TFrmComFlex;
class TFrmNmMsjInst;
class TFrmProgreso;

class TFrmRep : public QDialog, public OptionControls, public ReportOptions, public CatalogueOptions {
public:
    // Asks nothing of the server.
    explicit TFrmRep(TDtmNmPreno& data, QWidget* parent = nullptr);
    ~TFrmRep() override;

    // The two dialogs are made after this form. They stay their maker's.
    void Connect(TFrmNmMsjInst& message, TFrmComFlex& fixedConcepts);

    // These run guarded, so they may throw. "Aceptar" is disabled while OnAccept runs.
    std::function<void()> OnAccept;
    // The answer to "¿Desea Mostrar El Nombre Del Tercero?".
    std::function<void(bool)> OnThirdPartyAnswer;
    // The caption of the approval's question and message.
    std::function<QString()> MessageCaption;
    // The screen's rows withheld for want of a filter.
    std::function<int()> WithheldRows;

    // The last dates that could be read from Edit2 and Edit3; date 0 until then.
    DateTime gDtFecInic, gDtFecFina;

    // The output letter that RdGrpSalida stands for: "P" preview, "R" print.
    QString gSalidaReporte() const { return Previews() ? "P" : "R"; }

    // Both do nothing unless the report query has more than one row.
    void MostrarProgreso(TFrmProgreso& window);
    void OcultarProgreso(TFrmProgreso& window);

    // Shows one of the two dialogs without waiting, usable although this form is modal.
    void ShowBeside(QDialog& dialog);
    // Every showing, by show() or exec(), prepares the form anew.
    void setVisible(bool visible) override;
    // Does nothing during a run.
    void reject() override;

    bool GroupsConcepts() const override;
    int GroupingIndex() const override { return RdgAgrupamientoPor->ItemIndex(); }
    void SetGroupingIndex(int index) override { RdgAgrupamientoPor->SetItemIndex(index); }
    QString FirstDateText() const override { return Edit2->text(); }
    QString LastDateText() const override { return Edit3->text(); }

    bool ListsByIdentification() const override { return ChckBxListados1->isChecked(); }
    bool SlipOmitsSalary() const override { return ChckBxListados7Bas->isChecked(); }
    bool SlipGroupsConcepts() const override { return CBAgruparConceptosstandar->isChecked(); }
    bool ExcludesPrototype() const override { return ChkBExcluirProto->isChecked(); }
    bool BankNetByEmployee() const override { return RgpNetoBancoAgrup->ItemIndex() == 1; }
    bool OrdersByPeriod() const override { return RgpOrdPeriodos->ItemIndex() == 1; }
    void ShowPaper(const QString& orientation, const QString& size) override;

private:
    void AddMenu();
    void BindButtons();
    void FormShow();
    void SpBReporteClick();
    void SpdBttnFirmasClick();
    void GestionarNomina(const QString& action);

    TDtmNmPreno& data_;
    std::unique_ptr<ReportDates> dates_;
    std::unique_ptr<AuxiliaryQueries> queries_;
    std::unique_ptr<OptionRules> rules_;
    QList<QPointer<QDialog>> guests_;  // the dialogs shown beside the form, its children meanwhile
};

}  // namespace zolmar::vexora
