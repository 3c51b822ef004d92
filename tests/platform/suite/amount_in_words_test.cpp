/*
 * Pins down how amounts of money are spelled in Spanish: the cents, the sign, the plural of the
 * currency, and the refusal of amounts out of range.
 */
#include "platform/suite/amount_in_words.h"

#include <cmath>

#include "support/matchers.h"

namespace zolmar {
namespace {

TEST(AmountInWords, SpellsPesosAsAChequeNeedsThem) {
    // Amounts are rounded to the cent before they are spelled: 999'999.995 carries up to a whole
    // million, and -0.001 becomes zero and loses its MENOS. 1.005 is stored slightly below its
    // decimal value, yet must still give one centavo. DE appears only when nothing follows the
    // millions or billones.
    const std::pair<double, const char*> cases[] = {
        {0, "CERO PESOS"},
        {1, "UN PESO"},
        {0.01, "CERO PESOS CON UN CENTAVO"},
        {16.21, "DIECISÉIS PESOS CON VEINTIÚN CENTAVOS"},
        {100, "CIEN PESOS"},
        {101, "CIENTO UN PESOS"},
        {1000, "MIL PESOS"},
        {31'530, "TREINTA Y UN MIL QUINIENTOS TREINTA PESOS"},
        {100'000, "CIEN MIL PESOS"},
        {999'999.995, "UN MILLÓN DE PESOS"},
        {1'423'500.5, "UN MILLÓN CUATROCIENTOS VEINTITRÉS MIL QUINIENTOS PESOS CON CINCUENTA CENTAVOS"},
        {21'000'000, "VEINTIÚN MILLONES DE PESOS"},
        {1'001'000'001, "MIL UN MILLONES UN PESOS"},
        {1e12, "UN BILLÓN DE PESOS"},
        {2'700'000'000'999, "DOS BILLONES SETECIENTOS MIL MILLONES NOVECIENTOS NOVENTA Y NUEVE PESOS"},
        {-75.29, "MENOS SETENTA Y CINCO PESOS CON VEINTINUEVE CENTAVOS"},
        {1.005, "UN PESO CON UN CENTAVO"},
        {-0.001, "CERO PESOS"},
    };
    for (const auto& [amount, words] : cases) EXPECT_EQ(AmountInWords(amount, "PESO"), QString(words));
}

TEST(AmountInWords, PutsOtherCurrenciesInThePlural) {
    EXPECT_EQ(AmountInWords(2, "COLÓN"), "DOS COLONES");
    EXPECT_EQ(AmountInWords(2, "PESO MEXICANO"), "DOS PESOS MEXICANOS");
}

TEST(AmountInWords, RefusesWhatItCannotSpell) {
    // NaN compares false with every limit, so a plain "too large" test would let it through.
    for (const double amount : {1e15, -1e300, std::nan("")})
        EXPECT_THAT([&] { AmountInWords(amount, "PESO"); }, FailsWith("demasiado grande"));
}

}  // namespace
}  // namespace zolmar
