#pragma once

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "scanner/ScanImage.h"

namespace kwm {

// The devices scanimage finds; `error` holds its complaint when it could not run.
QList<scanimage::Device> ListScanDevices(QString& error);

// One page scanned by scanimage in the background, into a file of a private
// temporary folder that goes away with the job. Ends with `scanned` (the PNG
// bytes of the page) or `failed` (what scanimage said, or why it did not start).
class ScanJob : public QObject {
    Q_OBJECT
public:
    explicit ScanJob(QObject* parent = nullptr);
    ~ScanJob() override;

    void Start(const QString& device, int resolution, const QString& mode);
    bool Running() const { return process_.state() != QProcess::NotRunning; }

signals:
    void scanned(const QByteArray& png);
    void failed(const QString& reason);

private:
    void finish(int exitCode, QProcess::ExitStatus status);

    QProcess process_;
    std::unique_ptr<QTemporaryDir> folder_;
};

}  // namespace kwm
