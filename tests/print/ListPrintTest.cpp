/*
 * Tests the open-items list print and the payment list print built on PrintFixture, which supplies
 * invoices, suppliers, settings, a print place and a recording user interface. TOpenListPrint sums
 * invoices per supplier with the cash discount still open on a given day, and Run writes a print
 * job with one section per supplier. TPaymentListPrint groups payments by IBAN and adds a
 * remittance text for each payment. The tests read the finished job back and check its steps, page
 * parameters and messages.
 */
#include <QDir>
#include <QFileInfo>

#include "print/OpenListPrint.h"
#include "print/PaymentListPrint.h"
#include "print/PrintFixture.h"

namespace kwm {
namespace {

using test::PrintFixture;
using Kind = TPrintJobStep::Kind;

QString param(const TPrintJob& job, int section, const QString& key) {
    int seen = 0;
    for (const auto& step : job.Steps) {
        if (step.kind != Kind::PageParams || seen++ != section) continue;
        for (const auto& [name, value] : step.params)
            if (name == key) return value;
    }
    return QStringLiteral("<none>");
}

std::unique_ptr<TERgZbReferenz> payment(TERechnungsjournalItem& invoice, std::uint8_t kind,
                                        const QString& iban, const QString& holder = {}) {
    // The payment covers the invoice's whole open amount in the invoice's currency.
    auto entry = std::make_unique<TERgZbReferenz>();
    entry->rnr = invoice.rnr;
    entry->waehrk = invoice.waehrk;
    entry->zahlung.fvbetrag = invoice.rgoffen;
    auto copy = std::make_unique<TERechnungsjournalItem>();
    // The invoice is copied through its XML, so setting the payment way here leaves the fixture's
    // invoice unchanged and each call gets its own copy.
    copy->LoadFromString(invoice.GetXML(true));
    copy->zahlungsweg.kind = kind;
    copy->zahlungsweg.iban = iban;
    copy->zahlungsweg.bic = QStringLiteral("BYLADEM1001");
    copy->zahlungsweg.institute = QStringLiteral("Stadtbank");
    // The holder's name is carried in the comment field.
    copy->zahlungsweg.comment = holder;
    entry->rechnung = std::move(copy);
    return entry;
}

TEST_F(PrintFixture, SupplierSumsCoverOnlyTheirOwnInvoices) {
    // Amounts are in cents: 50,00, 119,00 and 100,00.
    addInvoice(QStringLiteral("ER-1"), QStringLiteral("L100"), 5000);
    addInvoice(QStringLiteral("ER-2"), QStringLiteral("L200"), 11900);
    addInvoice(QStringLiteral("ER-3"), QStringLiteral("L100"), 10000);
    auto list = invoiceList();
    TOpenListPrint::SortForPrint(list, false);
    const auto sums = TOpenListPrint::BuildSums(list, 46005);  // within the 2 % days
    ASSERT_EQ(sums.size(), 2u);
    EXPECT_EQ(sums[0].key, QStringLiteral("L100"));
    // L100 pays 49,00 plus 98,00 after 2 % off each, from a gross of 150,00.
    EXPECT_EQ(sums[0].payable, Currency::fromCents(4900 + 9800));
    EXPECT_EQ(sums[0].gross, Currency::fromCents(15000));
    // 119,00 with 2 % still open: 116,62 to pay, 2,38 discount.
    EXPECT_EQ(sums[1].key, QStringLiteral("L200"));
    EXPECT_EQ(sums[1].payable, Currency::fromCents(11662));
    EXPECT_EQ(sums[1].gross, Currency::fromCents(11900));
    ASSERT_EQ(sums[1].discounts.size(), 1u);
    EXPECT_EQ(sums[1].discounts[0].first, 2.0);
    EXPECT_EQ(sums[1].discounts[0].second, Currency::fromCents(238));

    TPrintVariables variables;
    TOpenListPrint::SetSumVariables(variables, sums[0]);
    // As the values show, the three sum variables hold the payable sum, one line per discount
    // percentage, and the gross sum.
    EXPECT_EQ(variables.Value(QStringLiteral("$1062000$")), QStringLiteral("147,00 EUR"));
    EXPECT_EQ(variables.Value(QStringLiteral("$1062001$")), QStringLiteral("(2 %) 3,00 EUR"));
    EXPECT_EQ(variables.Value(QStringLiteral("$1062002$")), QStringLiteral("150,00 EUR"));
}

TEST_F(PrintFixture, OneDiscountLinePerPercentage) {
    addInvoice(QStringLiteral("ER-1"), QStringLiteral("L100"), 10000);
    TERechnungsjournalItem& three =
        addInvoice(QStringLiteral("ER-2"), QStringLiteral("L100"), 20000);
    // Setting the second invoice's first payment term to 3 % gives the same supplier a second
    // percentage.
    three.zahlungsbedingungen[0].percent = 3;
    TOpenListPrint::TSupplierSumm sums = TOpenListPrint::BuildSums(invoiceList(), 46005).front();
    TPrintVariables variables;
    TOpenListPrint::SetSumVariables(variables, sums);
    // 2 % of 100,00 and 3 % of 200,00, each on its own line, separated by CR LF.
    EXPECT_EQ(variables.Value(QStringLiteral("$1062001$")),
              QStringLiteral("(2 %) 2,00 EUR\r\n(3 %) 6,00 EUR"));
}

TEST(SafeFileName, KeepsTheTitleInsideItsFolder) {
    // Spaces at both ends are trimmed, and separators, reserved characters and line breaks become
    // underscores. A title of only ".." gives an empty name.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral(" Offene Posten "), QStringLiteral("Offene Posten")},
        {QStringLiteral("../etc/passwd"), QStringLiteral(".._etc_passwd")},
        {QStringLiteral("A:B*C?\"D<E>F|G\\H"), QStringLiteral("A_B_C__D_E_F_G_H")},
        {QStringLiteral(".."), QString()},
        {QStringLiteral("Zeile\nzwei"), QStringLiteral("Zeile_zwei")},
    };
    for (const auto& [title, name] : cases)
        EXPECT_EQ(SafeFileName(title), name) << title.toStdString();
}

TEST_F(PrintFixture, NoDiscountAfterItsDeadline) {
    addInvoice(QStringLiteral("ER-1"), QStringLiteral("L100"), 11900);
    // This day lies past the discount deadline, so the full 119,00 is payable.
    const auto sums = TOpenListPrint::BuildSums(invoiceList(), 46020);
    EXPECT_EQ(sums[0].payable, Currency::fromCents(11900));
    EXPECT_TRUE(sums[0].discounts.empty());
}

TEST_F(PrintFixture, TwoIbansOfOneSupplierGiveTwoPaymentGroups) {
    TERechnungsjournalItem& a = addInvoice(QStringLiteral("ER-1"), QStringLiteral("L100"), 100);
    TERechnungsjournalItem& b = addInvoice(QStringLiteral("ER-2"), QStringLiteral("L100"), 200);
    TERechnungsjournalItem& c = addInvoice(QStringLiteral("ER-3"), QStringLiteral("L100"), 300);
    const auto p1 = payment(a, 3, QStringLiteral("DE02120300000000202051"));
    const auto p2 = payment(b, 3, QStringLiteral("DE02500105170137075030"));
    const auto p3 = payment(c, 3, QStringLiteral("DE02120300000000202051"));
    // Groups follow the first appearance of each IBAN, and each group keeps its entries in input
    // order.
    const auto groups = TPaymentListPrint::BuildGroups({p1.get(), p2.get(), p3.get()});
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].entries, (std::vector<const TERgZbReferenz*>{p1.get(), p3.get()}));
    EXPECT_EQ(groups[1].entries, (std::vector<const TERgZbReferenz*>{p2.get()}));
}

TEST_F(PrintFixture, RemittanceTextFollowsThePaymentWayKind) {
    TERechnungsjournalItem& invoice =
        addInvoice(QStringLiteral("ER-1"), QStringLiteral("L100"), 123456);
    const QString iban = QStringLiteral("DE02120300000000202051");
    // Kinds 1 to 10 each have their own text, while 0 and 11 get the unassigned text. Only kind 3
    // names the holder; kind 5 leaves the holder out even when one is given.
    struct Case {
        std::uint8_t kind;
        const char* holder;
        QString text;
    } const cases[] = {
        {1, "", QStringLiteral("Der Betrag von 1.234,56 EUR wurde in Bar erstattet.")},
        {2, "", QStringLiteral("Der Betrag von 1.234,56 EUR wurde in Scheckform erstattet.")},
        {3, "Holz GmbH",
         QStringLiteral("Der Betrag von 1.234,56 EUR wird dem Konto \"Holz GmbH\" IBAN "
                        "DE02120300000000202051 - BIC BYLADEM1001 (Stadtbank) gutgeschrieben.")},
        {4, "",
         QStringLiteral("Der Betrag von 1.234,56 EUR wird dem Konto IBAN DE02120300000000202051 "
                        "- BIC BYLADEM1001 (Stadtbank) gutgeschrieben.")},
        {5, "Holz GmbH",
         QStringLiteral("Der Betrag von 1.234,56 EUR wird vom Konto IBAN DE02120300000000202051 - "
                        "BIC BYLADEM1001 (Stadtbank) per Lastschrift eingezogen.")},
        {6, "", QStringLiteral("Der Betrag von 1.234,56 EUR ist per Vorkasse zu entrichten.")},
        {7, "", QStringLiteral("Der Betrag von 1.234,56 EUR ist per Nachnahme zu entrichten.")},
        {8, "", QStringLiteral("Der Betrag von 1.234,56 EUR ist per Kreditkarte zu entrichten.")},
        {9, "", QStringLiteral("Der Betrag von 1.234,56 EUR ist per PayPal zu entrichten.")},
        {10, "",
         QStringLiteral("Der Betrag von 1.234,56 EUR ist per Onlinezahlung zu entrichten.")},
        {0, "",
         QStringLiteral(
             "Der Betrag von 1.234,56 EUR konnte keinem Zahlungsweg zugeordnet werden.")},
        {11, "",
         QStringLiteral(
             "Der Betrag von 1.234,56 EUR konnte keinem Zahlungsweg zugeordnet werden.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto entry = payment(invoice, c.kind, iban, QString::fromUtf8(c.holder));
        EXPECT_EQ(TPaymentListPrint::RemittanceText(*entry), c.text);
        // GetValue must fill the request with the same text that RemittanceText returns.
        TPrintRequest request{1900, 1, {}, 0};
        EXPECT_TRUE(TPaymentListPrint::GetValue(request, *entry));
        EXPECT_EQ(request.value.text, c.text);
    }
}

TEST_F(PrintFixture, OpenListRunWritesOneSectionPerSupplier) {
    // L200's invoice is added first, yet L100's section comes first in the job.
    addSupplier(QStringLiteral("L100"), QStringLiteral("Holz & Co"));
    addSupplier(QStringLiteral("L200"), QStringLiteral("Metall AG"));
    addInvoice(QStringLiteral("ER-2"), QStringLiteral("L200"), 5000);
    addInvoice(QStringLiteral("ER-1"), QStringLiteral("L100"), 11900);
    addInvoice(QStringLiteral("ER-3"), QStringLiteral("L100"), 10000);
    TCustomerAddressPool pool(folder.file(QStringLiteral("ADRESSEN/")));
    place.addresses = &pool;
    std::vector<std::pair<int, int>> progress;
    // Progress is reported per invoice, so the last call is (3, 3).
    place.progress = [&](int done, int total) { progress.emplace_back(done, total); };
    const TListPrintResult result = TOpenListPrint(settings, place).Run(invoiceList(), 46005);

    EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();
    EXPECT_EQ(result.messages.count(), 0);
    EXPECT_EQ(progress.back(), std::make_pair(3, 3));
    const auto job = readJob(result);
    ASSERT_TRUE(job->Complete);
    EXPECT_EQ(job->PdfFileName, QStringLiteral("Liste.PDF"));
    EXPECT_EQ(job->Title, QStringLiteral("Offene Verbindlichkeiten"));
    EXPECT_EQ(job->Header.size(), 1u);
    // There is one ResetFirstPage per supplier section.
    EXPECT_EQ(count(*job, Kind::ResetFirstPage), 2);
    EXPECT_EQ(param(*job, 0, QStringLiteral("$AdresseLang$")),
              QStringLiteral("Holz & Co\r\nHauptstr. 1\r\n12345 Bonn"));
    EXPECT_EQ(param(*job, 0, QStringLiteral("$AdresseKurz$")),
              QStringLiteral("Holz & Co, Hauptstr. 1, 12345 Bonn"));
    EXPECT_EQ(param(*job, 0, QStringLiteral("$KundenNummer$")), QStringLiteral("L100"));
    // 116,62 for 119,00 less 2 %, plus 98,00 for 100,00 less 2 %.
    EXPECT_EQ(param(*job, 0, QStringLiteral("$1062000$")), QStringLiteral("214,62 EUR"));
    EXPECT_EQ(param(*job, 1, QStringLiteral("$1062002$")), QStringLiteral("50,00 EUR"));
    EXPECT_EQ(param(*job, 1, QStringLiteral("$Datum$")), QStringLiteral("09.12.2025"));

    // The rows of the first section: invoices of L100 in document-number order.
    std::vector<const TPrintJobArea*> areas;
    for (const auto& step : job->Steps)
        if (step.kind == Kind::Area) areas.push_back(&step.area);
    // Each section has two areas: the invoice rows, then the sum row.
    ASSERT_EQ(areas.size(), 4u);
    ASSERT_EQ(areas[0]->columns.size(), 3u);
    ASSERT_EQ(areas[0]->columns[0].rows.size(), 2u);
    EXPECT_EQ(areas[0]->columns[0].rows[0].text, QStringLiteral("F-ER-1"));
    EXPECT_EQ(areas[0]->columns[0].rows[1].text, QStringLiteral("F-ER-3"));
    EXPECT_EQ(areas[0]->columns[1].rows[0].text, QStringLiteral("119,00"));
    EXPECT_EQ(areas[0]->columns[1].rows[0].style.align, 1);
    EXPECT_EQ(areas[0]->columns[2].rows[0].text, QStringLiteral("Holz & Co"));
    ASSERT_EQ(areas[1]->columns[0].rows.size(), 1u) << "the sum row once per section";
    // The placeholder is filled from each page's parameters, so a single row text serves every
    // section.
    EXPECT_EQ(areas[1]->columns[0].rows[0].text, QStringLiteral("Zu zahlen: $1062000$"));
    EXPECT_TRUE(areas[1]->columns[0].rows[0].style.replaceTextParam);
    EXPECT_EQ(areas[1]->marginTop, 20);

    // No print program in the folder: reported, nothing started.
    EXPECT_FALSE(result.started);
    ASSERT_FALSE(ui.messages.empty());
    EXPECT_TRUE(ui.messages.back().text.startsWith(
        QStringLiteral("Kann die angegebene Datei nicht finden")));
}

TEST_F(PrintFixture, AMissingAddressIsNotedAndTheSectionPrintedWithout) {
    addInvoice(QStringLiteral("ER-1"), QStringLiteral("L999"), 11900);
    TCustomerAddressPool pool(folder.file(QStringLiteral("ADRESSEN/")));
    place.addresses = &pool;
    const TListPrintResult result = TOpenListPrint(settings, place).Run(invoiceList(), 46005);
    // The missing address is collected in the result's messages rather than ending the run.
    ASSERT_EQ(result.messages.count(), 1);
    EXPECT_EQ(result.messages.at(0).Text, QStringLiteral("Adresse \"L999\" nicht gefunden."));
    const auto job = readJob(result);
    EXPECT_EQ(count(*job, Kind::ResetFirstPage), 1);
    EXPECT_EQ(param(*job, 0, QStringLiteral("$AdresseLang$")), QString());
    EXPECT_EQ(param(*job, 0, QStringLiteral("$1062000$")), QStringLiteral("116,62 EUR"));
}

TEST_F(PrintFixture, AMissingLayoutProducesNothing) {
    addInvoice(QStringLiteral("ER-1"), QStringLiteral("L100"), 11900);
    settings.layoutName = QStringLiteral("Gibt es nicht");
    const TListPrintResult result = TOpenListPrint(settings, place).Run(invoiceList(), 46005);
    EXPECT_EQ(result.error, QStringLiteral("Drucklayout \"Gibt es nicht\" nicht gefunden."));
    // The failed layout lookup leaves no temporary "$$$" job file behind.
    EXPECT_TRUE(QDir(place.tempDir).entryList(QDir::Files).filter(QStringLiteral("$$$")).isEmpty());
}

TEST_F(PrintFixture, AJobFolderThatIsMissingEndsTheRunWithAMessage) {
    addInvoice(QStringLiteral("ER-1"), QStringLiteral("L100"), 11900);
    // The job folder named here does not exist.
    place.tempDir = folder.file(QStringLiteral("FEHLT/"));
    const TListPrintResult result = TOpenListPrint(settings, place).Run(invoiceList(), 46005);
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("Der Druckauftrag \"")))
        << result.error.toStdString();
    EXPECT_FALSE(result.started);
}

TEST_F(PrintFixture, PaymentListSectionsRemittanceTextsAndTheDefaultPdfName) {
    addSupplier(QStringLiteral("L100"), QStringLiteral("Holz & Co"));
    TERechnungsjournalItem& a = addInvoice(QStringLiteral("ER-1"), QStringLiteral("L100"), 100);
    TERechnungsjournalItem& b = addInvoice(QStringLiteral("ER-2"), QStringLiteral("L100"), 200);
    const auto p1 = payment(a, 3, QStringLiteral("DE02120300000000202051"), QStringLiteral("Holz"));
    const auto p2 = payment(b, 3, QStringLiteral("DE02500105170137075030"));
    // A payment without an attached invoice gets no section, only a message.
    auto orphan = std::make_unique<TERgZbReferenz>();
    orphan->rnr = QStringLiteral("ER-9");
    TCustomerAddressPool pool(folder.file(QStringLiteral("ADRESSEN/")));
    place.addresses = &pool;
    // A blank title falls back to the default PDF name.
    settings.title = QStringLiteral("  ");
    const TListPrintResult result =
        TPaymentListPrint(settings, place).Run({p2.get(), orphan.get(), p1.get()});

    EXPECT_TRUE(result.error.isEmpty());
    const auto job = readJob(result);
    EXPECT_EQ(job->PdfFileName, QStringLiteral("Zahlungsliste.PDF"));
    // Two IBANs of one supplier give two sections. ER-1's group comes first although p2 was passed
    // first.
    EXPECT_EQ(count(*job, Kind::ResetFirstPage), 2);
    EXPECT_EQ(param(*job, 0, QStringLiteral("$1062000$")), QStringLiteral("1,00 EUR"));
    QStringList remittances;
    // The remittance texts are the areas with a single, word-wrapped column.
    for (const auto& step : job->Steps)
        if (step.kind == Kind::Area && step.area.columns.size() == 1 &&
            step.area.columns[0].rows[0].style.wordWrap)
            remittances << step.area.columns[0].rows[0].text;
    EXPECT_EQ(remittances,
              (QStringList{QStringLiteral("Der Betrag von 1,00 EUR wird dem Konto \"Holz\" IBAN "
                                          "DE02120300000000202051 - BIC BYLADEM1001 (Stadtbank) "
                                          "gutgeschrieben."),
                           QStringLiteral("Der Betrag von 2,00 EUR wird dem Konto IBAN "
                                          "DE02500105170137075030 - BIC BYLADEM1001 (Stadtbank) "
                                          "gutgeschrieben.")}));
    bool orphanReported = false;
    for (const auto& message : ui.messages)
        orphanReported |=
            message.text.contains(QStringLiteral("Referenz zur Rechnung \"ER-9\" fehlt."));
    EXPECT_TRUE(orphanReported);
}

}  // namespace
}  // namespace kwm
