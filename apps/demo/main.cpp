// zolmar-demo: creates the schema and a sample payroll in an empty database.
#include <QFileInfo>
#include <iostream>

#include "platform/runtime/command_line.h"
#include "platform/runtime/errors.h"
#include "platform/server/accounts.h"
#include "platform/server/sample/sample_payroll.h"

using namespace zolmar;

namespace {

// Shown only when help is asked for. A wrong command line gives an error instead.
constexpr const char* kUsage =
    "Uso: zolmar-demo --database ALIAS [--employees N] [--months M]\n"
    "ALIAS es un archivo SQLite o una dirección postgresql://, sin tablas.\n"
    "Los usuarios ADMIN y AUXILIAR reciben la contraseña de ZOLMAR_PASSWORD.\n";

// An option left out keeps the default of SampleSize, and a given one is read with the range from
// 1 to the largest sample.
SampleSize SizeOf(const CommandLine& options) {
    SampleSize size;
    if (options.Has("employees")) size.employees = options.Number("employees", 1, kLargestSample.employees);
    if (options.Has("months")) size.months = options.Number("months", 1, kLargestSample.months);
    return size;
}

// A failure leaves no new file behind.
void Create(const QString& alias, SampleSize size, const QString& passwordHash) {
    // This must be settled before the database is opened, because opening in Create mode may bring
    // the file into being. exists() follows links and says no for one whose target is missing, so
    // isSymLink() keeps such a link from counting as new and being removed.
    const bool newFile =
        !IsPostgresAlias(alias) && !QFileInfo::exists(alias) && !QFileInfo(alias).isSymLink();
    try {
        Database database(alias, OpenMode::Create);
        CreateSamplePayroll(database, size, passwordHash);
    } catch (...) {
        // The Database has been destroyed by the time a handler runs. For a new demo.db this
        // removes demo.db, demo.db-wal and demo.db-shm, the last two being SQLite's side files. A
        // file that was already there stays.
        if (newFile)
            for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(alias + suffix);
        throw;
    }
}

void Run(const CommandLine& options) {
    const QString alias = options.Required("database");
    const SampleSize size = SizeOf(options);
    const QString password = qEnvironmentVariable("ZOLMAR_PASSWORD");
    // A blank password stops the run before any database is opened. Trimming serves only this
    // test, and the password is hashed with its outer blanks.
    if (password.trimmed().isEmpty())
        throw Error("Ponga en ZOLMAR_PASSWORD la contraseña que tendrá el usuario ADMIN");

    Create(alias, size, HashPassword(password));
    std::cout << "Nómina de ejemplo creada. Empresa 1, usuario ADMIN; empleados: " << size.employees
              << ", meses: " << size.months << ", prenómina del 01/03/2026 al 31/03/2026.\n";
}

}  // namespace

int main(int argc, char** argv) try {
    const CommandLine options(ArgumentsOf(argc, argv), {"database", "employees", "months"});
    if (options.AsksForHelp())
        std::cout << kUsage;
    else
        Run(options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << "zolmar-demo: " << error.what() << '\n';
    return EXIT_FAILURE;
}
