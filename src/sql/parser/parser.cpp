/*
 * Chooses a statement object by keyword and feeds it the tokens. Until a symbol arrives, a
 * TqpNoSQLStatement takes what comes; the first symbol then picks the class from this parser's
 * registrations, and the new statement takes over from there.
 */
#include "sql/parser/parser.h"

#include <algorithm>

#include "sql/parser/delete_statement.h"
#include "sql/parser/insert_statement.h"
#include "sql/parser/select_statement.h"
#include "sql/parser/update_statement.h"

namespace zolmar::vexora {

TqpAdvancedSQLParser::TqpAdvancedSQLParser()
    : statementClasses_{{"SELECT", &StatementClass<TqpSelectSQLStatement>},
                        {"UPDATE", &StatementClass<TqpUpdateSQLStatement>},
                        {"DELETE", &StatementClass<TqpDeleteSQLStatement>},
                        {"INSERT", &StatementClass<TqpInsertSQLStatement>}} {}

TqpCustomSQLStatement& TqpAdvancedSQLParser::CurrentStatement() {
    if (!currentStatement_) currentStatement_ = GetStatementClass()({.parser = *this});
    return *currentStatement_;
}

void TqpAdvancedSQLParser::Reset() {
    currentStatement_.reset();
    TqpBasicSQLParser::Reset();
}

void TqpAdvancedSQLParser::DoTokenParsed() {
    auto* undecided = dynamic_cast<TqpNoSQLStatement*>(currentStatement_.get());
    // The new statement is built while the undecided one still exists, and the assignment then
    // frees that one, so the predecessor pointer must not be kept.
    if (undecided && TokenType() == stSymbol)
        currentStatement_ = GetStatementClass()({.parser = *this, .predecessor = undecided});
    CurrentStatement().DoTokenParsed();
    TqpBasicSQLParser::DoTokenParsed();
}

void TqpAdvancedSQLParser::DoStatementComplete() {
    if (OnStatementComplete) OnStatementComplete(*this);
}

int TqpAdvancedSQLParser::AddStatementClass(const QString& keyword, TqpSQLSTatementClass statementClass) {
    statementClasses_.emplace_back(keyword.toUpper(), statementClass);
    return static_cast<int>(statementClasses_.size()) - 1;
}

void TqpAdvancedSQLParser::RemoveStatementClass(const QString& keyword, TqpSQLSTatementClass statementClass) {
    const auto found = std::find(statementClasses_.rbegin(), statementClasses_.rend(),
                                 Registration(keyword.toUpper(), statementClass));
    // std::next(found).base() is the very element that was found; found.base() would be the one
    // after it. Only the newest match goes, so an older class for the keyword applies again, and
    // positions above it drop by one.
    if (found != statementClasses_.rend()) statementClasses_.erase(std::next(found).base());
}

TqpSQLSTatementClass TqpAdvancedSQLParser::GetStatementClassForToken(const QString& keyword) const {
    TqpSQLSTatementClass latest = StatementClass<TqpUnkownSQLStatement>;
    // Runs to the end so that a later registration wins; without a match TqpUnkownSQLStatement
    // remains.
    for (const auto& [word, statementClass] : statementClasses_)
        if (word == keyword.toUpper()) latest = statementClass;
    return latest;
}

TqpSQLSTatementClass TqpAdvancedSQLParser::GetStatementClass() const {
    if (TokenType() != stSymbol) return StatementClass<TqpNoSQLStatement>;
    return GetStatementClassForToken(TokenString());
}

// "<=", ">=" and "<>" are scanned as two operators each.
bool TqpAdvancedSQLParser::IsTokenOperator(const TqpSQLTokenObj& token) {
    // Judged by the token alone, so * counts in SELECT * as well as in 2 * 3.
    return token.Is(stEQ) || (token.Is(stOther) && QStringView(u"+-*/><").contains(token.TokenString())) ||
           token.IsOneOf({"ALL", "AND", "ANY", "BETWEEN", "EXISTS", "IN", "LIKE", "NOT", "OR", "SOME"});
}

}  // namespace zolmar::vexora
