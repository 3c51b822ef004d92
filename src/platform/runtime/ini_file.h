// The suite's INI files. Names ignore case, values are kept verbatim, and saving keeps every line
// that was not written, comments included.
#pragma once

#include <QStringList>

namespace zolmar {

class IniFile {
public:
    // A missing file is an empty one; an unreadable one is an Error.
    explicit IniFile(QString path);

    QStringList Sections() const;
    bool SectionExists(const QString& section) const;
    QString ReadString(const QString& section, const QString& key, const QString& fallback = {}) const;
    int ReadInteger(const QString& section, const QString& key, int fallback) const;
    void WriteString(const QString& section, const QString& key, const QString& value);
    // Nothing reaches the disk before this.
    void Save() const;

private:
    qsizetype FindSection(const QString& section) const;
    qsizetype EndOfSection(qsizetype heading) const;
    qsizetype FindKey(const QString& section, const QString& key) const;

    QString path_;
    QStringList lines_;
};

}  // namespace zolmar
