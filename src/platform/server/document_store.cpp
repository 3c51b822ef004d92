/*
 * Keeps uploaded files as numbered folders under one folder for each company, and turns requests
 * to list, upload, fetch and drop into file operations there. An upload claims a number, then
 * writes the content, then the description; the other operations take a description as the sign
 * that a record exists. Listing and uploading turn an Error into a response with code 1, while
 * fetching and dropping let it reach the caller.
 */
#include "platform/server/document_store.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUuid>
#include <QXmlStreamWriter>

#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"

namespace zolmar {
namespace {

using Response = TMTOMDBStoreNativeObject::Response;

const QString kContent = "/content";
// Written last and removed first, so a record is listed only while it is whole.
const QString kDescription = "/description.json";

// Each record holds one attachment.
constexpr int kAttachment = 1;

// Sorted as numbers, since a listing by name puts 10 before 9 and the last one here must be the
// highest. A folder that doesn't exist gives an empty list.
std::vector<int> RecordsIn(const QDir& folder) {
    std::vector<int> records;
    for (const QString& name : folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        records.push_back(name.toInt());
    std::ranges::sort(records);
    return records;
}

// Making the folder is what claims the number, also against another process.
int ClaimRecord(const QDir& folder) {
    MakePrivateFolder(folder.path());
    const auto records = RecordsIn(folder);
    // With folders 1, 2 and 5 the first try is 6, and 7 if another process makes 6 in between.
    // Gaps such as 3 and 4 aren't filled.
    for (int record = records.empty() ? 1 : records.back() + 1;; ++record)
        if (ClaimFolder(folder.filePath(QString::number(record)))) return record;
}

QString Listing(const std::vector<QJsonObject>& attachments) {
    QString xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement("ADJUNTOS");
    for (const QJsonObject& attachment : attachments) {
        writer.writeStartElement("ADJUNTO");
        // Going through a variant writes numbers and texts alike, and a name that the description
        // lacks gives an empty element.
        for (const QString name :
             {"COD_EMPR", "RAD_CONT", "ADJ_CONT", "ADJ_NOMB", "TIP_DOCU", "ADJ_GUID", "UPL_INTF"})
            writer.writeTextElement(name, attachment[name].toVariant().toString());
        writer.writeEndElement();
    }
    writer.writeEndElement();
    return xml;
}

}  // namespace

Response TMTOMDBStoreNativeObject::ViewListOfAttachments(const ListRequest& request) const try {
    const QDir folder(CompanyFolder(request.company));
    std::vector<QJsonObject> attachments;
    for (const int record : RecordsIn(folder)) {
        const QString path = folder.filePath(QString::number(record)) + kDescription;
        // A number without a description is an upload that hasn't finished or a file that was
        // dropped.
        if (!QFile::exists(path)) continue;
        const QJsonObject description = QJsonDocument::fromJson(ReadFile(path, FileLinks::Refused)).object();
        if (SameText(description["ADJ_GUID"].toString(), request.identifier))
            attachments.push_back(description);
    }
    return {0, attachments.empty() ? QString() : Listing(attachments)};
} catch (const Error& error) {
    return {1, error.Message()};
}

Response TMTOMDBStoreNativeObject::LoadFileOnNativeStorage(const UploadRequest& request,
                                                           const QByteArray& content) const try {
    const bool named = !request.guid.isEmpty() && request.guid != kEmptyGuid;
    const QString guid = named ? request.guid : QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The number is claimed before anything is written. If a write fails, the folder keeps its
    // number and, without a description, stays out of the listing.
    const int record = ClaimRecord(CompanyFolder(request.company));
    const QJsonObject description{
        {"COD_EMPR", request.company},      {"RAD_CONT", record},
        {"ADJ_CONT", kAttachment},          {"ADJ_NOMB", request.fileName},
        {"TIP_DOCU", request.documentType}, {"ADJ_GUID", guid},
        {"UPL_INTF", request.text},         {"COD_PROG", request.program},
        {"COD_TABL", request.table},
    };
    const QString folder = CompanyFolder(request.company) + u'/' + QString::number(record);
    WriteFile(folder + kContent, content);
    WriteFile(folder + kDescription, QJsonDocument(description).toJson());
    return {0, guid};
} catch (const Error& error) {
    return {1, error.Message()};
}

QByteArray TMTOMDBStoreNativeObject::GetFileFromNativeStorage(const FileRequest& request) const {
    // Only what the store itself wrote there: neither a link to another file nor a pipe.
    return ReadFile(RecordFolder(request) + kContent, FileLinks::Refused);
}

void TMTOMDBStoreNativeObject::DropFileOnNativeStorage(const FileRequest& request) const {
    // The empty folder stays, so that its number never comes to mean another file.
    const QString folder = RecordFolder(request);
    // If the description can't be removed, the content isn't touched and the record stays whole.
    if (!QFile::remove(folder + kDescription) || !QFile::remove(folder + kContent))
        throw Error("No se pudo borrar el archivo de " + folder);
}

QString TMTOMDBStoreNativeObject::CompanyFolder(int company) const {
    const QString address = Trim(address_);
    const QString folder = address.startsWith("file:") ? QUrl(address).toLocalFile() : address;
    // A relative path would depend on the process's working directory. An address of another kind,
    // such as a web one, also ends here.
    if (!QDir::isAbsolutePath(folder))
        throw Error("La dirección del almacén de documentos no es una carpeta: " + address);
    return folder + u'/' + QString::number(company);
}

QString TMTOMDBStoreNativeObject::RecordFolder(const FileRequest& request) const {
    const QString folder = CompanyFolder(request.company) + u'/' + QString::number(request.record);
    // A record holds attachment 1 and no other, so any other number is refused before the disk is
    // looked at.
    if (request.attachment != kAttachment || !QFile::exists(folder + kDescription))
        throw Error("El archivo no está en el almacén de documentos");
    return folder;
}

}  // namespace zolmar
