// The client of the document store: lists, downloads, deletes and uploads the files kept under an
// identifier, for one company, program and table.
#pragma once

#include <vector>

#include "platform/runtime/errors.h"
#include "platform/server/document_store.h"

namespace zolmar::vexora {

class EMTOMException : public Error {
public:
    EMTOMException(int code, const QString& message) : Error(message), code_(code == 0 ? 1 : code) {}
    int ErrorCode() const { return code_; }

private:
    int code_;
};

struct TZMTOMArchivoItem {
    int CodEmpr = 0;
    int RadCont = 0;
    int AdjCont = 0;
    QString AdjNomb;
    int TipDocu = 0;
    QString AdjGuid;
    QString UplIntf;
};

// Where files are filed; an empty program or table is that of the social-security report.
struct StorePlace {
    int company = 0;
    QString address;
    QString program;
    QString table;
};

class TZMTOMClient {
public:
    explicit TZMTOMClient(QString address) : store_(std::move(address)) {}

    int CodEmpr = 0;
    QString CodProg;
    QString CodTabl;

    // The outcome of the last operation, which records its failure here instead of throwing.
    int gInMTOMError = 0;
    QString gStMTOMError;
    void ThrowRecordedFailure() const;

    // An empty GUID selects every file under the identifier; the others work on the first selected.
    bool ListarArchivo(const QString& identifier, const QString& guid = {});
    const std::vector<TZMTOMArchivoItem>& Archivos() const { return items_; }
    int CantidadArchivos(const QString& identifier);
    // `path` becomes the one written: a folder gains the stored name, a file takes the stored extension.
    bool BajarArchivo(const QString& identifier, QString& path, const QString& guid = {});
    bool BajarArchivo(const QString& identifier, QByteArray& content, const QString& guid = {});
    bool EliminarArchivo(const QString& identifier, const QString& guid = {});
    bool SubirArchivo(const QByteArray& content, const QString& fileName, int documentType,
                      const QString& text, QString& guid);
    // This one throws when the file can't be read.
    bool SubirArchivo(const QString& path, int documentType, const QString& text, QString& guid);

    static QByteArray FileToByteArray(const QString& path);
    static void ByteArrayToFile(const QByteArray& content, const QString& path);

    // Shortcuts that throw EMTOMException. They give the path written and the new GUID.
    static QString _BajarArchivo(const StorePlace& place, const QString& identifier, QString path,
                                 const QString& guid = {});
    static void _EliminarArchivo(const StorePlace& place, const QString& identifier,
                                 const QString& guid = {});
    static QString _SubirArchivo(const StorePlace& place, const QString& path, int documentType,
                                 const QString& text);

private:
    static TZMTOMClient At(const StorePlace& place);
    template <typename Work>
    bool Record(const char* operation, int failureCode, Work work);
    void ValidarParametros() const;
    void List(const QString& identifier, const QString& guid);
    TMTOMDBStoreNativeObject::FileRequest First(const QString& identifier, const QString& guid,
                                                int failureCode);

    TMTOMDBStoreNativeObject store_;
    std::vector<TZMTOMArchivoItem> items_;
};

}  // namespace zolmar::vexora
