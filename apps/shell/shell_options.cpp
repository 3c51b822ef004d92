/*
 * Turns the command line into ShellOptions through CommandLine, which is given the option names
 * the shell knows. The usage text stands beside the parser, so a new option has to be added to
 * both.
 */
#include "shell_options.h"

#include <limits>

#include "platform/runtime/command_line.h"
#include "platform/runtime/suite_paths.h"

namespace zolmar {

const char* const kShellUsage =
    "Uso: zolmar-shell --database ALIAS --user CÓDIGO --company N\n"
    "                  [--params TEXTO] [--home CARPETA] [--print-to CARPETA]\n"
    "ALIAS es un archivo SQLite o una dirección postgresql://.\n"
    "La contraseña se toma de ZOLMAR_PASSWORD o se pide al iniciar.\n";

ShellOptions ParseShellOptions(const QStringList& arguments) {
    const CommandLine options(arguments, {"database", "user", "company", "params", "home", "print-to"});
    // Comes before the required options are read, so asking for help works without them. The upper
    // limit for the company below is 32767.
    if (options.AsksForHelp()) return {.help = true};
    return {
        .database = options.Required("database"),
        .user = options.Required("user"),
        .company = options.Number("company", 0, std::numeric_limits<qint16>::max()),
        .parameters = options.Value("params"),
        .home = options.Has("home") ? options.Value("home") : SuitePaths::DefaultHome(),
        .printFolder = options.Value("print-to"),
    };
}

}  // namespace zolmar
