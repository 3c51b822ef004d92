#include "platform/runtime/files.h"

#include <QDir>
#include <QTemporaryDir>

#include "platform/runtime/ini_file.h"
#include "platform/runtime/suite_paths.h"
#include "platform/runtime/text.h"
#include "support/matchers.h"

namespace zolmar {
namespace {

struct Files : testing::Test {
    QTemporaryDir folder;
    QString path = folder.filePath("file");
};

TEST_F(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
    for (const FileAccess access : {FileAccess::Shared, FileAccess::OwnerOnly}) {
        WriteFile(path, "good", access);
        const auto fail = [](QIODevice& file) {
            file.write("half");
            throw Error("disco lleno");
        };
        EXPECT_THAT([&] { WriteFile(path, fail, access); }, FailsWith("disco lleno"));
        EXPECT_EQ(ReadFile(path), "good");
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file"});
    }
}

TEST_F(Files, APrivateFileReplacesALinkInsteadOfFollowingIt) {
    WriteFile(folder.filePath("victim"), "untouched");
    ASSERT_TRUE(QFile::link(folder.filePath("victim"), path));
    WriteFile(path, "secret", FileAccess::OwnerOnly);
    EXPECT_EQ(ReadFile(folder.filePath("victim")), "untouched");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(Files, AnIniFileKeepsWhatItDidNotWrite) {
    WriteFile(path, "; nota\r\n[Correo]\r\nClave = a=b,\"c\"\\d\r\n\r\n[Otra]\r\nnombre=N\xF3mina\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("CORREO", "clave"), "a=b,\"c\"\\d");
    EXPECT_EQ(ini.ReadString("otra", "NOMBRE"), "Nómina");
    EXPECT_EQ(ini.ReadInteger("Correo", "nombre", 25), 25);
    ini.WriteString("correo", "Puerto", "587");
    ini.WriteString("Otra", "nombre", "Año €");
    ini.Save();
    EXPECT_EQ(
        ReadFile(path),
        "; nota\r\n[Correo]\r\nClave = a=b,\"c\"\\d\r\nPuerto=587\r\n\r\n[Otra]\r\nnombre=A\xF1o \x80\r\n");
    EXPECT_THAT([&] { ini.WriteString("Otra", "nombre", "x\n[Correo]"); }, FailsWith("saltos de línea"));
}

TEST_F(Files, SuitePathsIgnoreCase) {
    const SuitePaths paths(folder.path());
    WriteFile(paths.Resolve(R"(C:\Zolmar\Version\Textos.ini)"), "x");
    EXPECT_EQ(paths.Resolve(R"(c:\ZOLMAR\version\TEXTOS.INI)"), folder.filePath("Version/Textos.ini"));
    EXPECT_EQ(paths.Resolve("/srv/firmas/a.rtf"), "/srv/firmas/a.rtf");
}

TEST(CommaText, SurvivesTheRoundTrip) {
    const QStringList items{"plain", "two words", "", "a,b", "say \"hi\"", ""};
    EXPECT_EQ(ToCommaText(items), R"(plain,"two words",,"a,b","say ""hi""",)");
    EXPECT_EQ(FromCommaText(ToCommaText(items)), items);
}

}  // namespace
}  // namespace zolmar
