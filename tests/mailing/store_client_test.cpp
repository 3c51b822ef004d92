#include "mailing/store_client.h"

#include <QTemporaryDir>

#include "platform/runtime/files.h"
#include "support/matchers.h"

namespace zolmar::vexora {
namespace {

struct StoreClient : testing::Test {
    StoreClient() {
        client.CodEmpr = 1;
        client.CodProg = client.CodTabl = "X";
        client.SubirArchivo(QByteArray("contenido"), "carpeta/informe.pdf", 3, "a <nota>", guid);
    }

    QTemporaryDir folder;
    QString address = folder.filePath("store");
    TZMTOMClient client{address};
    QString guid;
};

TEST_F(StoreClient, AFileComesBackUnderItsStoredExtensionUntilItIsDeleted) {
    ASSERT_TRUE(client.ListarArchivo(guid, "{" + guid.toLower() + "}"));
    EXPECT_EQ(client.Archivos()[0].UplIntf, "a <nota>");
    EXPECT_EQ(TZMTOMClient::_BajarArchivo({1, address}, guid, folder.filePath("nueva/")),
              folder.filePath("nueva/informe.pdf"));
    EXPECT_EQ(TZMTOMClient::_BajarArchivo({1, address}, "{" + guid + "}", folder.filePath("otro.txt")),
              folder.filePath("otro.pdf"));
    EXPECT_EQ(ReadFile(folder.filePath("otro.pdf")), "contenido");
    EXPECT_THAT(
        [&] {
            TZMTOMClient::_EliminarArchivo({2, address}, guid);
        },
        FailsWith("No se encontraron archivos"));

    EXPECT_TRUE(client.EliminarArchivo(guid));
    EXPECT_EQ(client.CantidadArchivos(guid), 0);
    EXPECT_EQ(client.gInMTOMError, 4000);
}

TEST_F(StoreClient, AStoredNameCannotLeaveTheTargetFolder) {
    for (const QString name : {"../../fuera.pdf", R"(..\..\fuera.pdf)"}) {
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
