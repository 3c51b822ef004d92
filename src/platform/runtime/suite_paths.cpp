/*
 * Rewrites paths under C:\Zolmar as paths under the home folder, one name at a time, so that
 * differences of case are settled at each level.
 */
#include "platform/runtime/suite_paths.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/runtime/text.h"

namespace zolmar {
namespace {

// The exact spelling wins over one that differs in case; with neither, the name comes back
// unchanged, so a file still to be created can be resolved.
QString EntryNamed(const QDir& folder, const QString& name) {
    if (folder.exists(name)) return name;
    for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (SameText(entry, name)) return entry;
    return name;
}

}  // namespace

SuitePaths::SuitePaths(const QString& home) : home_(QDir(home).absolutePath()) {}

QString SuitePaths::DefaultHome() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/zolmar";
}

QString SuitePaths::Resolve(const QString& path) const {
    const QStringList names = QString(path).replace(u'\\', u'/').split(u'/', Qt::SkipEmptyParts);
    if (names.size() < 2 || !SameText(names[0], u"C:") || !SameText(names[1], u"Zolmar")) return path;
    QString resolved = home_;
    for (const QString& name : names.sliced(2)) resolved += u'/' + EntryNamed(resolved, name);
    return resolved;
}

}  // namespace zolmar
