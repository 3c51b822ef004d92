// Maps the suite's fixed Windows paths onto its home folder.
#pragma once

#include <QString>

namespace zolmar {

class SuitePaths {
public:
    explicit SuitePaths(const QString& home = DefaultHome());
    static QString DefaultHome();

    const QString& Home() const { return home_; }
    // C:\Zolmar\Version\Textos.ini is HOME/Version/Textos.ini, or the existing file that differs
    // from it only in case. A path outside C:\Zolmar comes back as it is.
    QString Resolve(const QString& path) const;

private:
    QString home_;
};

}  // namespace zolmar
