// One token of a statement, and the ways to get tokens from a text.
#pragma once

#include <QStringList>
#include <memory>
#include <vector>

#include "sql/parser/scanner.h"

namespace zolmar::vexora {

class TqpBasicSQLParser;
class TqpSQLTokenObj;

using TokenPtr = std::shared_ptr<TqpSQLTokenObj>;
using Tokens = std::vector<TokenPtr>;

class TqpSQLTokenObj {
public:
    explicit TqpSQLTokenObj(TqpSQLToken type = stSymbol, QString text = {})
        : type_(type), text_(std::move(text)) {}
    static TokenPtr CreateDelimitier() { return std::make_shared<TqpSQLTokenObj>(stDelimitier, " "); }
    static TokenPtr CreatePlaceHolder() { return std::make_shared<TqpSQLTokenObj>(stPlaceHolder); }
    static TokenPtr CreateSubStatementEnd() { return std::make_shared<TqpSQLTokenObj>(stSubStatementEnd); }

    void AssignTokenInfo(const TqpBasicSQLParser& parser);
    void SetTokenInfo(const QString& text, TqpSQLToken type, bool quoted, QChar startQuote, QChar endQuote);

    TqpSQLToken TokenType() const { return type_; }
    // Without quotes and colon.
    const QString& TokenString() const { return text_; }
    bool TokenQuoted() const { return quoted_; }
    QChar StartQuote() const { return startQuote_; }
    QChar EndQuote() const { return endQuote_; }
    // As written in the statement.
    QString TokenAsString() const;

    bool Is(TqpSQLToken type) const { return type_ == type; }
    bool TokenSymbolIs(QAnyStringView word) const;
    bool IsOneOf(std::initializer_list<const char*> words) const;
    bool IsSign(char sign) const { return type_ == stOther && text_ == QChar(sign); }
    // A blank run, a comment or a placeholder.
    bool IsFiller() const { return Is(stDelimitier) || Is(stComment) || Is(stPlaceHolder); }
    bool IsName() const { return Is(stSymbol) || Is(stQuotedSymbol); }
    bool CanBeAlias() const { return IsName() || Is(stString); }
    // Marks a place and has no text.
    bool IsInvisible() const { return Is(stPlaceHolder) || Is(stSubStatementEnd) || Is(stEnd); }

private:
    TqpSQLToken type_;
    QString text_;
    bool quoted_ = false;
    QChar startQuote_;
    QChar endQuote_;
};

// The tokens of the re-formatted text, without the end.
Tokens Tokenize(const QString& text);
// The one token of a text; `what` names it in the error for any other count.
TokenPtr SingleToken(const QString& text, const QString& what);
QString TextOf(const Tokens& tokens);

// Trims, and removes every line break and tab.
QString CleanAndTrim(const QString& text);

}  // namespace zolmar::vexora
