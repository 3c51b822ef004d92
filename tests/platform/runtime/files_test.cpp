/*
 * Checks that a file is written whole or not at all, that new files and folders are private, and
 * that INI files, suite paths and comma text keep their contents. The Files tests each work in a
 * temporary folder of their own. Several of them compare the contents after a failure and then
 * list the folder, which shows up any half-written file left behind.
 */
#include "platform/runtime/files.h"

#include <sys/stat.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/runtime/ini_file.h"
#include "platform/runtime/suite_paths.h"
#include "platform/runtime/text.h"
#include "support/full_disk.h"
#include "support/matchers.h"

namespace zolmar {
namespace {

struct Files : testing::Test {
    // Hidden files count too, since a temporary file may well have a hidden name.
    QStringList Left() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir folder;
    // Built from folder, which must therefore be declared first.
    QString path = folder.filePath("file");
};

TEST_F(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
    WriteFile(path, "good");
    // Fails with part of the text already written, so writing straight into the old file would
    // have spoiled it.
    const auto fail = [](QIODevice& file) {
        file.write("half");
        throw Error("disco lleno");
    };
    EXPECT_THAT([&] { WriteFile(path, fail); }, FailsWith("disco lleno"));
    EXPECT_EQ(ReadFile(path), "good");
    EXPECT_EQ(Left(), QStringList{"file"});
}

// The system takes part of a write and refuses the rest, as a disk does when it fills up.
TEST_F(Files, AWriteCutShortFailsNamingTheFileAndKeepsTheOldOne) {
    WriteFile(path, "good");
    const QByteArray large(200'000, 'x');
    const std::vector<std::function<void()>> writers{
        [&] { WriteFile(path, large); },
        // A writer that never looks at what each write returns.
        [&] {
            WriteFile(path, [&](QIODevice& file) {
                // 20,000 lines of 21 bytes make 420,000, far over the limit of 12,288. The results
                // are ignored here, so WriteFile itself has to notice the failed write.
                for (int line = 0; line < 20'000; ++line) file.write("a line of the sheet\r\n");
            });
        },
    };
    for (const auto& write : writers) {
        EXPECT_EQ(FailureOnAFullDisk(12'288, write),
                  "No se pudo escribir el archivo " + path + ": El archivo supera el tamaño permitido");
        EXPECT_EQ(ReadFile(path), "good");
        EXPECT_EQ(Left(), QStringList{"file"});
    }
    // Exactly as many bytes as the limit still fit, and an empty string means that nothing failed.
    EXPECT_EQ(FailureOnAFullDisk(12'288, [&] { WriteFile(path, large.left(12'288)); }), "");
    EXPECT_EQ(ReadFile(path), large.left(12'288));
}

TEST_F(Files, WhatIsWrittenIsPrivateWhateverTheUmaskAndOldFoldersKeepTheirMode) {
    const OpenUmask open;
    // Made beforehand with mode 0755, which must survive. The three folders below it do not exist
    // yet, so WriteFile creates them with 0700.
    ASSERT_TRUE(QDir().mkdir(folder.filePath("shared")));
    ::chmod(QFile::encodeName(folder.filePath("shared")), 0755);
    const QString file = folder.filePath("shared/Tolh/nm/wrk/Planilla.txt");
    WriteFile(file, "pay");
    EXPECT_EQ(ModeOf(file), 0600);
    for (const char* made : {"shared/Tolh", "shared/Tolh/nm", "shared/Tolh/nm/wrk"})
        EXPECT_EQ(ModeOf(folder.filePath(made)), 0700) << made;
    EXPECT_EQ(ModeOf(folder.filePath("shared")), 0755);

    // An earlier file that anyone could read is replaced by a private one.
    ::chmod(QFile::encodeName(file), 0666);
    WriteFile(file, "pay again");
    EXPECT_EQ(ModeOf(file), 0600);
    MakePrivateFolder(folder.filePath("shared/outbox/2026"));
    EXPECT_EQ(ModeOf(folder.filePath("shared/outbox")), 0700);
    EXPECT_EQ(ModeOf(folder.filePath("shared/outbox/2026")), 0700);
}

TEST_F(Files, ALinkAtThePathIsReplacedAndNeverFollowed) {
    WriteFile(folder.filePath("victim"), "untouched");
    ASSERT_TRUE(QFile::link(folder.filePath("victim"), path));
    // Opening the path for writing would follow the link and overwrite victim. The link has to
    // give way to a new file.
    WriteFile(path, "secret");
    EXPECT_EQ(ReadFile(folder.filePath("victim")), "untouched");
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(ModeOf(path), 0600);
}

TEST_F(Files, OnlyARegularFileIsReadAndALinkOnlyWhenAllowed) {
    // Opening a FIFO that has no writer normally blocks, so a plain read would hang here and not
    // fail.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path), 0600), 0);
    EXPECT_THAT([&] { ReadFile(path); }, FailsWith("No es un archivo común"));
    WriteFile(folder.filePath("other"), "other's");
    ASSERT_TRUE(QFile::link(folder.filePath("other"), folder.filePath("link")));
    EXPECT_EQ(ReadFile(folder.filePath("link")), "other's");
    EXPECT_THAT([&] { ReadFile(folder.filePath("link"), FileLinks::Refused); }, FailsWith("Es un enlace"));
}

TEST_F(Files, AnIniFileKeepsWhatItDidNotWrite) {
    // The bytes are Windows-1252: F3 is read as ó, and € is later written as 80, a code that
    // Latin-1 does not give it.
    WriteFile(path, "; nota\r\n[Correo]\r\nClave = a=b,\"c\"\\d\r\n\r\n[Otra]\r\nnombre=N\xF3mina\r\n");
    IniFile ini(path);
    EXPECT_EQ(ini.ReadString("CORREO", "clave"), "a=b,\"c\"\\d");
    EXPECT_EQ(ini.ReadString("otra", "NOMBRE"), "Nómina");
    // The key exists only in the section Otra, so Correo yields the default.
    EXPECT_EQ(ini.ReadInteger("Correo", "nombre", 25), 25);
    ini.WriteString("correo", "Puerto", "587");
    ini.WriteString("Otra", "nombre", "Año €");
    ini.Save();
    // Puerto joins the end of its section, ahead of the blank line. The note and the blanks around
    // the = of Clave stay as they were.
    EXPECT_EQ(
        ReadFile(path),
        "; nota\r\n[Correo]\r\nClave = a=b,\"c\"\\d\r\nPuerto=587\r\n\r\n[Otra]\r\nnombre=A\xF1o \x80\r\n");
    // Written as it is, this value would begin a new section in the file.
    EXPECT_THAT([&] { ini.WriteString("Otra", "nombre", "x\n[Correo]"); }, FailsWith("saltos de línea"));
}

TEST_F(Files, SuitePathsIgnoreCase) {
    const SuitePaths paths(folder.path());
    // Written first, because the next lookup takes its spelling from the names on disk.
    WriteFile(paths.Resolve(R"(C:\Zolmar\Version\Textos.ini)"), "x");
    // The drive and the Zolmar folder give way to the root passed in, and the rest is matched
    // without regard to case.
    EXPECT_EQ(paths.Resolve(R"(c:\ZOLMAR\version\TEXTOS.INI)"), folder.filePath("Version/Textos.ini"));
    EXPECT_EQ(paths.Resolve("/srv/firmas/a.rtf"), "/srv/firmas/a.rtf");
}

TEST(CommaText, SurvivesTheRoundTrip) {
    const QStringList items{"plain", "two words", "", "a,b", "say \"hi\"", ""};
    // An empty item is written as nothing, so the closing comma stands for the last one. Quotes
    // inside an item are doubled.
    EXPECT_EQ(ToCommaText(items), R"(plain,"two words",,"a,b","say ""hi""",)");
    EXPECT_EQ(FromCommaText(ToCommaText(items)), items);
}

}  // namespace
}  // namespace zolmar
