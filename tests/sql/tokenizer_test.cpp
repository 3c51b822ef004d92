#include "sql/parser/tokenizer.h"

#include "support/matchers.h"

namespace zolmar::vexora {
namespace {

TEST(Formatter, EvensTheLayoutButNotWhatIsQuotedOrCommented) {
    const std::pair<QString, QString> cases[] = {
        {"select a,b from t where x=1 order by a", "SELECT a, b\r\nFROM t\r\nWHERE x = 1\r\nORDER BY a"},
        {"f( t . col )<>b", "f(t.col) <> b"},
        {"a<=1 or b>=2 or c!=3", "a <= 1 OR b >= 2 OR c != 3"},
        {"a\r\n\r\n  \r\n\r\nb", "a\r\nb"},
        {"x='a,b   or=( from c'", "x = 'a,b   or=( from c'"},
        {"\"or,a\" /* it's\n\n from,a */ y", "\"or,a\" /* it's\n\n from,a */ y"},
        {"a -- from,b\n, c", "a -- from,b\r\n, c"},
        {"(a -- b\n)", "(a -- b\r\n)"},
        {"", ""},
    };
    for (const auto& [text, fixed] : cases) EXPECT_EQ(SqlFormatter::FixSQLtext(text), fixed);
    EXPECT_EQ(SqlFormatter::regexReplace("A1\nb", R"((a)\d.(B))", "$2$1"), "bA");
}

TEST(Tokenizer, TellsTheKindsApart) {
    using Found = std::vector<std::pair<TqpSQLToken, QString>>;
    const std::pair<QString, Found> cases[] = {
        {"'It''s'", {{stString, "It"}, {stString, "s"}}},
        {"\"a b\".año", {{stQuotedSymbol, "a b"}, {stPeriod, "."}, {stSymbol, "año"}}},
        {":P:'x': 1",
         {{stParameter, "P"}, {stParameter, "x"}, {stParameter, ""}, {stDelimitier, " "}, {stNumber, "1"}}},
        {"-1.5E+3#t-b€",
         {{stNumber, "-1.5E+3"}, {stSymbol, "#t"}, {stOther, "-"}, {stSymbol, "b"}, {stOther, "€"}}},
        {"/*/--a\n/* b", {{stComment, "/*/"}, {stComment, "--a"}, {stDelimitier, "\n"}, {stComment, "/* b"}}},
        {"{if ORA} {FI}",
         {{stFiredacConditionStart, "{if ORA}"}, {stDelimitier, " "}, {stFiredacConditionEnd, "{FI}"}}},
        {"{X}", {{stOther, "{"}, {stSymbol, "X"}, {stOther, "}"}}},
        // The look-ahead passes over anything but letters and digits, up to a NUL.
        {QString("- ") + QChar() + "5", {{stOther, "-"}, {stDelimitier, " "}}},
        {"{ -i+f} - (5",
         {{stFiredacConditionStart, "{ -i+f}"},
          {stDelimitier, " "},
          {stNumber, "-"},
          {stDelimitier, " "},
          {stLParen, "("},
          {stNumber, "5"}}},
    };
    for (const auto& [text, expected] : cases) {
        TqpBasicSQLParser tokenizer;
        Found found;
        for (tokenizer.SetText(text); tokenizer.TokenType() != stEnd; tokenizer.NextToken())
            found.emplace_back(tokenizer.TokenType(), tokenizer.TokenString());
        EXPECT_EQ(found, expected);
        EXPECT_EQ(tokenizer.TokenCount(), std::ssize(expected) + 1);
        EXPECT_THROW(tokenizer.NextToken(), Abort);
    }
}

TEST(Tokenizer, RefusesOpenAndUnknownQuotes) {
    TqpBasicSQLParser tokenizer;
    tokenizer.SymbolQuotes = {{u']', qtSymbol, u'['}, {u'>', qtUnknown, u'<'}};
    EXPECT_THAT([&] { tokenizer.SetText("[a"); },
                FailsWith("No end quote (]) found in SQL text for start quote ([)"));
    EXPECT_THAT([&] { tokenizer.SetText("<a>"); }, FailsWith("The type of quote <<text>> is unknown"));
}

}  // namespace
}  // namespace zolmar::vexora
