/*
 * Checks how BuildSepaExportLines turns invoice payments into bank-transfer lines and how it stops
 * on bad data. The fixture's pay appends one payment per call, and build runs the conversion
 * against the fixture's address directory, counting each call of the combine question in
 * questions. describe flattens each line to key, holder, amount and purpose so that a whole result
 * compares as one list. Each test adds suppliers first, then payments, then builds.
 */
#include "PaymentRunFixture.h"
#include "payments/SepaExportLines.h"

using namespace kwm;
using namespace kwm::test;

namespace {

class SepaExportLinesTest : public PaymentRunFixture {
protected:
    void pay(const char* number, const char* supplier, qint64 cents, const char* documentNumber) {
        auto payment = std::make_unique<TERgZbReferenz>();
        payment->rnr = QLatin1String(number);
        payment->fremdbelegnr = QLatin1String(documentNumber);
        payment->zahlung.fvbetrag = Currency::fromCents(cents);
        payment->rechnung = std::make_unique<TERechnungsjournalItem>();
        payment->rechnung->lieferer.Key = QLatin1String(supplier);
        payments.Add(std::move(payment));
    }
    // The callback answers whether payments to one supplier go out as one transfer, and its answer
    // is always the combine argument.
    SepaExportLines build(bool combine) {
        TCustomerAddressPool pool(addressDir());
        return BuildSepaExportLines(payments, pool, [this, combine] {
            ++questions;
            return combine;
        });
    }
    static QStringList describe(const SepaExportLines& result) {
        QStringList lines;
        for (const auto& line : result.lines)
            lines << QStringLiteral("%1|%2|%3|%4")
                         .arg(line->key, line->accountHolder, FormatAmount(line->amount),
                              line->purpose);
        return lines;
    }

    TERgZbReferenzObjectList payments;
    int questions = 0;
};

TEST_F(SepaExportLinesTest, PaymentsToOneSupplierBecomeOneTransferWhenTheUserSaysSo) {
    addSupplier("L1", "4711");
    addSupplier("L2");
    pay("RE-1", "L1", 10000, "A-1");
    pay("RE-2", "L2", 2500, "B-1");
    pay("RE-3", "L1", 5000, "A-2");
    pay("RE-4", "L1", 0, "A-3");  // nothing to pay
    pay("RE-5", "L1", 100, "");

    // Combined, L1 sums 100.00 + 50.00 + 0.00 + 1.00 = 151,00. The zero payment A-3 and the
    // payment with an empty document number add nothing to the purpose, and "Kndnr 4711" comes
    // from the number given to addSupplier.
    EXPECT_EQ(describe(build(true)), QStringList({"L1|Konto L1|151,00|Kndnr 4711 Rg  A-1 A-2",
                                                  "L2|Konto L2|25,00|Rg  B-1"}));
    EXPECT_EQ(questions, 1) << "asked once per export";
    // Uncombined, each payment keeps its own line in input order, the zero payment is dropped, and
    // the empty document number leaves "Rg " with a trailing blank.
    EXPECT_EQ(
        describe(build(false)),
        QStringList({"L1|Konto L1|100,00|Kndnr 4711 Rg  A-1", "L2|Konto L2|25,00|Rg  B-1",
                     "L1|Konto L1|50,00|Kndnr 4711 Rg  A-2", "L1|Konto L1|1,00|Kndnr 4711 Rg "}));
}

TEST_F(SepaExportLinesTest, EachProblemStopsTheExportNamingTheEntry) {
    addSupplier("L1");
    addSupplier("L2", "", "0");
    addSupplier("L3", "", "DE02120300000000202052");
    struct Case {
        const char* supplier;
        qint64 cents;
        bool combine;
        const char* firstLine;
        int failedEntry;
    };
    // failedEntry 1 names the second payment. The amount refusal reports -1, whether or not
    // payments are combined; combined, L1 sums 100.00 - 200.00 = -100.00.
    const Case cases[] = {
        {"L9", 100, true, "Adresse \"L9\" nicht gefunden.", 1},
        {"L2", 100, true, "Keine Bankverbindung zur Adresse \"L2\" hinterlegt.", 1},
        {"L3", 100, true, "IBAN-Nummer ist nicht gueltig. DE02120300000000202052", 1},
        {"L1", -20000, true, "Der Ueberweisungsbetrag ist <= 0.", -1},
        {"L1", -20000, false, "Der Ueberweisungsbetrag ist <= 0.", -1},
    };
    for (const Case& c : cases) {
        payments.Clear();
        pay("RE-1", "L1", 10000, "A-1");
        pay("RE-2", c.supplier, c.cents, "X-1");
        const SepaExportLines result = build(c.combine);
        EXPECT_TRUE(result.lines.IsEmpty()) << c.firstLine;
        EXPECT_EQ(result.error.section(QLatin1Char('\n'), 0, 0), QLatin1String(c.firstLine));
        EXPECT_EQ(result.failedEntry, c.failedEntry) << c.firstLine;
    }
    // Both payments left from the last case belong to L1, and the error's last line gives that
    // supplier's key and name.
    EXPECT_TRUE(build(true).error.endsWith(QStringLiteral("\nL1 Firma L1")));
}

}  // namespace
