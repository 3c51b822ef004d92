// Brings SQL text into one uniform layout. What either engine reads as a literal, a quoted name, a
// comment or a named parameter is never touched, and no operator is cut. No function fails on any
// text.
#pragma once

#include <QString>

namespace zolmar::vexora {

class SqlFormatter {
public:
    // A line for each clause, no empty lines, uniform spacing, keywords in capitals.
    static QString FixSQLtext(const QString& text);
    // Starts a new line wherever a word that begins with `keyword` follows other text.
    static QString AgregarSaltoLineaEnToken(const QString& text, const QString& keyword);
    static QString LimpiarSaltosDeLineaContinuos(const QString& text);
    static QString LimpiarSaltoDeLineaInicioFinal(const QString& text);
    static QString IdentificadoresEnMayusculas(const QString& text);
    static QString regexUpperCase(const QString& text, const QString& word);

    // These two see the whole text, literals too. Both ignore case; "$1" is a group.
    static bool regexMatch(const QString& text, const QString& pattern);
    static QString regexReplace(const QString& text, const QString& pattern, const QString& replacement);

    // Of the same length, with literals, quoted names and comments blotted out, for searching.
    static QString Blotted(const QString& text);
};

}  // namespace zolmar::vexora
