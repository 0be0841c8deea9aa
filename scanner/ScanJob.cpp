/*
 * Runs scanimage in two ways. ListScanDevices blocks for up to a minute to read the device list.
 * ScanJob scans asynchronously into a fresh temporary folder and reports through its signals.
 * Start creates the folder and then launches the process; finish reads the page back from that
 * folder. The destructor kills a running scan with signals blocked.
 */
#include "scanner/ScanJob.h"

#include <QFile>

namespace kwm {

namespace {

constexpr int kListTimeoutMs = 60000;

QString pageFile(const QTemporaryDir& folder) {
    return folder.filePath(QStringLiteral("page.png"));
}

}  // namespace

QList<scanimage::Device> ListScanDevices(QString& error) {
    const QString program = scanimage::Program();
    if (program.isEmpty()) {
        // When the program is missing, the error is only the program name.
        error = QStringLiteral("scanimage");
        return {};
    }
    QProcess process;
    process.start(program, scanimage::ListArguments());
    // A timeout, a failed start, a crash or a non-zero exit code all count as failure.
    if (!process.waitForFinished(kListTimeoutMs) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        error = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        // scanimage's own error output is preferred; Qt's error string is used only when that is
        // empty.
        if (error.isEmpty()) error = process.errorString();
        // The process is killed and waited for so that it is not left running when the QProcess is
        // destroyed.
        process.kill();
        process.waitForFinished();
        return {};
    }
    return scanimage::ParseDeviceList(process.readAllStandardOutput());
}

ScanJob::ScanJob(QObject* parent) : QObject(parent) {
    connect(&process_, &QProcess::finished, this, &ScanJob::finish);
    connect(&process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // A crash also emits finished, which finish reports, so only a failed start is handled
        // here and each failure is reported once.
        if (error == QProcess::FailedToStart) emit failed(process_.errorString());
    });
}

ScanJob::~ScanJob() {
    // Blocking signals first keeps the kill from calling finish or emitting failed during
    // destruction.
    process_.blockSignals(true);
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

void ScanJob::Start(const QString& device, int resolution, const QString& mode) {
    // Each Start replaces the folder, deleting any earlier one together with its page.
    folder_ = std::make_unique<QTemporaryDir>();
    const QString program = scanimage::Program();
    if (!folder_->isValid() || program.isEmpty()) {
        // An invalid folder reports its own error; otherwise the program is missing and
        // "scanimage" is reported.
        emit failed(folder_->isValid() ? QStringLiteral("scanimage") : folder_->errorString());
        return;
    }
    process_.start(program, scanimage::ScanArguments(device, resolution, mode, pageFile(*folder_)));
}

void ScanJob::finish(int exitCode, QProcess::ExitStatus status) {
    QFile page(pageFile(*folder_));
    const QString complaint = QString::fromLocal8Bit(process_.readAllStandardError()).trimmed();
    // A missing or empty page counts as failure even when scanimage exits with code 0.
    if (status != QProcess::NormalExit || exitCode != 0 || !page.open(QIODevice::ReadOnly) ||
        page.size() == 0) {
        emit failed(complaint.isEmpty() ? process_.errorString() : complaint);
        return;
    }
    emit scanned(page.readAll());
}

}  // namespace kwm
