// The parser: it hands every token of its text to a statement, whose class the first word chooses.
#pragma once

#include "sql/parser/statement.h"
#include "sql/parser/tokenizer.h"

namespace zolmar::vexora {

class TqpAdvancedSQLParser : public TqpBasicSQLParser {
public:
    TqpAdvancedSQLParser();

    // Runs for each statement that ends well, sub-statements too.
    std::function<void(TqpAdvancedSQLParser&)> OnStatementComplete;

    // Lives until the next Reset, or until the first word replaces a TqpNoSQLStatement.
    TqpCustomSQLStatement& CurrentStatement();
    void Reset() override;
    virtual void DoStatementComplete();

    // Each parser has its own keywords. Of two classes for one keyword, the later wins.
    int AddStatementClass(const QString& keyword, TqpSQLSTatementClass statementClass);
    void RemoveStatementClass(const QString& keyword, TqpSQLSTatementClass statementClass);
    TqpSQLSTatementClass GetStatementClassForToken(const QString& keyword) const;
    // The class for the current token.
    TqpSQLSTatementClass GetStatementClass() const;

    static bool IsTokenOperator(const TqpSQLTokenObj& token);

protected:
    void DoTokenParsed() override;

private:
    using Registration = std::pair<QString, TqpSQLSTatementClass>;

    std::vector<Registration> statementClasses_;
    std::unique_ptr<TqpCustomSQLStatement> currentStatement_;
};

}  // namespace zolmar::vexora
