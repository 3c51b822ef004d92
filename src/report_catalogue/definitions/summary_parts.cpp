#include "report_catalogue/definitions/summary_parts.h"

namespace zolmar::vexora::definitions {

Heading SummaryHeading(const QString& title) {
    return {.title = title, .overline = "ORVESTA - Nómina -"};
}

View DetailCount(const QString& expression, double top) {
    return Memo("Número de Registros de Detalle:               [" + expression + "]").At(0, top, 120);
}

void SummaryScript::SetUp() {
    ExposeTotals("all", totals_["all"]);
    for (const QString& group : rules_.groups) {
        ExposeTotals(group, totals_[group]);
        BeforePrint(group, [this, group] { totals_[group] = {}; });
    }
    if (!rules_.pageBreakGroup.isEmpty())
        BandNamed(rules_.pageBreakGroup).startNewPage = Option("gBoSaltoPag");
    BeforePrint("MasterData1", [this] { TakeRow(); });

    Expose("concept", concept_);
    ExposeByType("", [this] { return Amount(); });
    ExposeByType("concept_", [&sums = totals_[kConceptGroup]] { return sums.earnings + sums.deductions; });
}

void SummaryScript::TakeRow() {
    const bool inRow = rules_.source == ConceptSource::Row;
    concept_ = inRow ? Value("nom_conc").AsString() : NameConcept();
    type_ = inRow ? TypeOfLetter(Value("tip_conc").AsString()) : Type();
    const double amount = Amount();
    for (auto& [name, totals] : totals_) totals.Add(type_, amount);
}

void SummaryScript::ExposeByType(const QString& prefix, const std::function<double()>& amount) {
    for (const auto& column :
         {std::pair("earning", ConceptType::Earning), std::pair("deduction", ConceptType::Deduction)})
        Compute(prefix + column.first, [this, amount, type = column.second] {
            return type_ == type ? Variant(amount()) : Variant();
        });
}

}  // namespace zolmar::vexora::definitions
