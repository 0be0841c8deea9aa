/*
 * Copies the invoice program into a TestInstallation's BIN folder and runs it in import mode on
 * files and folders. Each run reads the program's output lines and its exit code. A folder with a
 * valid UBL invoice, a broken PDF and a text file must give one line for each of the two
 * invoice-like files and a failing exit code. Importing the good file again must report that it is
 * already recorded. A folder with a fresh invoice must succeed, and a folder without any .xml or
 * .pdf file must give no lines and a message on standard error.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "einvoice/EInvoiceTestFiles.h"
#include "support/TestInstallation.h"

namespace kwm::test {
namespace {

struct ImportRun {
    // Stays -1 when the program did not exit normally.
    int exitCode = -1;
    QStringList lines;  // standard output
    QString errors;
};

// "KWM00607 T1 anna -IMPORT <fileOrFolder>" of the installation, without a display.
ImportRun runImport(const TestInstallation& installation, const QString& fileOrFolder) {
    const QString program = installation.binDir() + QStringLiteral("KWM00607");
    // The old copy is removed first because QFile::copy does not overwrite and this runs several
    // times per installation.
    QFile::remove(program);
    EXPECT_TRUE(QFile::copy(QStringLiteral(KWM_PROGRAM), program));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(program, {QStringLiteral("T1"), QStringLiteral("anna"), QStringLiteral("-IMPORT"),
                            fileOrFolder});
    EXPECT_TRUE(process.waitForFinished(120000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput())
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(EInvoiceImportProgram, AFolderGivesOneLinePerFileAndFailsWhenAFileFailed) {
    TestInstallation installation;
    const QString good = installation.path(QStringLiteral("EINGANG/a-rechnung.xml"));
    installation.write(QStringLiteral("EINGANG/a-rechnung.xml"),
                       ReadAll(EInvoiceFile(QStringLiteral("kosit/01.05a-INVOICE_ubl.xml"))));
    installation.write(QStringLiteral("EINGANG/b-kaputt.pdf"), "%PDF-1.4\nkaputt");
    installation.write(QStringLiteral("EINGANG/notiz.txt"), "keine Rechnung");

    const ImportRun run = runImport(installation, installation.path(QStringLiteral("EINGANG")));
    EXPECT_NE(run.exitCode, 0);
    // The text file gets no line at all; only the XML and the PDF are reported.
    ASSERT_EQ(run.lines.size(), 2)
        << run.lines.join(QLatin1Char('\n')).toStdString() << run.errors.toStdString();
    EXPECT_TRUE(run.lines[0].startsWith(good + QStringLiteral(": importiert als \"")))
        << run.lines[0].toStdString();
    // The broken PDF's line carries its path and a German error instead of an import result.
    EXPECT_TRUE(run.lines[1].startsWith(installation.path(QStringLiteral("EINGANG/b-kaputt.pdf")) +
                                        QStringLiteral(": Die PDF-Datei")))
        << run.lines[1].toStdString();

    // the imported file alone again: refused as already recorded
    const ImportRun again = runImport(installation, good);
    EXPECT_NE(again.exitCode, 0);
    ASSERT_EQ(again.lines.size(), 1);
    EXPECT_TRUE(again.lines[0].contains(QStringLiteral("ist bereits erfasst")));

    // A different invoice in a separate folder, so that this import is not refused as a duplicate.
    installation.write(QStringLiteral("EINGANG2/rechnung.xml"),
                       ReadAll(EInvoiceFile(QStringLiteral("kosit/01.06a-INVOICE_ubl.xml"))));
    EXPECT_EQ(runImport(installation, installation.path(QStringLiteral("EINGANG2"))).exitCode, 0);

    installation.write(QStringLiteral("LEER/notiz.txt"), "keine Rechnung");
    // This folder holds only a text file, so there is nothing to import.
    const ImportRun empty = runImport(installation, installation.path(QStringLiteral("LEER")));
    EXPECT_NE(empty.exitCode, 0);
    EXPECT_TRUE(empty.lines.isEmpty());
    EXPECT_TRUE(
        empty.errors.contains(QStringLiteral("wurde keine E-Rechnung (.xml, .pdf) gefunden.")))
        << empty.errors.toStdString();
}

}  // namespace
}  // namespace kwm::test
