/*
 * Runs the document client against a store in a temporary folder: upload, list, fetch, delete and
 * the failures of each. Calls on a client object report a failure by returning false and keeping a
 * code or text, while the static ones with a leading underscore throw. Two tests look beneath the
 * client, at the files on disk and at names put into the store directly.
 */
#include "mailing/store_client.h"

#include <sys/stat.h>

#include <QTemporaryDir>

#include "platform/runtime/files.h"
#include "support/full_disk.h"
#include "support/matchers.h"

namespace zolmar::vexora {
namespace {

struct StoreClient : testing::Test {
    StoreClient() {
        client.CodEmpr = 1;
        client.CodProg = client.CodTabl = "X";
        // Done in the constructor, so each test on this fixture begins with one stored file and
        // its guid.
        client.SubirArchivo(QByteArray("contenido"), "carpeta/informe.pdf", 3, "a <nota>", guid);
    }

    // The order of these members matters: address is built from folder and client from address.
    // They are destroyed in reverse, so the folder is removed last.
    QTemporaryDir folder;
    QString address = folder.filePath("store");
    TZMTOMClient client{address};
    QString guid;
};

TEST_F(StoreClient, AFileComesBackUnderItsStoredExtensionUntilItIsDeleted) {
    // A guid is found without regard to case or to the braces around it.
    ASSERT_TRUE(client.ListarArchivo(guid, "{" + guid.toLower() + "}"));
    EXPECT_EQ(client.Archivos()[0].UplIntf, "a <nota>");
    // A target ending in a slash is a folder, created if absent, and the file takes its stored
    // name without "carpeta/".
    EXPECT_EQ(TZMTOMClient::_BajarArchivo({1, address}, guid, folder.filePath("nueva/")),
              folder.filePath("nueva/informe.pdf"));
    // A target without a final slash names the file, but the stored extension wins: otro.txt
    // becomes otro.pdf.
    EXPECT_EQ(TZMTOMClient::_BajarArchivo({1, address}, "{" + guid + "}", folder.filePath("otro.txt")),
              folder.filePath("otro.pdf"));
    EXPECT_EQ(ReadFile(folder.filePath("otro.pdf")), "contenido");
    EXPECT_THAT(
        [&] {
            // The guid exists, but under company 1, so company 2 must not find it.
            TZMTOMClient::_EliminarArchivo({2, address}, guid);
        },
        FailsWith("No se encontraron archivos"));

    EXPECT_TRUE(client.EliminarArchivo(guid));
    EXPECT_EQ(client.CantidadArchivos(guid), 0);
    EXPECT_EQ(client.gInMTOMError, 4000);
}

// The store's folders and the fetched file are the user's alone, and only what the store itself wrote
// is handed out: a pipe in its place is not waited on, nor a link followed.
TEST(DocumentStore, KeepsAndHandsOutOnlyItsOwnFilesPrivately) {
    const QTemporaryDir folder;
    const QString address = folder.filePath("store"), content = address + "/1/1/content";
    // Under a strict umask the mode checks below could pass even if the store asked for wider
    // modes.
    const OpenUmask open;
    TZMTOMClient client(address);
    client.CodEmpr = 1;
    client.CodProg = client.CodTabl = "X";
    QString guid;
    ASSERT_TRUE(client.SubirArchivo(QByteArray("contenido"), "informe.pdf", 3, {}, guid));
    const QString fetched = TZMTOMClient::_BajarArchivo({1, address}, guid, folder.filePath("aportes.pdf"));
    EXPECT_EQ(ReadFile(fetched), "contenido");
    EXPECT_EQ(ModeOf(fetched), 0600);
    EXPECT_EQ(ModeOf(content), 0600);
    for (const QString& made : {address, address + "/1", address + "/1/1"}) EXPECT_EQ(ModeOf(made), 0700);

    WriteFile(folder.filePath("other"), "someone else's");
    // The first round puts a pipe in place of the content. Nobody writes to it, so a plain open
    // for reading would hang the test. The second puts a link to a readable file, which would be
    // handed out if followed.
    for (const bool pipe : {true, false}) {
        ASSERT_TRUE(QFile::remove(content));
        ASSERT_TRUE(pipe ? ::mkfifo(QFile::encodeName(content), 0600) == 0
                         : QFile::link(folder.filePath("other"), content));
        EXPECT_THAT(
            [&] {
                TZMTOMClient::_BajarArchivo({1, address}, guid, folder.filePath("again.pdf"));
            },
            FailsWith(pipe ? "No es un archivo común" : "Es un enlace"));
        // A refused fetch must not leave an empty or partial target behind.
        EXPECT_FALSE(QFile::exists(folder.filePath("again.pdf")));
    }
}

TEST_F(StoreClient, AStoredNameCannotLeaveTheTargetFolder) {
    for (const QString name : {"../../fuera.pdf", R"(..\..\fuera.pdf)"}) {
        // The name goes in through the store object, not the client, so the fetch has to cope with
        // a path the client may not have seen. Both kinds of slash count: just "fuera.pdf"
        // remains.
        const QString id = TMTOMDBStoreNativeObject(address)
                               .LoadFileOnNativeStorage({.company = 1, .fileName = name}, "x")
                               .text;
        EXPECT_EQ(TZMTOMClient::_BajarArchivo({1, address}, id, folder.filePath("a/b/")),
                  folder.filePath("a/b/fuera.pdf"));
    }
}

TEST_F(StoreClient, FailuresAreRecordedByTheirCodes) {
    EXPECT_FALSE(client.SubirArchivo(QByteArray("x"), "sin_extension", 0, {}, guid));
    EXPECT_EQ(client.gInMTOMError, 2001);
    // Under /proc no folder can be made, even by root, so writing fails whoever runs the test.
    QString unwritable = "/proc/nada/x.pdf";
    EXPECT_FALSE(client.BajarArchivo(guid, unwritable));
    EXPECT_THAT(client.gStMTOMError, HasText("Error al ejecutar \"TZMTOMClient.'BajarArchivo'\""));
    client.CodEmpr = 0;
    EXPECT_FALSE(client.ListarArchivo(guid));
    EXPECT_EQ(client.gInMTOMError, 1001);
    EXPECT_THAT([&] { TZMTOMClient::_EliminarArchivo({1, ""}, guid); }, FailsWith("URL de servicio"));
    EXPECT_THAT(
        [&] {
            TZMTOMClient::_EliminarArchivo({1, "https://example.com"}, guid);
        },
        FailsWith("Eror al listar"));
    EXPECT_THAT(
        [&] {
            TZMTOMClient::_SubirArchivo({1, address}, "/no/existe.pdf", 0, {});
        },
        FailsWith("No existe el archivo"));
}

}  // namespace
}  // namespace zolmar::vexora
