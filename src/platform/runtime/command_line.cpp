/*
 * Parses the whole argument list once in the constructor and afterwards only looks options up in
 * the stored parser. A bad set of arguments therefore fails at construction, while an empty value
 * or one outside its range fails when that option is asked for.
 */
#include "platform/runtime/command_line.h"

#include "platform/runtime/errors.h"
#include "platform/runtime/formats.h"

namespace zolmar {

CommandLine::CommandLine(const QStringList& arguments, const QStringList& names) {
    for (const QString& name : names) parser_.addOption({name, {}, "value"});
    parser_.addOption(QCommandLineOption(QStringList{"h", "help"}));

    const bool parsed = parser_.parse(arguments);
    // Looked at before `parsed`, because parse() returns false for an unknown option too, and the
    // message would then blame a value.
    if (!parser_.unknownOptionNames().isEmpty())
        throw Error("Opción desconocida: " + parser_.unknownOptionNames().first());
    if (!parsed) throw Error("A una opción le falta o le sobra su valor");
    if (!parser_.positionalArguments().isEmpty())
        throw Error("Hay un argumento que no pertenece a ninguna opción");
}

QString CommandLine::Required(const QString& name) const {
    if (Value(name).isEmpty()) throw Error("Falta la opción --" + name);
    return Value(name);
}

int CommandLine::Number(const QString& name, int least, int most) const {
    // The number is still 64 bits wide here, so 4294967297 fails the range test instead of being
    // narrowed to 1.
    const auto number = TryStrToInt(Required(name));
    if (!number || *number < least || *number > most)
        throw Error(QString("--%1 debe ser un número entre %2 y %3").arg(name).arg(least).arg(most));
    return static_cast<int>(*number);
}

QStringList ArgumentsOf(int count, char** values) {
    QStringList arguments;
    for (int at = 0; at < count; ++at) arguments << QString::fromLocal8Bit(values[at]);
    return arguments;
}

}  // namespace zolmar
