// The reports whose rows are chosen with a query button of their own, from the button to the output.
#include "report_dispatch/dispatch_fixture.h"

namespace zolmar::vexora {
namespace {

using namespace sample;
using testing::ElementsAre;
using testing::IsEmpty;

using OwnSelections = DispatchTest;
ON_BOTH_ENGINES(OwnSelections);

TEST_P(OwnSelections, BothPositionSummariesPrintTheDatesOfTheirHeading) {
    Start();
    Tick({"ChckBxResumen05", "ChckBxResumen07"});
    // The rows are fetched before the dates change, so the reports have to bring the sum of the
    // new range and not the one chosen here.
    Options().ZSDBQbe3->Zquery();
    SetDates("01/03/2026", "15/03/2026");
    const Variant fortnight = database.Value(
        "SELECT SUM(val_acum) FROM nm_preno WHERE cod_empr = 1 AND fec_acum = TO_DATE('15/03/2026', 'DD/MM/YYYY')");
    // Checked while the report goes out, because accepting closes the dataset afterwards.
    atOutput = [&] { EXPECT_EQ(Total(Data().QryNmAux03, "val_acum"), fortnight.AsFloat()); };
    EXPECT_THAT(Accept(), ElementsAre("frxRptRep21", "frxRptRep25"));
    EXPECT_FALSE(Data().QryNmAux03.Active());
}

TEST_P(OwnSelections, BothReportsOfUnsettledContractsFollowTheirOneButton) {
    Start();
    Tick({"ChckBxEmplSinLiqu", "ChckBxEmplSinLiquCC"});
    // Both employees are asked for, but only kWithoutPayroll comes out. The unary plus passes a
    // plain value of each constant.
    Options().ZSDBQbe4->SetCriteria({{{"COD_EMPL", Comparison::List, {+kWithoutPayroll, +kManager}},
                                      {"APE_EMPL", Comparison::Different, {"NADIE"}}}});
    Options().ZSDBQbe4->Zquery();
    atOutput = [&] { EXPECT_THAT(Column(Data().QryReportes, "cod_empl"), ElementsAre(+kWithoutPayroll)); };
    EXPECT_THAT(Accept(), ElementsAre("frxRptRep12", "frxRptRep35"));
}

TEST_P(OwnSelections, AChoiceDoesNotOutliveItsCompanyOrTable) {
    Start();
    const auto chooseThenReopen = [&](const std::function<void()>& meanwhile) {
        Tick({"ChckBxResumen05", "ChckBxEmplSinLiquCC"});
        Options().ZSDBQbe3->Zquery();
        Options().ZSDBQbe4->Zquery();
        Options().hide();
        meanwhile();
        Options().show();
        SetDates("01/02/2026", "31/03/2026");
        return Accept();
    };
    // Hiding and showing alone keeps both choices.
    EXPECT_THAT(chooseThenReopen([] {}), ElementsAre("frxRptRep21", "frxRptRep35"));
    // The new company stays in force for the next call as well.
    EXPECT_THAT(chooseThenReopen([&] { ChooseCompany(kMexicanCompany); }), IsEmpty());
    // Only the positions depend on the table, so the check leaves open whether the contracts
    // report still prints.
    const auto otherTable = [&] { Form().ComboBox1->setCurrentIndex(1); };
    EXPECT_THAT(chooseThenReopen(otherTable), testing::Not(testing::Contains("frxRptRep21")));
}

}  // namespace
}  // namespace zolmar::vexora
