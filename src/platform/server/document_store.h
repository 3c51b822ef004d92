// The suite's document store. Its service address names a folder, which keeps each file as
// COMPANY/RECORD/content beside a description.
#pragma once

#include <QByteArray>
#include <QString>

namespace zolmar {

class TMTOMDBStoreNativeObject {
public:
    struct ListRequest {
        int company = 0;
        QString identifier;
    };
    struct FileRequest {
        int company = 0;
        int record = 0;
        int attachment = 0;
    };
    struct UploadRequest {
        int company = 0;
        QString program;
        QString table;
        QString text;
        QString fileName;
        QString guid;  // the identifier to file it under; a new one when empty or all zeros
        int documentType = 0;
    };
    struct Response {
        int errorCode = 0;
        QString text;
    };

    // A folder's path or file: address.
    explicit TMTOMDBStoreNativeObject(QString address) : address_(std::move(address)) {}

    // The text is the XML listing, empty when nothing is filed under the identifier.
    Response ViewListOfAttachments(const ListRequest& request) const;
    // The text is the GUID under which the file was filed.
    Response LoadFileOnNativeStorage(const UploadRequest& request, const QByteArray& content) const;
    // These two throw an Error when they fail.
    QByteArray GetFileFromNativeStorage(const FileRequest& request) const;
    void DropFileOnNativeStorage(const FileRequest& request) const;

private:
    QString CompanyFolder(int company) const;
    QString RecordFolder(const FileRequest& request) const;

    QString address_;
};

inline const QString kEmptyGuid = "00000000-0000-0000-0000-000000000000";

}  // namespace zolmar
