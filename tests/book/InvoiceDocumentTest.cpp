/*
 * Checks attaching a chosen file as an invoice's stored document. The file is copied over an older
 * document, and a read-only source still gives a writable copy. Choosing the document itself
 * copies nothing and gives no notice. A missing file is refused with an error, and the document
 * already there stays as it was.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "book/InvoiceDocument.h"
#include "support/TestFolders.h"

using namespace kwm;
using kwm::test::TestFolder;

namespace {

TEST(InvoiceDocument, AChosenFileIsCopiedAsTheDocumentReplacingTheOldOne) {
    TestFolder folder;
    const QString journal = folder.file(QStringLiteral("ERECHNUNGEN/"));
    const QString scan = folder.write(QStringLiteral("scan.pdf"), "%PDF neu");
    // The source is made owner-read-only so the test can show that the copy does not keep that
    // flag.
    QFile::setPermissions(scan, QFile::ReadOwner);
    folder.write(QStringLiteral("ERECHNUNGEN/DOC/RE-1.PDF"), "%PDF alt");
    const QString document = InvoiceDocumentFile(journal, QStringLiteral("RE-1"));

    const DocumentAttachment copied = AttachInvoiceDocument(journal, QStringLiteral("RE-1"), scan);
    EXPECT_TRUE(copied.attached);
    EXPECT_EQ(copied.error, QString());
    EXPECT_TRUE(
        copied.notice.startsWith(QStringLiteral("Die Datei scan.pdf wird in das Verzeichnis")));
    EXPECT_EQ(test::ReadAll(document), "%PDF neu");
    EXPECT_TRUE(QFile::permissions(document) & QFile::WriteOwner) << "read-only is cleared";

    // The source path here is the target path, so success is reported without a copy notice.
    const DocumentAttachment itself =
        AttachInvoiceDocument(journal, QStringLiteral("RE-1"), document);
    EXPECT_TRUE(itself.attached);
    EXPECT_EQ(itself.notice, QString()) << "the document itself is not copied";

    const DocumentAttachment missing = AttachInvoiceDocument(
        journal, QStringLiteral("RE-1"), folder.file(QStringLiteral("weg.pdf")));
    EXPECT_FALSE(missing.attached);
    EXPECT_EQ(missing.error, QStringLiteral("Datei \"") + folder.file(QStringLiteral("weg.pdf")) +
                                 QStringLiteral("\" nicht gefunden."));
    // The failed attach leaves the earlier copy's content in place.
    EXPECT_EQ(test::ReadAll(document), "%PDF neu");
}

}  // namespace
