#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

#include "support/TestFolders.h"

namespace kwm::test {

// An e-invoice of the shared material, read where it lies.
inline QString EInvoiceFile(const QString& relative) {
    return SharedFile(QStringLiteral("einvoice/") + relative);
}

// An e-invoice written for these tests (tests/einvoice/data).
inline QString OwnEInvoiceFile(const QString& name) {
    return QStringLiteral(KWM_EINVOICE_DATA_DIR) + name;
}

// Every XML and PDF e-invoice of the shared material.
inline QStringList AllSharedEInvoices() {
    QStringList files;
    for (const char* folder : {"kosit", "corpus/CII", "corpus/UBL", "corpus/FX"}) {
        const QDir dir(EInvoiceFile(QLatin1String(folder)));
        for (const QString& name : dir.entryList({QStringLiteral("*.xml"), QStringLiteral("*.pdf")},
                                                 QDir::Files, QDir::Name))
            files << dir.filePath(name);
    }
    return files;
}

}  // namespace kwm::test
