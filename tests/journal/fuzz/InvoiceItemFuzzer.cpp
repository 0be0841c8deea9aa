// libFuzzer target: any bytes, read as UTF-16 text and as a raw stream, must load
// into an invoice without crashing, and whatever was read must write a document
// that reads back without error.
#include <QBuffer>
#include <cstdint>
#include <cstdlib>

#include "core/UserInterface.h"
#include "journal/InvoiceItem.h"

namespace {

// The unattended answers without its messages on standard error.
class SilentUserInterface : public kwm::UnattendedUserInterface {
public:
    int messageDlgPos(const QString&, kwm::TMsgDlgType, kwm::TMsgDlgButtons buttons, int, int,
                      int) override {
        return kwm::DefaultAnswer(buttons);
    }
};

void checkWrittenFormsReadBack(kwm::TERechnungsjournalItem& item) {
    for (bool full : {false, true}) {
        kwm::TERechnungsjournalItem again;
        if (!again.LoadFromString(item.GetXML(full))) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static SilentUserInterface silent;
    static const bool installed = (kwm::InstallUserInterface(&silent), true);
    (void)installed;

    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    kwm::TERechnungsjournalItem item;
    item.LoadFromString(
        QString(reinterpret_cast<const QChar*>(bytes.constData()), bytes.size() / 2));
    checkWrittenFormsReadBack(item);

    QBuffer stream(&bytes);
    stream.open(QIODevice::ReadOnly);
    item.LoadFromStream(&stream);
    checkWrittenFormsReadBack(item);
    return 0;
}
