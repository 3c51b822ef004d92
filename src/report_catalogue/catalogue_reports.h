// The reports of the catalogue, each under its component name. What they print is in definitions/;
// what they are fed is in report_bindings.cpp.
#pragma once

#include <deque>

#include "platform/report/report.h"

namespace zolmar::vexora {

// Owns the reports in a deque and offers each one twice: as a named reference for code that knows
// which it wants, and through a search by name for code that has only a text. Each member's
// initializer calls Declare, which appends the report and returns a reference to it. A deque keeps
// its elements in place when it grows at the end, so those references stay valid; a vector would
// move the reports and leave them dangling.
class CatalogueReports {
    // First, because the members below are entered in it as they are made.
    std::deque<Report> all_;
    Report& Declare(const char* name);

public:
    // Has to be written out, because declaring the copy constructor suppresses the implicit one.
    CatalogueReports() = default;
    // The members of a copy would still refer to the reports of the source.
    CatalogueReports(const CatalogueReports&) = delete;
    CatalogueReports& operator=(const CatalogueReports&) = delete;

    // In the order of the members below, since members are initialized in the order of their
    // declaration.
    const std::deque<Report>& Reports() const { return all_; }
    // By component name, ignoring case; an Error when there is none.
    Report& ReportNamed(QAnyStringView name);

    // The text is what ReportNamed compares, so it must change together with the member's name.
    Report& frxRptRpren = Declare("frxRptRpren");
    Report& frxRptRep01 = Declare("frxRptRep01");
    Report& frxRptRep16 = Declare("frxRptRep16");
    Report& frxRptRep26 = Declare("frxRptRep26");
    Report& frxRptRep10 = Declare("frxRptRep10");
    Report& frxRptRep15 = Declare("frxRptRep15");
    Report& frxRptRprco = Declare("frxRptRprco");
    Report& frxRptRpreA = Declare("frxRptRpreA");
    Report& frxRptRjerar = Declare("frxRptRjerar");
    Report& frxRptRep12 = Declare("frxRptRep12");
    Report& frxRptRep06 = Declare("frxRptRep06");
    Report& frxRptRep11 = Declare("frxRptRep11");
    Report& frxRptRep11_Qvt = Declare("frxRptRep11_Qvt");
    Report& frxRptRep17 = Declare("frxRptRep17");
    Report& frxRptRep02 = Declare("frxRptRep02");
    Report& frxRptRep02_Qvt = Declare("frxRptRep02_Qvt");
    Report& frxRptRep02_excel = Declare("frxRptRep02_excel");
    Report& frxRptRep20 = Declare("frxRptRep20");
    Report& frxRptRep21 = Declare("frxRptRep21");
    Report& frxRptRep25 = Declare("frxRptRep25");
    Report& frxRptRep23 = Declare("frxRptRep23");
    Report& frxRptRep23_excel = Declare("frxRptRep23_excel");
    Report& frxRptRep18 = Declare("frxRptRep18");
    Report& frxRptRep27 = Declare("frxRptRep27");
    Report& frxRptRep24 = Declare("frxRptRep24");
    Report& frxRptRep03 = Declare("frxRptRep03");
    Report& frxRptRep19 = Declare("frxRptRep19");
    Report& frxRptRep29 = Declare("frxRptRep29");
    Report& frxRptRep30 = Declare("frxRptRep30");
    Report& FrxRptRep04 = Declare("FrxRptRep04");
    Report& frxRptRep05 = Declare("frxRptRep05");
    Report& frxRptRep07 = Declare("frxRptRep07");
    Report& frxRptRep22 = Declare("frxRptRep22");
    Report& frxRptRep09 = Declare("frxRptRep09");
    Report& frxRptRep31 = Declare("frxRptRep31");
    Report& frxRptRep32 = Declare("frxRptRep32");
    Report& frxRptRep33 = Declare("frxRptRep33");
    Report& frxRptRep34 = Declare("frxRptRep34");
    Report& frxRptRep35 = Declare("frxRptRep35");
    Report& frxRptRep36 = Declare("frxRptRep36");
    Report& frxReport1 = Declare("frxReport1");
};

}  // namespace zolmar::vexora
