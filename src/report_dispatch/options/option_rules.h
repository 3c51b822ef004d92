// What ticking a box of the options form does to the others. A box ticked or cleared from here runs
// its own handler, as a click would, and the cascades rely on that.
#pragma once

#include <QCheckBox>
#include <QPointer>
#include <functional>

namespace zolmar::vexora {

class AuxiliaryQueries;
class TDtmNmPreno;
class TFrmComFlex;
class TFrmNmMsjInst;
class TFrmRep;

class OptionRules : public QObject {
public:
    OptionRules(TFrmRep& form, AuxiliaryQueries& queries, TDtmNmPreno& data);

    void Connect(TFrmNmMsjInst& message, TFrmComFlex& fixedConcepts);

private:
    using Handler = void (OptionRules::*)(QCheckBox& sender);

    void BindReportBoxes();
    void BindOptionBoxes();
    void WhenToggled(QCheckBox* box, std::function<void()> work);

    // In preview mode a ticked report clears every other.
    void DesActivarChequeo(QCheckBox& sender);
    void ChckBxListados1Click(QCheckBox& sender);
    void ChckBxListados2Click(QCheckBox& sender);
    void ChckBxListados3Click(QCheckBox& sender);
    void ChckBxListados10Click(QCheckBox& sender);
    void ChckBxAlfabeticoClick(QCheckBox& sender);
    void ChkJerarquicoClick(QCheckBox& sender);
    void ChbDespHondurasClick(QCheckBox& sender);
    void ChckBxEmplSinLiquClick(QCheckBox& sender);
    void ChckBxControl2Click(QCheckBox& sender);
    void ChckBxControl4Click(QCheckBox& sender);
    void ChckBxControl5Click(QCheckBox& sender);
    void ChckBxControl9Click(QCheckBox& sender);
    void ChckBxControl10Click(QCheckBox& sender);
    void ChckBxEntidadesClick(QCheckBox& sender);
    void ChckBxResumen05Click(QCheckBox& sender);
    void ChkComFlexClick();

    void AskAboutThirdParty();
    void AskAboutFixedConcepts();
    bool IsStandardSlipAlone() const;
    void OfferSlipOptions();
    void OfferLevels();
    void AskForSlipMessage();

    TFrmRep& form_;
    AuxiliaryQueries& queries_;
    TDtmNmPreno& data_;
    QPointer<TFrmNmMsjInst> message_;
    QPointer<TFrmComFlex> fixedConcepts_;
};

}  // namespace zolmar::vexora
