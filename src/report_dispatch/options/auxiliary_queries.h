// The four reports whose rows the user narrows with a query button of their own. Ticking one gives
// its dataset a statement and binds it to the button; clearing it releases both.
#pragma once

#include "platform/widgets/query_by_example.h"

namespace zolmar::vexora {

class ReportDates;
class TDtmNmPreno;
class TFrmRep;

class AuxiliaryQueries {
public:
    // Whether the user has had the rows of that report's dataset chosen with its button since it was
    // ticked: until then the report has no rows of its own to print.
    static bool Chosen(const SClientDataSet& rows);

    AuxiliaryQueries(TFrmRep& form, ReportDates& dates, TDtmNmPreno& data);

    // Takes the present company and payroll table, and releases every button, ticked or not.
    // A report that was prepared for another company or table is cleared.
    void Reset();

    // Each follows the present state of its report boxes.
    void FollowAlphabetical();
    void FollowEntities();
    void FollowPositions();
    void FollowUnsettled();

private:
    void ReadDates();
    void ZSDBQbe1SetupParametros();
    void ZSDBQbe3SetupParametros();

    TFrmRep& form_;
    ReportDates& dates_;
    TDtmNmPreno& data_;
    QString lStTabla;  // "nm_preno"
};

}  // namespace zolmar::vexora
