/*
 * Locates an invoice's PDF document in the journal's DOC folder and copies a chosen file there as
 * that document, reporting through DocumentAttachment what was done.
 */
#include "book/InvoiceDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/Formats.h"
#include "core/Paths.h"
#include "core/Translate.h"

namespace kwm {

QString InvoiceDocumentFile(const QString& journalTablesDir, const QString& number) {
    // The number is trimmed, so " 4711 " gives "4711.PDF"; IsPlainFileName must accept the built
    // name or no path is returned.
    const QString name = number.trimmed() + QStringLiteral(".PDF");
    if (number.trimmed().isEmpty() || journalTablesDir.isEmpty() || !IsPlainFileName(name))
        return {};
    const QString folder = ResolveCaseInsensitive(journalTablesDir, QStringLiteral("DOC"));
    return ResolveCaseInsensitive(NormalizePath(folder, true), name);
}

DocumentAttachment AttachInvoiceDocument(const QString& journalTablesDir, const QString& number,
                                         const QString& chosenFile) {
    DocumentAttachment result;
    if (!QFileInfo(chosenFile).isFile()) {
        result.error = FormatText(Tr("Datei \"%s\" nicht gefunden."), {chosenFile});
        return result;
    }
    const QString document = InvoiceDocumentFile(journalTablesDir, number);
    // With no usable document path the result is neither attached nor carries an error or a
    // notice.
    if (document.isEmpty()) return result;
    // Paths are compared case-insensitively, so choosing the stored document itself copies
    // nothing.
    if (QFileInfo(chosenFile)
            .absoluteFilePath()
            .compare(QFileInfo(document).absoluteFilePath(), Qt::CaseInsensitive) == 0) {
        result.attached = true;  // it is the document already
        return result;
    }
    const QString folder = QFileInfo(document).absolutePath();
    result.notice = FormatText(Tr("Die Datei %s wird in das Verzeichnis %s kopiert."),
                               {QFileInfo(chosenFile).fileName(), folder});
    QDir().mkpath(folder);
    // The old document is removed first because QFile::copy does not overwrite an existing file;
    // the notice stays set when this step or the copy fails.
    if (QFile::exists(document) && !QFile::remove(document)) {
        result.error = FormatText(Tr("Die Datei \"%s\" konnte nicht ersetzt werden."), {document});
        return result;
    }
    if (!QFile::copy(chosenFile, document)) {
        result.error =
            FormatText(Tr("Die Datei \"%s\" konnte nicht kopiert werden."), {chosenFile});
        return result;
    }
    QFile::setPermissions(document, QFile::permissions(document) | QFile::WriteOwner);
    result.attached = true;
    return result;
}

}  // namespace kwm
