/*
 * Spells an amount in upper-case Spanish. The amount is rounded to cents and split into units and
 * cents; a recursive cardinal spells each part, and the noun after it is put in the singular or
 * plural. The currency noun is read from the database on the caller's dataset, with a default by
 * country when the name is blank.
 */
#include "platform/suite/amount_in_words.h"

#include <cmath>

#include "platform/runtime/errors.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"

namespace zolmar {

int gSmEmpPais = 1;

namespace {

constexpr int kHonduras = 18;
constexpr qint64 kThousand = 1'000;
constexpr qint64 kMillion = kThousand * kThousand;
constexpr qint64 kBillion = kMillion * kMillion;  // the long scale, as Spanish counts
// A thousand billones, so at most 999 of them are spelled and the units fit easily in a qint64.
constexpr double kLimit = 1e15;

// A noun always follows, so one is "UN", never "UNO".
constexpr const char* kBelowThirty[] = {
    "CERO",         "UN",          "DOS",        "TRES",        "CUATRO",     "CINCO",
    "SEIS",         "SIETE",       "OCHO",       "NUEVE",       "DIEZ",       "ONCE",
    "DOCE",         "TRECE",       "CATORCE",    "QUINCE",      "DIECISÉIS",  "DIECISIETE",
    "DIECIOCHO",    "DIECINUEVE",  "VEINTE",     "VEINTIÚN",    "VEINTIDÓS",  "VEINTITRÉS",
    "VEINTICUATRO", "VEINTICINCO", "VEINTISÉIS", "VEINTISIETE", "VEINTIOCHO", "VEINTINUEVE"};
constexpr const char* kTensFromThirty[] = {"TREINTA", "CUARENTA", "CINCUENTA", "SESENTA",
                                           "SETENTA", "OCHENTA",  "NOVENTA"};
constexpr const char* kHundreds[] = {"CIENTO",        "DOSCIENTOS",  "TRESCIENTOS",
                                     "CUATROCIENTOS", "QUINIENTOS",  "SEISCIENTOS",
                                     "SETECIENTOS",   "OCHOCIENTOS", "NOVECIENTOS"};

struct Scale {
    qint64 size;
    const char* one;
    const char* many;
};
constexpr Scale kScales[] = {
    {kBillion, "UN BILLÓN", " BILLONES"}, {kMillion, "UN MILLÓN", " MILLONES"}, {kThousand, "MIL", " MIL"}};

// Takes off the largest group, spells it and calls itself for the rest: 1250000 gives "UN MILLÓN",
// then 250 before " MIL", so "UN MILLÓN DOSCIENTOS CINCUENTA MIL". The number must not be
// negative, as it ends up as a table index.
QString Cardinal(qint64 number) {
    const auto andRest = [number](const QString& head, qint64 size, const char* link = " ") {
        return number % size == 0 ? head : head + link + Cardinal(number % size);
    };
    for (const auto& [size, one, many] : kScales)
        if (number >= size) return andRest(number / size == 1 ? one : Cardinal(number / size) + many, size);
    if (number == 100) return "CIEN";
    if (number > 100) return andRest(kHundreds[number / 100 - 1], 100);
    // For 45 the index is 4 - 3 = 1, "CUARENTA", and the rest 5 follows after " Y ".
    if (number >= 30) return andRest(kTensFromThirty[number / 10 - 3], 10, " Y ");
    return kBelowThirty[number];
}

// PESOS MEXICANOS, QUETZALES, COLONES
QString Plural(const QString& singular) {
    // Skipping empty parts keeps word.back() valid below.
    QStringList words = singular.split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words) {
        if (word.endsWith("ÓN")) word.replace(word.size() - 2, 1, u'O');
        if (!word.endsWith(u'S')) word += QString("AEIOUÍ").contains(word.back()) ? "S" : "ES";
    }
    return words.join(u' ');
}

QString Counted(qint64 number, const QString& noun) {
    // Whole millions take "DE": "DOS MILLONES DE PESOS", but "DOS MILLONES QUINIENTOS MIL PESOS".
    // Zero also divides evenly, hence the first test.
    const bool wholeMillions = number > 0 && number % kMillion == 0;
    return Cardinal(number) + (wholeMillions ? " DE " : " ") + (number == 1 ? noun : Plural(noun));
}

QString CurrencyOf(int company, SClientDataSet& scratch) {
    // The dataset's previous statement and rows are lost.
    scratch.Close();
    scratch.SetCommandText(
        "SELECT M.NOM_MONE FROM GN_EMPRE E INNER JOIN GN_MONED M ON M.COD_MONE = E.COD_MONE"
        " WHERE E.COD_EMPR = :PSM_COD_EMPR");
    scratch.Reopen({company});
    const QString name = Trim(scratch["NOM_MONE"].AsString()).toUpper();
    if (!name.isEmpty()) return name;
    return gSmEmpPais == kHonduras ? "LEMPIRA" : "PESO";
}

}  // namespace

QString ValorEscrito(double amount, int company, SClientDataSet& scratch) {
    return AmountInWords(amount, CurrencyOf(company, scratch));
}

QString AmountInWords(double amount, const QString& currency) {
    // Rounded as the figures printed beside the words are.
    const double size = RoundTo(std::abs(amount), 2);
    // Negated so that NaN, which fails every comparison, is refused too, before the cast to an
    // integer.
    if (!(size < kLimit)) throw Error("El valor es demasiado grande para escribirlo en letras");
    const auto units = static_cast<qint64>(size);
    // The difference is inexact: 0.29 * 100 falls just under 29, and truncating would lose a cent.
    const qint64 cents = std::llround((size - static_cast<double>(units)) * 100);
    const QString words = Counted(units, currency) + (cents > 0 ? " CON " + Counted(cents, "CENTAVO") : "");
    // An amount such as -0.001 rounds to zero and gets no "MENOS".
    return amount < 0 && size > 0 ? "MENOS " + words : words;
}

}  // namespace zolmar
