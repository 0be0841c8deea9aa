#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Scanning through SANE's command-line front end "scanimage", always started
// with an argument list (never through a shell).
namespace kwm::scanimage {

struct Device {
    QString name;   // SANE's device name, as "test:0"
    QString label;  // maker and model
};

// The program: KWM_SCANIMAGE when set (a stand-in), else "scanimage" on the path;
// empty when there is none.
QString Program();
// The arguments that list the devices, one per line as "<name>\t<maker> <model>".
QStringList ListArguments();
// The devices of the list's output; lines of another form are skipped.
QList<Device> ParseDeviceList(const QByteArray& output);
// The arguments that scan one page of `device` into the PNG file `outputFile`
// at `resolution` dots per inch in colour ("Color") or grey ("Gray").
QStringList ScanArguments(const QString& device, int resolution, const QString& mode,
                          const QString& outputFile);

}  // namespace kwm::scanimage
