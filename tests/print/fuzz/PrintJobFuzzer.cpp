// libFuzzer target: any bytes, read as a print-job file, must load without
// crashing; a job is complete only with its closing element.
#include <QBuffer>
#include <cstdint>
#include <cstdlib>

#include "core/UserInterface.h"
#include "print/PrintJob.h"

namespace {

// The unattended answers without writing every parse error to standard error.
class SilentUserInterface : public kwm::UnattendedUserInterface {
public:
    int messageDlgPos(const QString&, kwm::TMsgDlgType, kwm::TMsgDlgButtons buttons, int, int,
                      int) override {
        return kwm::DefaultAnswer(buttons);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentUserInterface silent;
    static const bool installed = (kwm::InstallUserInterface(&silent), true);
    (void)installed;

    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    kwm::TPrintJob job;
    job.LoadFromStream(&stream);
    if (job.Complete && !bytes.contains("printpreview")) std::abort();
    return 0;
}
