// What a payroll row refers to: concepts, banks and funds, and third parties.
#pragma once

#include "platform/server/sample/companies.h"

namespace zolmar::sample {

struct Entity {
    int code;  // no two share one, whatever their kinds
    QString name;
    int thirdParty = 0;
    QStringList branches;  // numbered from 1
};

enum ThirdParty { kTaxOffice = 800'100'200, kSavingsFund, kFuneralHome, kUnion };

// `kind` is BAN, COR, EPS, AFP, AFC, CCF or ARP.
const std::vector<Entity>& EntitiesOf(const QString& kind);
ConceptCode AccumulatorOf(ConceptCode code);
void WriteCodeLists(Database& database, const Company& company);

}  // namespace zolmar::sample
