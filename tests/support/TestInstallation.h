#pragma once

#include <QString>

#include "support/TestFolders.h"

namespace kwm::test {

// A small installation root in a temporary folder: BIN, ETC with "SYSDATB.INI",
// the tenant "T1" with its "SYSDATA.INI", and the user folder of user "ANNA".
// Each file can be replaced before the code under test reads it.
class TestInstallation {
public:
    TestInstallation();
    QString root() const { return folder_.path(); }
    QString binDir() const { return root() + QStringLiteral("BIN/"); }
    QString path(const QString& relative) const { return folder_.file(relative); }
    void write(const QString& relative, const QByteArray& bytes) const {
        folder_.write(relative, bytes);
    }
    void remove(const QString& relative) const;

    static QByteArray completeSysdata();
    static QByteArray usersIni();

private:
    TestFolder folder_;
};

// Creates the process-wide settings for `installation` (InitSystem from its BIN)
// and releases them at the end of the scope.
class SettingsScope {
public:
    explicit SettingsScope(const TestInstallation& installation);
    ~SettingsScope();
};

}  // namespace kwm::test
