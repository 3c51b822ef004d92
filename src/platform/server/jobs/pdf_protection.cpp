// qpdf asks its users to say that they have left its old pointer class behind.
#define POINTERHOLDER_TRANSITION 4

#include <sodium.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include "platform/server/jobs/slip_document.h"

namespace zolmar {

QByteArray ProtectPdf(const QByteArray& pdf, const QString& password) {
    // Nobody needs the owner's password, but an empty one would open the file.
    QByteArray owner(24, '\0');
    randombytes_buf(owner.data(), owner.size());

    QPDF document;
    document.processMemoryFile("desprendible", pdf.constData(), pdf.size());
    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.setStreamDataMode(qpdf_s_preserve);
    writer.setR6EncryptionParameters(
        password.toUtf8().constData(), owner.toHex().constData(),
        /*allow_accessibility=*/true, /*allow_extract=*/true, /*allow_assemble=*/false,
        /*allow_annotate_and_form=*/false, /*allow_form_filling=*/false,
        /*allow_modify_other=*/false, qpdf_r3p_full, /*encrypt_metadata_aes=*/true);
    writer.write();
    const auto bytes = writer.getBufferSharedPointer();
    return {reinterpret_cast<const char*>(bytes->getBuffer()), static_cast<qsizetype>(bytes->getSize())};
}

}  // namespace zolmar
