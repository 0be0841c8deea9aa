/*
 * Sets up a fixture for print-run tests. It writes the area types and the "Liste" typeset below
 * into a test folder's ETC/, opens the address tables from its ADRESSEN/ subfolder and points the
 * run's place at the folder's ETC/, TMP/, DOC/ and BIN/. Tests add suppliers with addSupplier and
 * open invoices with addInvoice, and invoiceList() hands those invoices out as plain pointers.
 * readJob loads the job file named in a list run's result, and count tallies that job's steps by
 * kind.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "address/AddressPool.h"
#include "address/DBAdress.h"
#include "core/XmlEscape.h"
#include "helpers/AddressRows.h"
#include "journal/ERgZbReferenz.h"
#include "journal/InvoiceItem.h"
#include "print/ListPrintRun.h"
#include "print/PrintJob.h"
#include "support/RecordingUserInterface.h"
#include "support/TestFolders.h"

namespace kwm::test {

// A small layout set: "Liste" with a header, the record rows, a sum row per
// section and the remittance texts.
inline const char* kAreaTypes =
    "<printareatypes>\n"
    "  <areatype name=\"Zeile\" fontsize=\"9\"/>\n"
    "  <areatype name=\"Summe\" fontsize=\"9\" fontstyle=\"B\" replacetextparam=\"-1\"/>\n"
    "</printareatypes>\n";
// The typeset name "Liste" is what settings.layoutName selects in the constructor. Flag attributes
// such as persection, wordwrap and replacetextparam take -1 for true, the same form the job file
// writes for its own flags.
inline const char* kLayouts =
    "<typesets>\n"
    "  <typeset name=\"Liste\">\n"
    "    <headercol width=\"400\" caption=\"Beleg\" style=\"B\"/>\n"
    "    <area name=\"$1069000\">\n"
    "      <col width=\"400\"><cell type=\"Zeile\">[1006]</cell></col>\n"
    "      <col width=\"300\"><cell type=\"Zeile\" align=\"1\">[1015]</cell></col>\n"
    "      <col width=\"500\"><cell type=\"Zeile\">[A1002]</cell></col>\n"
    "    </area>\n"
    "    <area name=\"$1069001\" persection=\"-1\" margintop=\"20\">\n"
    "      <col width=\"700\"><cell type=\"Summe\">Zu zahlen: $1062000$</cell></col>\n"
    "    </area>\n"
    "    <area name=\"$1069002\">\n"
    "      <col width=\"1200\"><cell type=\"Zeile\" wordwrap=\"-1\">[1900]</cell></col>\n"
    "    </area>\n"
    "  </typeset>\n"
    "</typesets>\n";

// Invoices and payments of suppliers in a real address table, the layout
// files in a forms folder and a private folder for the jobs.
class PrintFixture : public ::testing::Test {
protected:
    // The body runs after every member is built, so folder is ready to write into. Only TMP/ gets
    // a file of its own; DOC/ and BIN/ are just named in place.
    PrintFixture() {
        folder.write(QStringLiteral("ETC/PRINTAREATYPE.XML"), kAreaTypes);
        folder.write(QStringLiteral("ETC/TYPESETS.XML"), kLayouts);
        folder.write(QStringLiteral("TMP/.keep"), {});
        addressTable.OpenTables(folder.file(QStringLiteral("ADRESSEN/")), false, false);
        place.formsDir = folder.file(QStringLiteral("ETC/"));
        place.tempDir = folder.file(QStringLiteral("TMP/"));
        place.pdfFolder = folder.file(QStringLiteral("DOC/"));
        place.binDir = folder.file(QStringLiteral("BIN/"));
        place.tenant = QStringLiteral("DEMO");
        settings.title = QStringLiteral("Liste");
        settings.form1 = QStringLiteral("Brief");
        settings.form2 = QStringLiteral("Folgeseite");
        // This is the same day number every invoice from addInvoice gets as rdatum and vdatum.
        settings.date = 46000;
        settings.layoutName = QStringLiteral("Liste");
    }

    void addSupplier(const QString& id, const QString& name) {
        // The name is XML-escaped before it goes into the kundenadr block, so a name with & or
        // quotes still gives well-formed XML. The one address it holds is marked std="-1".
        InsertSupplierAddress(
            addressTable, id, name,
            QStringLiteral("<kundenadr>\r\n<adr name1=\"%1\" strasse=\"Hauptstr. 1\" "
                           "plz=\"12345\" ort=\"Bonn\" std=\"-1\"/>\r\n"
                           "</kundenadr>")
                .arg(XMLEscape(name)));
    }

    // An open invoice dated 09.12.2025 with 2 % discount for 10 days, then net in 30.
    TERechnungsjournalItem& addInvoice(const QString& number, const QString& supplier,
                                       qint64 cents) {
        auto item = std::make_unique<TERechnungsjournalItem>();
        item->rnr = number;
        item->fremdbelegnr = QStringLiteral("F-") + number;
        item->lieferer = {supplier, supplier};
        item->rdatum = item->vdatum = 46000;
        // Due 30 days after rdatum, matching the net step of the terms added below.
        item->rfaellig = 46030;
        item->waehrk = QStringLiteral("EUR");
        // Gross and open amount start equal because the invoice has no payments.
        item->rgbrutto = item->rgoffen = Currency::fromCents(cents);
        // Net is cents × 10000 / 119 in raw units, truncated by integer division, and VAT is gross
        // minus that net, so the two add up to the gross. For example, 11900 cents gives exactly
        // 1,000,000 raw net, while 10000 cents truncates to 840336.
        item->mwstbetraege.AddAmount(19, Currency::fromRaw(cents * 10000 / 119),
                                     item->rgbrutto - Currency::fromRaw(cents * 10000 / 119));
        // The steps are added in order, the discount step first and then the net step.
        for (const auto& [percent, days] : {std::pair{2.0, 10}, std::pair{0.0, 30}}) {
            auto step = std::make_unique<TPaymentTerm>();
            step->percent = percent;
            step->days = days;
            item->zahlungsbedingungen.Add(std::move(step));
        }
        // The vector holds unique_ptrs, so the returned reference stays valid when later calls
        // grow the vector.
        invoices.push_back(std::move(item));
        return *invoices.back();
    }

    // These are non-owning pointers in insertion order, valid only while the fixture lives.
    std::vector<const TERechnungsjournalItem*> invoiceList() const {
        std::vector<const TERechnungsjournalItem*> list;
        for (const auto& invoice : invoices) list.push_back(invoice.get());
        return list;
    }

    // The job a run wrote, read back as the print program reads it.
    static std::unique_ptr<TPrintJob> readJob(const TListPrintResult& result) {
        auto job = std::make_unique<TPrintJob>();
        job->LoadFromFile(result.jobFile);
        return job;
    }

    static int count(const TPrintJob& job, TPrintJobStep::Kind kind) {
        int n = 0;
        // Returns 0 when the job has no step of that kind.
        for (const auto& step : job.Steps) n += step.kind == kind ? 1 : 0;
        return n;
    }

    RecordingUserInterface ui;
    TestFolder folder;
    TDBAdress addressTable;
    std::vector<std::unique_ptr<TERechnungsjournalItem>> invoices;
    TListPrintSettings settings;
    TListPrintPlace place;
};

}  // namespace kwm::test
