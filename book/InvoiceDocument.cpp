#include "book/InvoiceDocument.h"

#include "core/Paths.h"

namespace kwm {

QString InvoiceDocumentFile(const QString& journalTablesDir, const QString& number) {
    const QString name = number.trimmed() + QStringLiteral(".PDF");
    if (number.trimmed().isEmpty() || journalTablesDir.isEmpty() || !IsPlainFileName(name))
        return {};
    const QString folder = ResolveCaseInsensitive(journalTablesDir, QStringLiteral("DOC"));
    return ResolveCaseInsensitive(NormalizePath(folder, true), name);
}

}  // namespace kwm
