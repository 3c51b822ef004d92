// What the payroll summaries share: their heading, and the script that totals their groups.
#pragma once

#include <map>

#include "report_catalogue/definitions/frame.h"
#include "report_catalogue/definitions/payroll_script.h"

namespace zolmar::vexora::definitions {

inline constexpr const char* kConceptGroup = "ConceptHeader";

Heading SummaryHeading(const QString& title);
View DetailCount(const QString& expression, double top);

// Rows that were summed beforehand bring their concept's name and type with them.
enum class ConceptSource { LookUp, Row };

struct SummaryRules {
    QStringList groups;      // the headers' names
    QString pageBreakGroup;  // the one that obeys "Salto Página"
    ConceptSource source = ConceptSource::LookUp;
};

// Offers each group's totals as [HEADER_earnings] and so on, the report's as [all_earnings], and
// of the current row [concept], [earning] and [deduction]. [concept_earning] and
// [concept_deduction] are the sums of kConceptGroup. An amount shows only in its type's column.
class SummaryScript : public PayrollScript {
public:
    explicit SummaryScript(SummaryRules rules) : rules_(std::move(rules)) {}

protected:
    void SetUp() override;

private:
    void TakeRow();
    void ExposeByType(const QString& prefix, const std::function<double()>& amount);

    SummaryRules rules_;
    std::map<QString, Totals> totals_;
    QString concept_;
    ConceptType type_ = ConceptType::Other;
};

}  // namespace zolmar::vexora::definitions
