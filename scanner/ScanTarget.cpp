/*
 * Checks the name, then the folder, then any existing entry, and returns the first refusal that
 * applies.
 */
#include "scanner/ScanTarget.h"

#include <QDir>
#include <QFileInfo>

namespace kwm {

ScanTargetRefusal CheckScanTarget(const QString& file) {
    const QFileInfo info(file);
    // The length test refuses a bare ".pdf" with nothing before it.
    if (!info.fileName().endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive) ||
        info.fileName().size() <= 4)
        return ScanTargetRefusal::NoPdfName;
    if (!QFileInfo(info.absolutePath()).isDir()) return ScanTargetRefusal::NoFolder;
    // A link is refused even when it points to a regular file; a file that does not exist yet is
    // accepted.
    if (info.isSymLink() || (info.exists() && !info.isFile())) return ScanTargetRefusal::NotAFile;
    return ScanTargetRefusal::None;
}

}  // namespace kwm
