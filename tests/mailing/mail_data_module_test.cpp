/*
 * Sends one mail through a local test server, after showing which error appears while a setting is
 * still missing. The same send is repeated as the server and then the user's mailbox are added, so
 * the order of the steps decides which error is met.
 */
#include "mailing/mail_data_module.h"

#include "platform/runtime/files.h"
#include "support/mail_server.h"
#include "support/matchers.h"
#include "support/test_database.h"

namespace zolmar::vexora {
namespace {

using MailDataModule = BareTest;
ON_BOTH_ENGINES(MailDataModule);

TEST_P(MailDataModule, SendsFromTheUsersMailboxOnceEverythingIsSet) {
    TDtmGnMailCliente module(application.paths);
    const OutgoingMail mail{"admin",
                            "Asunto",
                            "Texto",
                            home.filePath("año 1.pdf"),
                            "a@example.com; b@example.com",
                            "c@example.com",
                            "oculto@example.com"};
    // The attachment must exist on disk before the mail goes out; its name has a blank and an ñ to
    // show that both survive encoding.
    WriteFile(mail.attachment, "datos");
    const auto send = [&] { module.EnvCorreo(*connection, mail); };
    EXPECT_THAT(send, FailsWith("No se encontró el Servidor de Correos"));
    EXPECT_THAT([&] { GetTipoEmail(application.paths); }, FailsWith("No Existe Tipo de Email"));
    const TestMailServer server(application.paths);
    EXPECT_THAT(send, FailsWith("El Usuario admin no tiene asignados"));

    database.Execute("UPDATE gn_usuar SET usu_mbox = 'nomina@example.com', pas_mbox = 'secreto'");
    send();
    const ReceivedMail received = server.Received().at(0);
    // The envelope carries the two recipients split at the semicolon, then the copy and the blind
    // copy. The blind one must reach the envelope yet stay out of the headers.
    EXPECT_EQ(received.envelope, "a@example.com,b@example.com,c@example.com,oculto@example.com");
    EXPECT_FALSE(received.headers.contains("Bcc"));
    EXPECT_THAT(received.attachment, HasText("año 1.pdf"));
    EXPECT_EQ(ReadFile(received.attachment), "datos");
}

}  // namespace
}  // namespace zolmar::vexora
