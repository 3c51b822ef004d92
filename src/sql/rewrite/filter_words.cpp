/*
 * Translates a condition in passes whose order matters. Quoted values are first swapped for a
 * marker character, so that the operator and column passes cannot touch them, and they return in
 * their old order at the end. For example, NOM_EMPL LIKE '%ANA%' reads Nombres Que contenga 'ANA',
 * spacing aside, unless the caller's labels name that column otherwise.
 */
#include "sql/rewrite/filter_words.h"

#include <QRegularExpression>

#include "platform/runtime/variant.h"
#include "sql/parser/formatter.h"

namespace zolmar::vexora {
namespace {

// Stands in for a quoted value while the rest is translated.
constexpr QChar kValue = u'\1';

// In the order in which they are replaced.
constexpr std::pair<const char*, const char*> kOperators[] = {
    {"AND", " y "},
    {"OR", " o "},
    {"BETWEEN", " Entre "},
    {"<>", " Diferente a "},
    {"<=", " Menor o Igual a "},
    {">=", " Mayor o Igual a "},
    {"<", " Menor a "},
    {">", " Mayor a "},
    {"=", " Igual a "},
    {"IN", " Está en "},
    {"LIKE", " Que contenga "},
    {"IS NULL", " Es Nulo "},
    {"IS NOT NULL", " No Es Nulo "},
    {"NOT", " No "},
    {"UPPER", " "},
    {"RTRIM", " "},
    {"LTRIM", " "},
};

// Fallback words for columns that the caller's labels leave untranslated.
const ColumnLabels& SuiteLabels() {
    static const ColumnLabels kLabels{
        {"COD_CARG", "Cargo"},
        {"COD_CCOS", "Centro de Costo"},
        {"COD_CENP", "Centro de Trabajo"},
        {"COD_AREA", "Area de Riesgo"},
        {"COD_GPRO", "Grupo de Prototipos"},
        {"COD_TNOM", "Clase de Nómina"},
        {"TIP_CONT", "Tipo de Contrato"},
        {"TIP_SALA", "Tipo de Salario"},
        {"FOR_PAGO", "Forma de Pago"},
        {"COD_ARBO", "Arbol"},
        {"IDE_ARBO", "Identificador de Arbol"},
        {"COD_NIV1", "Código Nivel 1"},
        {"COD_NIV2", "Código Nivel 2"},
        {"COD_NIV3", "Código Nivel 3"},
        {"COD_NIV4", "Código Nivel 4"},
        {"COD_NIV5", "Código Nivel 5"},
        {"COD_NIV6", "Código Nivel 6"},
        {"COD_NIV7", "Código Nivel 7"},
        {"RMT_NIVE", "Dependencia"},
        {"FEC_INGR", "Fecha de Contrato"},
        {"NOM_EMPL", "Nombres"},
        {"APE_EMPL", "Apellidos"},
        {"TIP_DOCU", "Tipo de Documento"},
        {"COD_INTE", "Código Interno"},
        {"SEX_EMPL", "Sexo"},
        {"NAC_IONA", "Nacionalidad"},
        {"FEC_NACI", "Fecha de Nacimiento"},
        {"EST_CIVI", "Estado Civil"},
        {"IND_ACTI", "Indicador de Actividad"},
    };
    return kLabels;
}

bool IsNoise(QChar c) {
    return c == u'%' || c == u'(' || c == u')';
}

// The inside of a literal as it was typed. Of a pattern, only its wildcards "%" go; what stands
// behind the escape character is kept.
QString ReadableValue(QString literal, bool pattern, const QString& escape) {
    // Doubled quotes are undone first. With the escape character "\", the pattern %10\%% then
    // becomes '10%': the outer wildcards go and the escaped sign stays. Without an ESCAPE the
    // comparison matches no character.
    literal.replace("''", "'");
    QString value;
    for (qsizetype at = 0; at < literal.size(); ++at) {
        if (pattern && literal[at] == escape && at + 1 < literal.size())
            value += literal[++at];
        else if (!pattern || literal[at] != u'%')
            value += literal[at];
    }
    return u'\'' + value + u'\'';
}

// Writes dates as the user does, and moves the other literals to `values`.
QString SetValuesAside(const QString& condition, QStringList& values) {
    // The first alternative takes a whole TO_DATE call, the second a quoted literal with any LIKE
    // before it and ESCAPE after it. The possessive `*+` runs through doubled quotes without
    // backing off, so a '' inside does not end the literal.
    static const QRegularExpression kLiteral(
        R"(\bTO_DATE\s*\(\s*'(?<date>\d{4}-\d\d-\d\d[ \d:]*)'\s*,\s*'YYYY-MM-DD[^']*'\s*\))"
        R"(|(?<like>\bLIKE\s*)?'(?<text>(?:[^']++|'')*+)'(?:\s+ESCAPE\s+'(?<escape>.)')?)",
        QRegularExpression::CaseInsensitiveOption);
    QString text;
    qsizetype done = 0;
    for (auto matches = kLiteral.globalMatch(condition); matches.hasNext();) {
        const auto literal = matches.next();
        text += condition.sliced(done, literal.capturedStart() - done);
        done = literal.capturedEnd();
        if (const auto date = DateTime::FromIso(literal.captured("date").toStdString())) {
            text += Variant(*date).AsString();
        } else {
            const QString like = literal.captured("like");
            // Just one of the two captures can hold text, as they belong to different
            // alternatives. A TO_DATE whose date cannot be read ends up here as a plain value.
            values << ReadableValue(literal.captured("date") + literal.captured("text"), !like.isEmpty(),
                                    literal.captured("escape"));
            // LIKE is put back to be translated later; the ESCAPE part is dropped.
            text += like + kValue;
        }
    }
    return text + condition.sliced(done);
}

QString TranslateOperators(QString text) {
    // Longer signs precede the shorter ones they contain: with "<" first, "<=" would be torn
    // apart, and likewise NOT must wait for IS NOT NULL. The lookahead admits negative numbers,
    // where no word boundary follows the blank: "A = 1 AND B = -2" gives "A Igual a 1 y B Igual a
    // -2".
    for (const auto& [sign, words] : kOperators)
        text = SqlFormatter::regexReplace(text, QString(R"(\b\s*%1(?:\s*(?=-\d)|\s*\b))").arg(sign), words);
    // Removed last, because a parenthesis also separates words: without it UPPER(A) would become
    // UPPERA and no longer be recognized.
    return text.removeIf(IsNoise);
}

// Also inside longer words, such as the name of a parameter.
QString TranslateColumnNames(QString text, const ColumnLabels& labels) {
    for (const auto& [column, label] : labels) text.replace(column, label, Qt::CaseInsensitive);
    return text;
}

}  // namespace

QString FilterInWords(const QString& condition, const ColumnLabels& labels) {
    QStringList values;
    QString text = TranslateOperators(SetValuesAside(condition, values));
    // The caller's labels go first; a name they have replaced is no longer there for the suite's
    // labels to find.
    text = TranslateColumnNames(TranslateColumnNames(text, labels), SuiteLabels());
    QString words;
    // The n-th marker takes the n-th value, which holds because no pass reorders the text. Once
    // the values run out, a character equal to the marker is copied as it is.
    for (const QChar c : text) words += c == kValue && !values.isEmpty() ? values.takeFirst() : QString(c);
    // Joins the lines of the condition, and also removes line breaks inside the restored values.
    return words.remove("\r\n");
}

}  // namespace zolmar::vexora
