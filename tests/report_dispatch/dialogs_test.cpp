/*
 * Exercises the message and signature dialogs without the rest of the module, using faked prompts
 * and a temporary home. Entries in prompts.files answer the file choosers in turn, and a chooser
 * that finds none left counts as cancelled. The signature tests go through the settings file: the
 * dialog stores its choices there, and VeriFicaArchivoFirmas reads them back for one report at a
 * time.
 */
#include <QTest>

#include "platform/runtime/files.h"
#include "report_dispatch/dialogs/signatures_dialog.h"
#include "report_dispatch/options_fixture.h"
#include "report_dispatch/signature_files.h"
#include "support/full_disk.h"

namespace zolmar::vexora {
namespace {

using testing::ElementsAre;

struct OptionDialogs : testing::Test, FakeEnvironment {
    Application application{environment, nullptr};
    TDtmNmPreno data{application};
};

TEST_F(OptionDialogs, MessageKeepsThreeLinesAndForgetsACancelledImage) {
    TFrmNmMsjInst dialog(prompts);
    dialog.Prepare("uno\ndos\ntres", true);
    QTest::keyClick(dialog.Memo1, Qt::Key_Return);
    QTest::keyClicks(dialog.Memo1, "cuatro");
    EXPECT_EQ(dialog.MessageText(), "uno\ndos\ntres\n");
    // Return is accepted and opens an empty fourth line, then each of the six letters of "cuatro"
    // is refused with its own error.
    EXPECT_EQ(prompts.errors, QStringList(6, "Solo se pueden utilizar 3 renglones."));
    QTest::keyClick(dialog.Memo1, Qt::Key_Up);
    QTest::keyClick(dialog.Memo1, Qt::Key_End);
    QTest::keyClicks(dialog.Memo1, " y");
    EXPECT_THAT(dialog.Lines(), ElementsAre("uno", "dos", "tres y", ""));
    dialog.Memo1->setPlainText("a\nb\nc\n\ne");
    EXPECT_THAT(dialog.Lines(), ElementsAre("a", "b", "c", ""));
    // Pasting five lines at once adds one error to the six, and the text is cut back after the
    // third line.
    EXPECT_EQ(prompts.errors.size(), 7);

    prompts.files = {"/firmas/gerente.jpg"};
    // The second click finds no file left, and that cancelled choice clears the earlier image.
    for (const char* expected : {"/firmas/gerente.jpg", ""}) {
        dialog.findChild<QToolButton*>("SpdBtnFirma")->click();
        EXPECT_EQ(dialog.gStImagenFirma, expected);
    }
}

TEST_F(OptionDialogs, AChosenSignatureFileServesItsReportOnly) {
    const QString first = data.gRegReporte[0].lStNombre, second = data.gRegReporte[1].lStNombre;
    const QString settings = SignatureSettingsPath(environment.paths);
    const QString file = home.filePath("firmas.rtf");
    data.gBoIncluyeFirmas = true;
    EXPECT_EQ(VeriFicaArchivoFirmas(data, first), "");
    // A section that only gives the report a title is not a choice of file, so the answer stays
    // empty. The title is found although the section's name is in capitals.
    WriteFile(settings, "[" + first.toUpper().toUtf8() + "]\r\nNOMBRE=Mi listado\r\n");
    EXPECT_EQ(VeriFicaArchivoFirmas(data, first), "");

    TFmrFirmas dialog(environment, data.gRegReporte);
    dialog.show();
    auto* titles = dialog.findChild<QListWidget*>("LstBxReportes");
    EXPECT_EQ(titles->item(0)->text(), "Mi listado");
    prompts.files = {file};
    for (int click = 0; click < 2; ++click)  // the second choice is cancelled
        QTest::mouseClick(titles->viewport(), Qt::LeftButton, {},
                          titles->visualItemRect(titles->item(1)).center());
    dialog.close();

    const auto missing = FailsWith("No se encuentra el archivo .rtf que esta parametrizado");
    EXPECT_THAT([&] { VeriFicaArchivoFirmas(data, second); }, missing);
    WriteFile(file, "Gerente");
    EXPECT_EQ(VeriFicaArchivoFirmas(data, second), file);
    // Before the dialog this report simply had no signatures. Once the dialog has stored its
    // settings, having no file is an error, and the other report's file does not stand in for it.
    EXPECT_THAT([&] { VeriFicaArchivoFirmas(data, first); }, missing);
    data.gBoIncluyeFirmas = false;
    EXPECT_EQ(VeriFicaArchivoFirmas(data, second), "");
}

// At a fixed path, where another user may have put a link.
TEST_F(OptionDialogs, TheSignatureSettingsArePrivateAndReplaceALink) {
    const QString settings = SignatureSettingsPath(environment.paths), victim = home.filePath("victim");
    WriteFile(victim, "untouched");
    // With an open umask the restricted mode checked below has to come from the code that writes
    // the file, not from the process's defaults.
    const OpenUmask open;
    MakePrivateFolder(QFileInfo(settings).path());
    ASSERT_TRUE(QFile::link(victim, settings));
    TFmrFirmas dialog(environment, data.gRegReporte);
    dialog.show();
    dialog.close();
    // Unchanged contents show that the link itself was replaced and not written through.
    EXPECT_EQ(ReadFile(victim), "untouched");
    EXPECT_EQ(ModeOf(settings), 0600);
    EXPECT_THAT(QString::fromUtf8(ReadFile(settings)), HasText("[" + data.gRegReporte[0].lStNombre + "]"));
}

}  // namespace
}  // namespace zolmar::vexora
