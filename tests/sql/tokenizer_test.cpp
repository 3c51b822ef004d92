/*
 * Checks the formatter, which evens out spaces, line breaks and the case of keywords, and the
 * tokenizer, which cuts a text into kinds of token. Both have to know each quoted form of
 * PostgreSQL and SQLite, because a comma or a keyword inside one is data. The formatter tests
 * compare whole texts; the tokenizer tests compare every token up to the end mark and then the
 * errors for quotes that are open or unknown.
 */
#include "sql/parser/tokenizer.h"

#include "support/matchers.h"

namespace zolmar::vexora {
namespace {

TEST(Formatter, EvensTheLayoutButNotWhatIsQuotedOrCommented) {
    // A run of blank lines shrinks to one break. The break that ends a "--" comment has to stay,
    // or the comment would swallow what follows, as the bracket in "(a -- b)". Breaks inside a
    // block comment are left untouched.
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
    // The pattern ignores case, and its dot matches a line break: A and b are captured round "1\n"
    // and swapped, which gives "bA".
    EXPECT_EQ(SqlFormatter::regexReplace("A1\nb", R"((a)\d.(B))", "$2$1"), "bA");
}

TEST(Formatter, CutsNoOperator) {
    // A minus or plus after an operator is a sign, so it gets a space before it and none after:
    // "x=-1" becomes "x = -1". Splitting => or ~>=~ would make other operators of them.
    const std::pair<QString, QString> cases[] = {
        {"f(days=>2, n:=1)", "f(days => 2, n := 1)"},
        {"1==1 or a~=b", "1 == 1 OR a ~= b"},
        {"a~>=~b and c#<=# d", "a ~>=~ b AND c #<=# d"},
        {"x=-1 or y<>-2 or z>=+3 or w<=-4", "x = -1 OR y <> -2 OR z >= +3 OR w <= -4"},
        // PostgreSQL reads =? and #<=# as one operator, SQLite ?1 and #d as parameters.
        {"x=?1 or y<>:p or c#<=#d", "x =?1 OR y <> :p OR c #<=#d"},
    };
    for (const auto& [text, fixed] : cases) EXPECT_EQ(SqlFormatter::FixSQLtext(text), fixed);
}

// PostgreSQL's forms and SQLite's alike, since a text may go to either.
TEST(Formatter, KeepsTheInsideOfEveryQuotedForm) {
    // Only the same tag closes a dollar string, so the $$ inside $t$ is plain text. In E'it\'s'
    // the backslash keeps the quote from ending the string. The names :or and @and are parameters
    // and are not put in upper case as keywords would be.
    const std::pair<QString, QString> cases[] = {
        {"x=$$a,b=c  or (d)$$", "x = $$a,b=c  or (d)$$"},
        {"$t$ a,b $$ c $t$=a$b,$1", "$t$ a,b $$ c $t$ = a$b, $1"},
        {"x=E'it\\'s, a=b'", "x = E'it\\'s, a=b'"},
        {"x=u&'d,x=1',b'1'", "x = u&'d,x=1', b'1'"},
        {"'a'    'b,c' or x", "'a'    'b,c' OR x"},
        {"/* a /* b */ x=1, y */,z", "/* a /* b */ x=1, y */, z"},
        // SQLite reads on after the first */, and into a string, so the rest stays as it is.
        {"x=1 /* a /* b */ it's, x=1 */,y", "x = 1 /* a /* b */ it's, x=1 */,y"},
        {"[a,b]=`c,d` or :or= @and", "[a,b] = `c,d` OR :or = @and"},
    };
    for (const auto& [text, fixed] : cases) EXPECT_EQ(SqlFormatter::FixSQLtext(text), fixed);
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
        // The quoted forms of both engines are whole tokens; an open $$ is a word.
        {"$t$ a'b $$ $t$$1 $$a",
         {{stString, "$t$ a'b $$ $t$"}, {stSymbol, "$1"}, {stDelimitier, " "}, {stSymbol, "$$a"}}},
        {R"(E'it\'s' U&"a b" [c d]`e`)",
         {{stString, R"(E'it\'s')"},
          {stDelimitier, " "},
          {stQuotedSymbol, R"(U&"a b")"},
          {stDelimitier, " "},
          {stQuotedSymbol, "c d"},
          {stQuotedSymbol, "e"}}},
        {"/* a /* b */ c */ /* d /* e */",
         {{stComment, "/* a /* b */ c */"}, {stDelimitier, " "}, {stComment, "/* d /* e */"}}},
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
        // SetText already reads the first token, so the loop looks at the token before it moves
        // on.
        for (tokenizer.SetText(text); tokenizer.TokenType() != stEnd; tokenizer.NextToken())
            found.emplace_back(tokenizer.TokenType(), tokenizer.TokenString());
        EXPECT_EQ(found, expected);
        // The count includes the end mark, hence one more than the tokens found. A further step
        // past that mark must throw.
        EXPECT_EQ(tokenizer.TokenCount(), std::ssize(expected) + 1);
        EXPECT_THROW(tokenizer.NextToken(), Abort);
    }
}

TEST(Tokenizer, RefusesOpenAndUnknownQuotes) {
    TqpBasicSQLParser tokenizer;
    // Each entry gives the closing character first, then the type, then the opening one.
    tokenizer.SymbolQuotes = {{u']', qtSymbol, u'['}, {u'>', qtUnknown, u'<'}};
    // The error comes from SetText itself, since that call reads the first token.
    EXPECT_THAT([&] { tokenizer.SetText("[a"); },
                FailsWith("No end quote (]) found in SQL text for start quote ([)"));
    EXPECT_THAT([&] { tokenizer.SetText("<a>"); }, FailsWith("The type of quote <<text>> is unknown"));
    tokenizer.SymbolQuotes = DefaultQuotes();
    // The backslash takes the last quote into the string, so nothing is left to close it.
    EXPECT_THAT([&] { tokenizer.SetText(R"(E'a\')"); },
                FailsWith("No end quote (') found in SQL text for start quote (')"));
}

}  // namespace
}  // namespace zolmar::vexora
