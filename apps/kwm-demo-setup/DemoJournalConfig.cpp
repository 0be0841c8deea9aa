/*
 * Holds the fixed choice lists of the demo journal and writes them into a new journal
 * configuration. Each list is a function-local static built on first use and returned by
 * reference. Other code picks entries by index, so order matters: cost types and counter accounts
 * are parallel, and the first three states are taken as open, partly paid and paid.
 * CreateDemoJournalConfig copies these same lists into CONFIG.XML, so the journal offers exactly
 * the values the demo invoices carry.
 */
#include "apps/kwm-demo-setup/DemoJournalConfig.h"

#include <QFileInfo>

#include "apps/kwm-demo-setup/DemoSuppliers.h"
#include "journal/JournalConfig.h"

namespace kwm::demo {

const QStringList& DemoCostTypes() {
    static const QStringList list = {
        QStringLiteral("Material"),      QStringLiteral("Bürobedarf"),
        QStringLiteral("Fremdleistung"), QStringLiteral("Energie"),
        QStringLiteral("Kommunikation"), QStringLiteral("Fahrzeugkosten"),
        QStringLiteral("Versicherung"),  QStringLiteral("Bewirtung"),
        QStringLiteral("Raumkosten"),    QStringLiteral("Beratung")};
    return list;
}

const QStringList& DemoCounterAccounts() {
    static const QStringList list = {
        QStringLiteral("4400 Wareneingang"),    QStringLiteral("4930 Bürobedarf"),
        QStringLiteral("4900 Fremdleistungen"), QStringLiteral("4240 Gas, Strom, Wasser"),
        QStringLiteral("4920 Telefon"),         QStringLiteral("4530 Kfz-Kosten"),
        QStringLiteral("4360 Versicherungen"),  QStringLiteral("4650 Bewirtungskosten"),
        QStringLiteral("4210 Miete"),           QStringLiteral("4950 Rechts- und Beratungskosten")};
    return list;
}

const QStringList& DemoStates() {
    static const QStringList list = {QStringLiteral("Offen"),       QStringLiteral("Teilbezahlt"),
                                     QStringLiteral("Bezahlt"),     QStringLiteral("Geprüft"),
                                     QStringLiteral("Freigegeben"), QStringLiteral("Reklamiert")};
    return list;
}

const QStringList& DemoDocumentTypes() {
    static const QStringList list = {QStringLiteral("Rechnung"), QStringLiteral("Gutschrift"),
                                     QStringLiteral("Abschlagsrechnung"),
                                     QStringLiteral("Schlussrechnung")};
    return list;
}

const QStringList& DemoMarks() {
    static const QStringList list = {QStringLiteral("Eilt"), QStringLiteral("Rückfrage"),
                                     QStringLiteral("Kopie an Einkauf"),
                                     QStringLiteral("Dauerauftrag")};
    return list;
}

// An existing CONFIG.XML is kept even if its lists differ. nk gets the invoice prefix as its only
// entry. Any std::exception from SaveToFile becomes a single problem naming the file and the
// exception message.
QStringList CreateDemoJournalConfig(const QString& journalDir) {
    const QString fileName = journalDir + QStringLiteral("CONFIG.XML");
    if (QFileInfo::exists(fileName)) return {};
    TERechnungsJConfig config;
    config.kz = DemoMarks();
    config.kostenart = DemoCostTypes();
    config.gegenkonto = DemoCounterAccounts();
    config.status = DemoStates();
    config.belegarten = DemoDocumentTypes();
    config.nk = {kInvoicePrefix};
    config.nkn = false;
    config.praefix = kSupplierPrefix;
    config.addrgrp = kSupplierGroup;
    try {
        config.SaveToFile(fileName);
        return {};
    } catch (const std::exception& error) {
        return {QStringLiteral("Kann Datei nicht schreiben: ") + fileName + QStringLiteral(" (") +
                QString::fromLocal8Bit(error.what()) + QLatin1Char(')')};
    }
}

}  // namespace kwm::demo
