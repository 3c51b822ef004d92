// The tables that declare the payroll data module's datasets, and the shorthand they are written in.
// A dataset without a statement uses its provider's own.
#pragma once

#include "platform/data/client_dataset.h"

namespace zolmar::vexora::datasets {

DataSetDef PayrollRow();
std::vector<DataSetDef> ReportQueries();
std::vector<DataSetDef> CompanyLists();
std::vector<DataSetDef> RowLookUps();
std::vector<DataSetDef> ReportLookUps();
std::vector<DataSetDef> SpareLookUps();

// The filter of QryNmPerio while no rule has narrowed it.
inline constexpr const char* kEveryPeriod = "cod_pare > 0";

inline constexpr FieldType kUnknown = FieldType::Unknown;
inline constexpr FieldType kSmallInt = FieldType::SmallInt;
inline constexpr FieldType kInteger = FieldType::Integer;
inline constexpr FieldType kFloat = FieldType::Float;
inline constexpr FieldType kText = FieldType::Text;
inline constexpr FieldType kDateTime = FieldType::DateTime;

template <FieldType type>
FieldDef FieldOf(const char* name) {
    return {name, type};
}

inline constexpr auto Small = FieldOf<kSmallInt>;
inline constexpr auto Whole = FieldOf<kInteger>;
inline constexpr auto Real = FieldOf<kFloat>;
inline constexpr auto Moment = FieldOf<kDateTime>;
inline constexpr auto Memo = FieldOf<FieldType::Memo>;
inline constexpr auto Bytes = FieldOf<FieldType::Blob>;

inline FieldDef Text(const char* name, int size, unsigned flags = 0) {
    return {.name = name, .type = kText, .size = size, .flags = flags};
}

}  // namespace zolmar::vexora::datasets
