// What the remote function "EnviarDesprendibles" is asked to do: its 22 values, in their order.
#pragma once

#include "platform/runtime/variant.h"

namespace zolmar {

struct SlipOrder {
    enum Format { Html, Pdf };
    enum Protection { NotApplicable = -1, Unprotected, Protected };
    // What one slip covers.
    enum Grouping { ByEmployee, ByContract, ByCostCentre };

    QString statement;  // selects the payroll rows
    QString subject;
    QString salutation;
    int format = Pdf;
    int protection = Protected;
    QString body;
    int grouping = ByEmployee;
    DateTime from;
    DateTime to;
    int excludedPrototype = 0;
    bool withoutSalary = false;
    bool groupConcepts = false;
    bool showBalances = false;
    QString signatureImage;
    QString notice;
    int sessionId = 0;
    bool fullTrace = false;
    bool showNegativeBalances = false;
    bool showAffiliation = false;
    QString changedFrom;  // the statement's hour filter, as texts
    QString changedTo;
    bool showThirdParty = false;

    // Nobody wrote a mail, so the slips are filed in the company's folder instead of being sent.
    bool IsAutomatic() const { return subject.isEmpty(); }
    bool IsProtected() const { return format == Pdf && protection == Protected; }

    VariantArray Pack() const;
    static SlipOrder Unpack(const VariantArray& values);
};

}  // namespace zolmar
