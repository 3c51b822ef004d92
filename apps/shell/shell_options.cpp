#include "shell_options.h"

#include <QCommandLineParser>

#include "platform/runtime/errors.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/suite_paths.h"

namespace zolmar {

const char* const kShellUsage =
    "Uso: zolmar-shell --database ALIAS --user CÓDIGO --company N\n"
    "                  [--params TEXTO] [--home CARPETA] [--print-to CARPETA]\n"
    "ALIAS es un archivo SQLite o una dirección postgresql://.\n"
    "La contraseña se toma de ZOLMAR_PASSWORD o se pide al iniciar.\n";

ShellOptions ParseShellOptions(const QStringList& arguments) {
    QCommandLineParser parser;
    for (const char* name : {"database", "user", "company", "params", "home", "print-to"})
        parser.addOption({name, {}, "value"});
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));

    const bool parsed = parser.parse(arguments);
    if (!parser.unknownOptionNames().isEmpty())
        throw Error("Opción desconocida: " + parser.unknownOptionNames().first());
    if (!parsed) throw Error("A una opción le falta o le sobra su valor");
    if (!parser.positionalArguments().isEmpty())
        throw Error("Hay un argumento que no pertenece a ninguna opción");
    if (parser.isSet("help")) return {.help = true};
    for (const QString name : {"database", "user", "company"})
        if (parser.value(name).isEmpty()) throw Error("Falta la opción --" + name);

    const auto company = TryStrToInt(parser.value("company"));
    if (!company || !std::in_range<qint16>(*company))
        throw Error("--company debe ser el número de una empresa");
    return {
        .database = parser.value("database"),
        .user = parser.value("user"),
        .company = static_cast<int>(*company),
        .parameters = parser.value("params"),
        .home = parser.isSet("home") ? parser.value("home") : SuitePaths::DefaultHome(),
        .printFolder = parser.value("print-to"),
    };
}

}  // namespace zolmar
