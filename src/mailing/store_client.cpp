/*
 * Runs operations on the document store and turns their failures into a code and a message. An
 * operation hands its work to Record, which clears the last outcome, checks company, program and
 * table, and then runs the work. Downloads, deletions and counts go through First, which has List
 * fill items_ and then picks the front one. The static shortcuts build a client with At, run one
 * operation and rethrow what it recorded.
 */
#include "mailing/store_client.h"

#include <QDir>
#include <QXmlStreamReader>

#include "platform/runtime/files.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"

namespace zolmar::vexora {
namespace {

// Recorded when an operation ends in a plain Error. An EMTOMException keeps its own code instead,
// such as 2001 for a name without extension.
constexpr int kUploadFailed = 2000;
constexpr int kListingFailed = 3000;
constexpr int kDownloadFailed = 4000;
constexpr int kDeletionFailed = 5000;

// Drops one brace at either end, so " {AB-1} " becomes "AB-1". Blank text becomes kEmptyGuid,
// which List takes as no filter by GUID.
QString NormalizarGUID(const QString& guid) {
    QString bare = Trim(guid);
    if (bare.startsWith(u'{')) bare.remove(0, 1);
    if (bare.endsWith(u'}')) bare.chop(1);
    return bare.isEmpty() ? kEmptyGuid : bare;
}

// Whether the path names a folder.
bool ValidarRuta(const QString& path) {
    return path.endsWith(u'/') || QFileInfo(path).isDir();
}

// A stored name comes from outside: whatever folders it names are dropped.
QString WithoutFolder(const QString& name) {
    return QString(name).replace(u'\\', u'/').section(u'/', -1);
}

// The extension with its dot, taken after the folders are dropped: "a.b/report" gives an empty
// text, "x.tar.gz" gives ".gz" and "x." gives ".".
QString ExtensionOf(const QString& path) {
    const QString name = WithoutFolder(path);
    return name.contains(u'.') ? name.mid(name.lastIndexOf(u'.')) : QString();
}

// Works out the file to write. For a stored "r.pdf", the folder "out/" gives "out/r.pdf", while
// "out/a.txt" and "out/a" both give "out/a.pdf".
QString TargetPath(const QString& path, const QString& storedName) {
    const QString name = WithoutFolder(storedName);
    // True for an empty name, "." and "..", which have as many dots as characters. Joined to a
    // folder they would name the folder itself or its parent, not a file.
    if (name.count(u'.') == name.size()) throw Error("El nombre del archivo guardado no es válido");
    if (ValidarRuta(path)) return QDir(path).filePath(name);
    const QString extension = ExtensionOf(path);
    return SameText(extension, ExtensionOf(name)) ? path : path.chopped(extension.size()) + ExtensionOf(name);
}

// Expects a root element whose children are the files, with one child element per column. Columns
// are looked up by name, so their order in the XML doesn't matter.
std::vector<TZMTOMArchivoItem> ParseListing(const QString& xml) {
    std::vector<TZMTOMArchivoItem> items;
    QXmlStreamReader reader(xml);
    reader.readNextStartElement();
    while (reader.readNextStartElement()) {
        QHash<QString, QString> row;
        while (reader.readNextStartElement()) {
            const QString name = reader.name().toString();
            row[name] = reader.readElementText();
        }
        // The values go in by position and must keep the order of the fields of TZMTOMArchivoItem.
        items.push_back({StrToInt(row.value("COD_EMPR")), StrToInt(row.value("RAD_CONT")),
                         StrToInt(row.value("ADJ_CONT")), row.value("ADJ_NOMB"),
                         StrToInt(row.value("TIP_DOCU")), row.value("ADJ_GUID"), row.value("UPL_INTF")});
    }
    // The loops stop in the same way at the closing tag and at malformed XML. Without this check a
    // listing cut short would pass for a complete one.
    if (reader.hasError()) throw Error(reader.errorString());
    return items;
}

}  // namespace

// Runs the work and returns whether it went through. EMTOMException derives from Error, so it has
// to be caught first, or its own code would give way to failureCode. Exceptions of other families
// pass through to the caller.
template <typename Work>
bool TZMTOMClient::Record(const char* operation, int failureCode, Work work) {
    gInMTOMError = 0;
    gStMTOMError.clear();
    try {
        ValidarParametros();
        work();
    } catch (const EMTOMException& error) {
        gInMTOMError = error.ErrorCode();
        gStMTOMError = error.Message();
    } catch (const Error& error) {
        const QString kind = dynamic_cast<const ConversionError*>(&error) ? "ConversionError" : "Error";
        gInMTOMError = failureCode;
        // One arg call places the three texts together, so a "%1" inside the error's message stays
        // as it is.
        gStMTOMError = QString(R"(Error al ejecutar "TZMTOMClient.'%1'". Error(%2): %3)")
                           .arg(operation, kind, Trim(error.Message()));
    }
    // Zero can stand for success because EMTOMException turns a code of 0 into 1.
    return gInMTOMError == 0;
}

void TZMTOMClient::ThrowRecordedFailure() const {
    if (gInMTOMError != 0) throw EMTOMException(gInMTOMError, gStMTOMError);
}

// Called inside Record, so these failures are recorded like the others, and before the work, so
// the store isn't contacted.
void TZMTOMClient::ValidarParametros() const {
    if (CodEmpr == 0) throw EMTOMException(1001, "No se ha establecido un código de empresa válido.");
    if (Trim(CodProg).isEmpty())
        throw EMTOMException(1002, "No se ha establedico un código de programa válido.");
    if (Trim(CodTabl).isEmpty())
        throw EMTOMException(1003, "No se ha establedico un código de tabla válido.");
}

// Empties items_ before asking, so a failed request or an unreadable answer leaves no earlier
// files behind. A blank answer means no files and is not a failure.
void TZMTOMClient::List(const QString& identifier, const QString& guid) {
    items_.clear();
    const auto response = store_.ViewListOfAttachments({CodEmpr, identifier});
    if (response.errorCode != 0) throw EMTOMException(3001, "Eror al listar los archivos. " + response.text);
    if (Trim(response.text).isEmpty()) return;
    items_ = ParseListing(response.text);
    const QString wanted = NormalizarGUID(guid);
    if (wanted != kEmptyGuid)
        std::erase_if(items_, [&](const TZMTOMArchivoItem& item) { return !SameText(item.AdjGuid, wanted); });
}

// Makes an empty listing a failure with the caller's code. items_ keeps the whole selection
// afterwards, which CantidadArchivos counts and BajarArchivo reads for the stored name.
TMTOMDBStoreNativeObject::FileRequest TZMTOMClient::First(const QString& identifier, const QString& guid,
                                                          int failureCode) {
    const QString normalised = NormalizarGUID(identifier);
    List(normalised, guid);
    if (items_.empty())
        throw EMTOMException(failureCode,
                             "No se encontraron archivos asociados al ID \"" + normalised + "\"");
    return {CodEmpr, items_.front().RadCont, items_.front().AdjCont};
}

// False with gInMTOMError at 0 means that nothing was found; with another value, the operation
// failed.
bool TZMTOMClient::ListarArchivo(const QString& identifier, const QString& guid) {
    return Record("ListarArchivo", kListingFailed, [&] { List(identifier, guid); }) && !items_.empty();
}

// Calls First for the listing it leaves in items_ and ignores the request it returns. Finding no
// file gives 0 and also records kDownloadFailed.
int TZMTOMClient::CantidadArchivos(const QString& identifier) {
    const bool found =
        Record("CantidadArchivos", kDownloadFailed, [&] { First(identifier, {}, kDownloadFailed); });
    return found ? static_cast<int>(items_.size()) : 0;
}

bool TZMTOMClient::BajarArchivo(const QString& identifier, QString& path, const QString& guid) {
    return Record("BajarArchivo", kDownloadFailed, [&] {
        // The content is fetched before the target is touched, so a failed download leaves an
        // existing file as it was.
        const QByteArray content = store_.GetFileFromNativeStorage(First(identifier, guid, kDownloadFailed));
        const QString target = TargetPath(path, items_.front().AdjNomb);
        ByteArrayToFile(content, target);
        // Set last, so the caller's path changes only once the file has been written.
        path = target;
    });
}

bool TZMTOMClient::BajarArchivo(const QString& identifier, QByteArray& content, const QString& guid) {
    return Record("BajarArchivo", kDownloadFailed, [&] {
        content = store_.GetFileFromNativeStorage(First(identifier, guid, kDownloadFailed));
    });
}

// Without a GUID, three files under the identifier become two: just the front one of the listing
// goes. Finding none is recorded as kDeletionFailed.
bool TZMTOMClient::EliminarArchivo(const QString& identifier, const QString& guid) {
    return Record("EliminarArchivo", kDeletionFailed,
                  [&] { store_.DropFileOnNativeStorage(First(identifier, guid, kDeletionFailed)); });
}

bool TZMTOMClient::SubirArchivo(const QByteArray& content, const QString& fileName, int documentType,
                                const QString& text, QString& guid) {
    return Record("SubirArchivo", kUploadFailed, [&] {
        // The size includes the dot, so "a." is refused and "a.x" is accepted.
        if (Trim(ExtensionOf(fileName)).size() < 2)
            throw EMTOMException(2001, "El archivo '" + fileName + "' debe poseer una extensión.");
        const auto response = store_.LoadFileOnNativeStorage(
            {CodEmpr, CodProg, CodTabl, text, WithoutFolder(fileName), kEmptyGuid, documentType}, content);
        if (response.errorCode != 0) throw EMTOMException(2003, "Eror al subir el archivo. " + response.text);
        // On success the response's text is the new file's GUID; on failure it is the error text,
        // so the code has to be checked first.
        guid = Trim(response.text).toUpper();
    });
}

// The check and the reading happen outside Record: they throw straight to the caller and leave the
// outcome of the previous operation in place.
bool TZMTOMClient::SubirArchivo(const QString& path, int documentType, const QString& text, QString& guid) {
    if (!QFileInfo(path).isFile()) throw EMTOMException(2002, "No existe el archivo '" + path + "'.");
    return SubirArchivo(FileToByteArray(path), path, documentType, text, guid);
}

QByteArray TZMTOMClient::FileToByteArray(const QString& path) {
    return ReadFile(path);
}

void TZMTOMClient::ByteArrayToFile(const QByteArray& content, const QString& path) {
    WriteFile(path, content);
}

// The address is checked here because ValidarParametros doesn't look at it. The company has no
// default, so 0 ends as error 1001 when the operation runs.
TZMTOMClient TZMTOMClient::At(const StorePlace& place) {
    if (Trim(place.address).isEmpty())
        throw EMTOMException(6000, "Debe proporcionar una URL de servicio MTOM válida.");
    TZMTOMClient client(place.address);
    client.CodEmpr = place.company;
    client.CodProg = place.program.isEmpty() ? "ZPeRepss" : place.program;
    client.CodTabl = place.table.isEmpty() ? "PE_REPSS" : place.table;
    return client;
}

// Takes the path by value, as BajarArchivo rewrites it; the caller gets the final one back.
QString TZMTOMClient::_BajarArchivo(const StorePlace& place, const QString& identifier, QString path,
                                    const QString& guid) {
    TZMTOMClient client = At(place);
    client.BajarArchivo(identifier, path, guid);
    client.ThrowRecordedFailure();
    return path;
}

void TZMTOMClient::_EliminarArchivo(const StorePlace& place, const QString& identifier, const QString& guid) {
    TZMTOMClient client = At(place);
    client.EliminarArchivo(identifier, guid);
    client.ThrowRecordedFailure();
}

QString TZMTOMClient::_SubirArchivo(const StorePlace& place, const QString& path, int documentType,
                                    const QString& text) {
    TZMTOMClient client = At(place);
    QString guid;
    client.SubirArchivo(path, documentType, text, guid);
    client.ThrowRecordedFailure();
    return guid;
}

}  // namespace zolmar::vexora
