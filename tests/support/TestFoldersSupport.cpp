/*
 * Implements the test file helpers: writing bytes into a temporary test folder, reading a whole
 * file, and building paths to reference material under the KWM_SHARED_DIR path.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "support/TestFolders.h"

namespace kwm::test {

QString TestFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString name = file(relative);
    // mkpath creates every missing parent folder, so a relative name with subfolders can be
    // written in one call.
    QDir().mkpath(QFileInfo(name).absolutePath());
    QFile out(name);
    if (out.open(QIODevice::WriteOnly)) out.write(bytes);
    return name;
}

QByteArray ReadAll(const QString& fileName) {
    QFile in(fileName);
    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // look the same to callers.
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

QString SharedFile(const QString& relative) {
    return QStringLiteral(KWM_SHARED_DIR) + QLatin1Char('/') + relative;
}

}  // namespace kwm::test
