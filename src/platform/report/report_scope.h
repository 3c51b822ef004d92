// What the names in a report's expressions mean during one pass: fields, variables, functions, sums.
#pragma once

#include <QHash>
#include <deque>

#include "platform/report/report.h"

namespace zolmar {

class ReportScope final : public ExpressionScope {
public:
    explicit ReportScope(const Report& report) : report_(report), master_(report.MasterDataSet()) {}

    SClientDataSet* Master() const { return master_; }
    // No name is the master.
    SClientDataSet& DataSet(QAnyStringView userName) const;
    Variant Ask(const QString& variable) const;
    Variant Call(const QString& function, const VariantArray& arguments) const;
    // A later definition of a name replaces an earlier one.
    void Define(const QString& variable, Expression value);

    // Sums compiled from now on belong to this group, counted from the outermost; -1 is the report.
    void CompileFor(int group) { group_ = group; }
    void AddRowToSums(bool visible);
    void ResetSums(int group);

    Expression FieldValue(const QString& dataSet, const QString& field) override;
    Expression Variable(const QString& name) override;
    Expression Function(const QString& name, std::vector<Expression> arguments) override;
    Expression Sum(Expression term, bool withHiddenRows) override;

private:
    struct Total {
        Expression term;
        bool withHiddenRows;
        int group;
        long double sum = 0;  // keeps the cents over hundreds of thousands of rows
    };

    const Report& report_;
    SClientDataSet* master_;
    QHash<QString, Expression> variables_;
    std::deque<Total> totals_;
    int group_ = -1;
};

}  // namespace zolmar
