/*
 * Gives the payment-run tests a real journal and address table in a temporary folder, with helpers
 * that add suppliers and open invoices. On turns a calendar date into the day number the journal
 * uses, so adding 30 moves 30 days on. Each invoice is saved to the journal and kept in invoices.
 * The unique pointers keep every returned reference valid while the vector grows.
 */
#pragma once

#include <gtest/gtest.h>

#include <QDate>
#include <memory>

#include "address/AddressPool.h"
#include "address/DBAdress.h"
#include "helpers/AddressRows.h"
#include "journal/ERgZbReferenz.h"
#include "journal/InvoiceItem.h"
#include "journal/JournalDB.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

namespace kwm::test {

inline TDateTime On(int year, int month, int day) {
    return DayNumberFromDate(QDate(year, month, day));
}

// A real journal and address table in a temporary folder, for the payment run.
class PaymentRunFixture : public ::testing::Test {
protected:
    PaymentRunFixture() {
        EXPECT_TRUE(journal.Open(folder.file(QStringLiteral("ERECHNUNGEN/"))));
        addressTable.OpenTables(addressDir(), false, false);
    }
    QString addressDir() const { return folder.file(QStringLiteral("ADRESSEN/")); }

    // A supplier paid by transfer to `iban`, "0" for no transfer way at all.
    void addSupplier(const char* id, const char* ownCustomerNumber = "",
                     const char* iban = "DE02120300000000202051") {
        // An iban of "0" leaves the address XML without a payment-way block; any other value
        // writes one payment way with that iban, and the id goes into its comment.
        const QString way = QLatin1String(iban) == QLatin1String("0")
                                ? QString()
                                : QStringLiteral(
                                      "<pwl>\r\n<pw payway=\"3\" comm=\"Konto %1\" "
                                      "inst=\"Bank\" iban=\"%2\" bic=\"BYLADEM1001\"/>"
                                      "\r\n</pwl>\r\n")
                                      .arg(QLatin1String(id), QLatin1String(iban));
        InsertSupplierAddress(addressTable, QString::fromLatin1(id),
                              QStringLiteral("Firma ") + QLatin1String(id),
                              QStringLiteral("<kundenadr ownid=\"%1\">\r\n%2</kundenadr>")
                                  .arg(QLatin1String(ownCustomerNumber), way));
    }

    // An open invoice of `cents` dated `date`, value date the same, due in 30
    // days, with 2 % discount within 10 days.
    TERechnungsjournalItem& addInvoice(const char* number, const char* supplier, qint64 cents,
                                       TDateTime date, const char* documentNumber = "") {
        auto item = std::make_unique<TERechnungsjournalItem>();
        item->rnr = QLatin1String(number);
        item->lieferer = {QLatin1String(supplier), QStringLiteral("Firma")};
        item->fremdbelegnr = QLatin1String(documentNumber);
        item->rdatum = item->vdatum = date;
        item->rfaellig = date + 30;
        item->waehrk = QStringLiteral("EUR");
        item->rgbrutto = item->rgoffen = Currency::fromCents(cents);
        // The terms grant 2 % within 10 days and nothing within 30, matching rfaellig at date +
        // 30; the discount dates in the tests rest on them.
        for (const auto& [percent, days] : {std::pair{2.0, 10}, std::pair{0.0, 30}}) {
            auto step = std::make_unique<TPaymentTerm>();
            step->percent = percent;
            step->days = days;
            item->zahlungsbedingungen.Add(std::move(step));
        }
        // The item moves into invoices only after it is saved, and the reference returned points
        // at the heap object, not at the vector slot.
        EXPECT_NO_THROW(journal.Save(*item));
        invoices.push_back(std::move(item));
        return *invoices.back();
    }

    // Members are built in this order and destroyed in reverse, so ui exists before journal and
    // tables open, and journal and address table are gone before folder.
    RecordingUserInterface ui;
    TestFolder folder;
    TERechnungsjournalDB journal;
    TDBAdress addressTable;
    std::vector<std::unique_ptr<TERechnungsjournalItem>> invoices;
};

}  // namespace kwm::test
