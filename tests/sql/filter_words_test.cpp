/*
 * Feeds SQL conditions to FilterInWords and compares the Spanish wording to the character, spaces
 * included.
 */
#include "sql/rewrite/filter_words.h"

#include "support/matchers.h"

namespace zolmar::vexora {
namespace {

TEST(FilterWords, TranslatesOperatorsAndColumnsButNoValue) {
    // In '%5!% !!%' with '!' as escape, the bare % at each end is dropped, !% becomes % and !!
    // becomes !, which leaves '5% !'.
    const std::pair<QString, QString> cases[] = {
        {"A <> 3 OR B >= -2.5", "A Diferente a 3 o B Mayor o Igual a -2.5"},
        {"X BETWEEN 1 AND 2", "X Entre 1 y 2"},
        {"A IS NOT NULL", "A No Es Nulo "},
        {"C NOT IN (1, 2)", "C No Está en  1, 2"},
        {"UPPER(NOM_EMPL) LIKE 'A%'", " Nombres  Que contenga  'A'"},
        {"COD_CCOS = :P_COD_CCOS", "Centro = :P_Centro"},
        {"A = 'O''HARA or COD_CARG'", "A = 'O'HARA or COD_CARG'"},
        {"A LIKE '%5!% !!%' ESCAPE '!'", "A Que contenga  '5% !'"},
        // Only a pattern has wildcards, and the brackets of a value are its own.
        {"NOM_EMPL LIKE '%(1) 50!%%' ESCAPE '!'", "Nombres Que contenga  '(1) 50%'"},
        {"COD_CARG IN ('50%_!', '(A)')", "Cargo Está en  '50%_!', '(A)'"},
        {"A = '(5)%'", "A = '(5)%'"},
        {"F < TO_DATE('2026-03-01 00:00:00', 'YYYY-MM-DD HH24:MI:SS')", "F Menor a 01/03/2026"},
    };
    // The same map serves each case. Its key is in lower case yet matches COD_CCOS, while headings
    // such as Nombres and Cargo come without an entry in it.
    for (const auto& [condition, words] : cases)
        EXPECT_EQ(FilterInWords(condition, {{"cod_ccos", "Centro"}}), words);
}

}  // namespace
}  // namespace zolmar::vexora
