/*
 * Holds the file as its plain lines and searches them afresh for each lookup, so there is no
 * parsed copy to keep in step. WriteString changes or inserts a single entry in that list, and
 * Save writes the list back whole. Line positions from the Find methods hold only until the next
 * insertion.
 */
#include "platform/runtime/ini_file.h"

#include <QFileInfo>
#include <optional>

#include "platform/runtime/errors.h"
#include "platform/runtime/files.h"
#include "platform/runtime/formats.h"
#include "platform/runtime/text.h"

namespace zolmar {
namespace {

std::optional<QString> Heading(const QString& line) {
    const QString text = Trim(line);
    if (!text.startsWith(u'[') || !text.endsWith(u']')) return std::nullopt;
    // "[]" is a heading with an empty name; a lone bracket fails the test above, so the length is
    // never negative.
    return Trim(text.sliced(1, text.size() - 2));
}

}  // namespace

IniFile::IniFile(QString path) : path_(std::move(path)) {
    if (!QFileInfo::exists(path_)) return;
    lines_ = DecodeText(ReadFile(path_)).remove(u'\r').split(u'\n');
    // The final line break leaves an empty last piece. Dropping it keeps Save, which adds a break
    // of its own, from growing the file by a blank line each time.
    if (lines_.last().isEmpty()) lines_.removeLast();
}

QStringList IniFile::Sections() const {
    QStringList sections;
    for (const QString& line : lines_)
        if (const auto heading = Heading(line)) sections << *heading;
    return sections;
}

bool IniFile::SectionExists(const QString& section) const {
    return FindSection(section) >= 0;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& fallback) const {
    const qsizetype line = FindKey(section, key);
    // Splits at the first '=' only, so "a=b=c" reads as "b=c".
    return line < 0 ? fallback : Trim(lines_[line].section(u'=', 1));
}

int IniFile::ReadInteger(const QString& section, const QString& key, int fallback) const {
    // A missing key reads as empty text, which is no number, and so ends in the fallback like a
    // number too large for an int.
    const auto value = TryStrToInt(ReadString(section, key));
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

void IniFile::WriteString(const QString& section, const QString& key, const QString& value) {
    const QString entry = key + u'=' + value;
    // A line break would split the entry on the next load, and its second half could pass for
    // another key or heading.
    if ((section + entry).contains(u'\n') || (section + entry).contains(u'\r'))
        throw Error("El valor de '" + key + "' no puede tener saltos de línea");
    if (const qsizetype line = FindKey(section, key); line >= 0) {
        lines_[line] = entry;
        return;
    }
    if (!SectionExists(section)) lines_ << u'[' + section + u']';
    // The entry goes after the section's last line that is not blank, so the gap before the next
    // heading stays below it. The heading itself is not blank and stops the walk.
    qsizetype end = EndOfSection(FindSection(section));
    while (Trim(lines_[end - 1]).isEmpty()) --end;
    lines_.insert(end, entry);
}

void IniFile::Save() const {
    const QString text = lines_.join("\r\n") + "\r\n";
    // The rest of the suite reads ANSI; UTF-8 only where that would lose a character.
    const QByteArray ansi = ToAnsi(text);
    WriteFile(path_, DecodeText(ansi) == text ? ansi : text.toUtf8());
}

// The first of several equal headings wins, so keys under a repeated one are not found.
qsizetype IniFile::FindSection(const QString& section) const {
    for (qsizetype line = 0; line < lines_.size(); ++line)
        if (const auto heading = Heading(lines_[line]); heading && SameText(*heading, section)) return line;
    return -1;
}

qsizetype IniFile::EndOfSection(qsizetype heading) const {
    qsizetype line = heading + 1;
    while (line < lines_.size() && !Heading(lines_[line])) ++line;
    return line;
}

qsizetype IniFile::FindKey(const QString& section, const QString& key) const {
    const qsizetype heading = FindSection(section);
    if (heading < 0) return -1;
    // A comment that holds '=' is compared as well, but with its mark as part of the key: ";
    // port=1" does not match "port".
    for (qsizetype line = heading + 1, end = EndOfSection(heading); line < end; ++line)
        if (lines_[line].contains(u'=') && SameText(Trim(lines_[line].section(u'=', 0, 0)), key)) return line;
    return -1;
}

}  // namespace zolmar
