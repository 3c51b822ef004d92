// Holds one SQL text, re-formatted, and cuts it into tokens one call at a time.
#pragma once

#include <QStringList>
#include <functional>

#include "sql/parser/formatter.h"
#include "sql/parser/scanner.h"

namespace zolmar::vexora {

class TqpBasicSQLParser : public SqlFormatter {
public:
    TqpBasicSQLParser() = default;
    TqpBasicSQLParser(const TqpBasicSQLParser&) = delete;
    TqpBasicSQLParser& operator=(const TqpBasicSQLParser&) = delete;
    virtual ~TqpBasicSQLParser() = default;

    TqpSQLQuoteInfoCollection SymbolQuotes = DefaultQuotes();
    std::function<void(TqpBasicSQLParser&)> OnTokenParsed;

    // The text, whole and as lines. A different one is re-formatted, stored and Reset.
    const QString& Text() const { return text_; }
    void SetText(const QString& text);
    QStringList SQLText() const;
    void SetSQLText(const QStringList& lines);

    // Starts over and reads the first token.
    virtual void Reset();
    // After stEnd it raises Abort.
    TqpSQLToken NextToken();

    TqpSQLToken TokenType() const { return token_; }
    const QString& TokenString() const { return tokenString_; }
    bool TokenQuoted() const { return tokenQuoted_; }
    // A blank where the token is not quoted.
    QChar StartQuote() const { return startQuote_; }
    QChar EndQuote() const { return endQuote_; }
    int TokenCount() const { return tokenCount_; }

protected:
    virtual void DoTokenParsed();

private:
    QString text_;
    SqlScanner scanner_{text_, SymbolQuotes};
    TqpSQLToken token_ = stSymbol;
    QString tokenString_;
    bool tokenQuoted_ = false;
    QChar startQuote_ = u' ';
    QChar endQuote_ = u' ';
    int tokenCount_ = 0;
};

}  // namespace zolmar::vexora
