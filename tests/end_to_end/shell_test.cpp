#include <QDir>

#include "platform/runtime/files.h"
#include "support/matchers.h"
#include "support/programs.h"
#include "support/test_database.h"

namespace zolmar {
namespace {

TEST(Shell, BadInputGivesOneMessageAndChangesNothing) {
    const TestDatabase database(Engine::Sqlite, Contents::Bare);
    const QTemporaryDir folder;
    WriteFile(folder.filePath("broken.db"), QByteArray(5000, 'x'));
    struct Case {
        QStringList arguments;
        QString message;
    };
    for (const auto& [arguments, message] : std::vector<Case>{
             {{"--database", database.Alias()}, "contraseña incorrectos"},
             {{"--database", folder.filePath("missing.db")}, "no existe"},
             {{"--database", folder.filePath("broken.db")}, "No se pudo abrir"},
             {{"--database", "postgresql://ana:secreto@127.0.0.1:1/nomina"}, "No se pudo conectar"},
             {{"--databse=postgresql://ana:secreto@x/y"}, "Opción desconocida: databse"},
             {{"postgresql://ana:secreto@x/y"}, "ninguna opción"},
             {{}, "Falta la opción --database"}}) {
        QProcess shell;
        shell.setEnvironment(QProcess::systemEnvironment() << "ZOLMAR_PASSWORD=secreto");
        shell.start(
            BuiltPath("bin/zolmar-shell"),
            arguments + QStringList{"--user", "ADMIN", "--company", "1", "--home", folder.filePath("home")});
        ASSERT_TRUE(shell.waitForFinished(-1));
        const QString told = shell.readAllStandardError();
        EXPECT_EQ(shell.exitCode(), 1);
        EXPECT_THAT(told, testing::AllOf(HasText(message), testing::Not(HasText("secreto"))));
        EXPECT_EQ(told.count(u'\n'), 1);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{"broken.db"});
}

}  // namespace
}  // namespace zolmar
