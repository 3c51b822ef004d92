// The parameters of a statement, one for each ":name" in its text.
#pragma once

#include <QAnyStringView>
#include <vector>

#include "platform/data/field_type.h"

namespace zolmar {

struct Param {
    QString name;
    FieldType type = FieldType::Unknown;  // as declared; the value keeps its own type
    Variant value;
};

class ParamList {
public:
    ParamList() = default;
    ParamList(std::initializer_list<Param> params) : params_(params) {}
    explicit ParamList(std::vector<Param> params) : params_(std::move(params)) {}

    // Takes the names from the statement, keeping type and value of those that stay.
    void ParseSql(const QString& sql);

    int Count() const { return static_cast<int>(params_.size()); }
    // A position or name that the list lacks is an Error.
    Param& operator[](int position);
    const Param& operator[](int position) const;
    Param& ByName(QAnyStringView name);
    // The first of that name, ignoring case. Its value serves every place where the name stands.
    Param* Find(QAnyStringView name);
    const Param* Find(QAnyStringView name) const;

    auto begin() const { return params_.begin(); }
    auto end() const { return params_.end(); }

private:
    std::vector<Param> params_;
};

}  // namespace zolmar
