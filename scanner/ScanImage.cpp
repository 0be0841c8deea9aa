/*
 * Finds scanimage and builds or parses its command lines; nothing here runs the program.
 */
#include "scanner/ScanImage.h"

#include <QStandardPaths>

namespace kwm::scanimage {

QString Program() {
    // A non-empty KWM_SCANIMAGE replaces the search on the path.
    const QString standIn = qEnvironmentVariable("KWM_SCANIMAGE");
    if (!standIn.isEmpty()) return standIn;
    return QStandardPaths::findExecutable(QStringLiteral("scanimage"));
}

// scanimage expands %d to the device name, %v and %m to vendor and model, and %n to a newline.
QStringList ListArguments() { return {QStringLiteral("--formatted-device-list=%d\t%v %m%n")}; }

QList<Device> ParseDeviceList(const QByteArray& output) {
    QList<Device> devices;
    for (const QByteArray& line : output.split('\n')) {
        const int tab = line.indexOf('\t');
        // Skips lines without a tab, lines whose name would be empty, and the empty piece after
        // the final newline.
        if (tab <= 0) continue;
        devices.append(
            {QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1)).trimmed()});
    }
    return devices;
}

// Each value is one argument of its own option, so that no value can become
// an option of its own.
QStringList ScanArguments(const QString& device, int resolution, const QString& mode,
                          const QString& outputFile) {
    return {QStringLiteral("--device-name=") + device, QStringLiteral("--format=png"),
            QStringLiteral("--resolution=") + QString::number(resolution),
            QStringLiteral("--mode=") + mode, QStringLiteral("--output-file=") + outputFile};
}

}  // namespace kwm::scanimage
