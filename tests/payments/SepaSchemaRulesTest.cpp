/*
 * Checks, one rule at a time, how the SEPA writer converts texts and account data and when it
 * refuses a run. Each RuleCase starts from the fixture's German header and one supplier, lets
 * change alter both, adds the supplier, and asks for the newer version of the case's kind. A
 * written document must hold the expected fragments in order and pass every schema of its version.
 * A refusal must be an ESEPAError whose message contains each expected fragment.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SepaCases.h"
#include "SepaFixtures.h"
#include "SepaSchemaValidator.h"

namespace kwm::test {
namespace {

// One supplier of the German ordering account, as every schema accepts it.
TSEPA Supplier() {
    TSEPA e = SepaEntry(QStringLiteral("Lieferant"), QStringLiteral("DE44 5001 0517 5407 3249 31"),
                        QStringLiteral("INGDDEFFXXX"), Currency::fromCents(10000));
    e.Referenz = QStringLiteral("E2E-1");
    return e;
}

// The smallest run showing one rule: `change` alters the header and the supplier
// before the supplier is added (and may add entries before it). A written document
// must hold `expected` in this order and satisfy every schema of its format; a
// refusal must name all of `expected`.
struct RuleCase {
    const char* name;
    int kind;
    // Sets writer.ISO2019 and also chooses the schemas the written document is checked against.
    bool iso2019;
    std::function<void(TAFS_SEPA&, TSEPA&)> change;
    QStringList expected;
    bool refused = false;
};

// "Zeile 1" fits because no refusal case adds an entry ahead of the supplier.
const QString kSupplier = QStringLiteral("\"Lieferant\" (Zeile 1)");
// The header's name holds "&" but the message shows "+", so a refusal quotes the ordering party's
// name after the text conversion.
const QString kOrderingParty = QStringLiteral("Auftraggeber \"Holzbau Mustermann + Co. KG\"");
// Gives the refused flag a readable name in the case list below.
constexpr bool kRefused = true;

std::vector<RuleCase> RuleCases() {
    // 69 n plus ü, written as u, make 70 characters, and 34 x plus ü make 35. Each sits exactly at
    // its limit, so the expected fragment shows the whole converted text.
    const QString n69(69, u'n'), x34(34, u'x');
    // A required text that the conversion empties is refused: an emoji-only purpose, "_" as
    // mandate id, "€" as message id. Codes are case-sensitive, so "rcur" is refused. Greek comes
    // out as "Athena Technike", and lower-case or blank-separated account data comes out in
    // capitals without blanks. "M_1 2" becomes "M12" for COR1 without ISO 2019 but keeps its
    // blanks for Core with ISO 2019.
    return {
        // Required texts the conversion empties; other scripts in Latin letters.
        {"an emoji-only purpose is refused",
         skCreditTransfer,
         false,
         [](TAFS_SEPA&, TSEPA& e) { e.Verwendungszweck = QStringLiteral("😀"); },
         {kSupplier, QStringLiteral("\"Verwendungszweck\"")},
         kRefused},
        {"a blank name is refused by its line",
         skDirectDebitCore,
         false,
         [](TAFS_SEPA&, TSEPA& e) { e.Name = QStringLiteral(" "); },
         {QStringLiteral("Zeile 1"), QStringLiteral("\"Name\"")},
         kRefused},
        {"a blank ordering party is refused",
         skCreditTransfer,
         true,
         [](TAFS_SEPA& w, TSEPA&) { w.Kontoinhaber = QStringLiteral(" "); },
         {QStringLiteral("Auftraggeber"), QStringLiteral("\"Name\"")},
         kRefused},
        {"a Greek name is written in Latin letters",
         skCreditTransfer,
         true,
         [](TAFS_SEPA&, TSEPA& e) { e.Name = QStringLiteral("Αθήνα Τεχνική"); },
         {QStringLiteral("<Nm>Athena Technike</Nm>")}},
        // Lengths after the conversion.
        {"the ordering party's name is cut to 70 in the payment information",
         skCreditTransfer,
         false,
         [n69](TAFS_SEPA& w, TSEPA&) { w.Kontoinhaber = n69 + QStringLiteral("ü"); },
         {QStringLiteral("<Dbtr>\r\n      <Nm>") + n69 + QStringLiteral("u</Nm>")}},
        {"an end-to-end id is cut to 35",
         skCreditTransfer,
         false,
         [x34](TAFS_SEPA&, TSEPA& e) { e.Referenz = x34 + QStringLiteral("ü"); },
         {QStringLiteral("<EndToEndId>") + x34 + QStringLiteral("u</EndToEndId>")}},
        {"a mandate id is cut to 35",
         skDirectDebitCore,
         true,
         [x34](TAFS_SEPA&, TSEPA& e) { e.Mandat = x34 + QStringLiteral("ü"); },
         {QStringLiteral("<MndtId>") + x34 + QStringLiteral("u</MndtId>")}},
        // Account data in capitals without blanks.
        {"a lower-case BIC is written in capitals",
         skCreditTransfer,
         false,
         [](TAFS_SEPA&, TSEPA& e) { e.BIC = QStringLiteral("bnpafrpp"); },
         {QStringLiteral("<BIC>BNPAFRPP</BIC>")}},
        {"an ordering BIC with an underscore loses it",
         skDirectDebitB2B,
         true,
         [](TAFS_SEPA& w, TSEPA&) { w.BIC = QStringLiteral("coba de_ff"); },
         {QStringLiteral("<BICFI>COBADEFF</BICFI>")}},
        {"an IBAN is written in capitals without blanks",
         skCreditTransfer,
         false,
         [](TAFS_SEPA& w, TSEPA&) { w.IBAN = QStringLiteral("de89 3704 0044 0532 0130 00"); },
         {QStringLiteral("<IBAN>DE89370400440532013000</IBAN>")}},
        {"the creditor id is written in capitals without blanks",
         skDirectDebitCOR1,
         false,
         [](TAFS_SEPA& w, TSEPA&) { w.GlaeubigerID = QStringLiteral("de98 zzz 0999 9999 999"); },
         {QStringLiteral("<Id>DE98ZZZ09999999999</Id>")}},
        // Mandates.
        {"an empty mandate id is refused",
         skDirectDebitCore,
         false,
         [](TAFS_SEPA&, TSEPA& e) { e.Mandat = QStringLiteral("_"); },
         {kSupplier, QStringLiteral("\"Mandatsreferenz\"")},
         kRefused},
        {"a missing date of signature is refused",
         skDirectDebitB2B,
         true,
         [](TAFS_SEPA&, TSEPA& e) { e.MandatDatum = 0; },
         {kSupplier, QStringLiteral("\"Datum der Mandatsunterschrift\"")},
         kRefused},
        {"a mandate id keeps only what the identifier pattern allows",
         skDirectDebitCOR1,
         false,
         [](TAFS_SEPA&, TSEPA& e) { e.Mandat = QStringLiteral("M_1 2"); },
         {QStringLiteral("<MndtId>M12</MndtId>")}},
        {"a mandate id keeps its blanks where the pattern allows them",
         skDirectDebitCore,
         true,
         [](TAFS_SEPA&, TSEPA& e) { e.Mandat = QStringLiteral("M_1 2"); },
         {QStringLiteral("<MndtId>M 1 2</MndtId>")}},
        // One payment-information block per sequence type and date.
        {"first and recurring debits are written in blocks of their own",
         skDirectDebitCore,
         false,
         [](TAFS_SEPA& w, TSEPA& e) {
             // The first debit is added before the recurring supplier, yet the expected order puts
             // the recurring block first. Block 1000-1 holds 100.00 and block 1000-2 holds 50.00;
             // block ids are the message id 1000 with a running number. The header states 2
             // transactions and 150.00.
             TSEPA first = e;
             first.lArt = QStringLiteral("FRST");
             first.Betrag = Currency::fromCents(5000);
             w.Add(first);
         },
         {QStringLiteral("<NbOfTxs>2</NbOfTxs>"), QStringLiteral("<CtrlSum>150.00</CtrlSum>"),
          QStringLiteral("<PmtInfId>1000-1</PmtInfId>"), QStringLiteral("<NbOfTxs>1</NbOfTxs>"),
          QStringLiteral("<CtrlSum>100.00</CtrlSum>"), QStringLiteral("<SeqTp>RCUR</SeqTp>"),
          QStringLiteral("<PmtInfId>1000-2</PmtInfId>"), QStringLiteral("<NbOfTxs>1</NbOfTxs>"),
          QStringLiteral("<CtrlSum>50.00</CtrlSum>"), QStringLiteral("<SeqTp>FRST</SeqTp>")}},
        {"transfers on two dates are written in blocks of their own",
         skCreditTransfer,
         true,
         [](TAFS_SEPA& w, TSEPA& e) {
             // SepaEntry's date of 2024-05-06 lands in block 1000-1, and this copy's 2024-05-07
             // lands in 1000-2.
             TSEPA later = e;
             later.Termin = Day(2024, 5, 7);
             w.Add(later);
         },
         {QStringLiteral("<PmtInfId>1000-1</PmtInfId>"), QStringLiteral("<Dt>2024-05-06</Dt>"),
          QStringLiteral("<PmtInfId>1000-2</PmtInfId>"), QStringLiteral("<Dt>2024-05-07</Dt>")}},
        // Message ids.
        {"an empty message id is refused",
         skCreditTransfer,
         false,
         [](TAFS_SEPA& w, TSEPA&) { w.MessageID = QStringLiteral("€"); },
         {kOrderingParty, QStringLiteral("\"Nachrichten-ID\"")},
         kRefused},
        {"a message id over 35 characters after the conversion is refused",
         skDirectDebitCore,
         false,
         [x34](TAFS_SEPA& w, TSEPA&) { w.MessageID = x34 + QStringLiteral("ü"); },
         {QStringLiteral("\"Nachrichten-ID\""), QStringLiteral("35")},
         kRefused},
        // Further values the schemas forbid.
        {"an amount of less than a cent is refused",
         skCreditTransfer,
         false,
         [](TAFS_SEPA&, TSEPA& e) { e.Betrag = Currency::fromRaw(49); },
         {kSupplier, QStringLiteral("Betrag 0,00")},
         kRefused},
        {"an amount rounding to a thousand million is refused",
         skDirectDebitCore,
         true,
         [](TAFS_SEPA&, TSEPA& e) { e.Betrag = Currency::fromRaw(9999999999950); },
         {kSupplier, QStringLiteral("Betrag 1.000.000.000,00")},
         kRefused},
        {"an unknown sequence type is refused",
         skDirectDebitCore,
         false,
         [](TAFS_SEPA&, TSEPA& e) { e.lArt = QStringLiteral("rcur"); },
         {kSupplier, QStringLiteral("\"Sequenztyp\"")},
         kRefused},
        {"an amendment indicator other than true or false is refused",
         skDirectDebitB2B,
         false,
         [](TAFS_SEPA&, TSEPA& e) { e.AmdmntInd.clear(); },
         {kSupplier, QStringLiteral("\"Mandatsaenderung\"")},
         kRefused},
        {"a missing date of execution is refused",
         skCreditTransfer,
         false,
         [](TAFS_SEPA&, TSEPA& e) { e.Termin = 0; },
         {kSupplier, QStringLiteral("\"Termin\"")},
         kRefused},
        {"a BIC of the wrong shape is refused",
         skCreditTransfer,
         true,
         [](TAFS_SEPA&, TSEPA& e) { e.BIC = QStringLiteral("INGDDEFFX"); },
         {kSupplier, QStringLiteral("\"BIC\"")},
         kRefused},
        {"an IBAN of the wrong shape is refused",
         skDirectDebitCore,
         false,
         [](TAFS_SEPA&, TSEPA& e) { e.IBAN = QStringLiteral("4450010517"); },
         {kSupplier, QStringLiteral("\"IBAN\"")},
         kRefused},
        {"a creditor id of the wrong shape is refused",
         skDirectDebitCOR1,
         false,
         [](TAFS_SEPA& w, TSEPA&) { w.GlaeubigerID = QStringLiteral("ZZZ09999999999"); },
         {kOrderingParty, QStringLiteral("\"Glaeubiger-ID\"")},
         kRefused},
    };
}

// Each fragment must appear, in this order.
void ExpectInOrder(const QString& document, const QStringList& fragments) {
    // Each search starts where the previous match ended, so a repeated fragment such as
    // <NbOfTxs>1</NbOfTxs> must occur once for each listing.
    qsizetype from = 0;
    for (const QString& fragment : fragments) {
        const qsizetype at = document.indexOf(fragment, from);
        // ASSERT_GE leaves only this helper at the first missing fragment, and the calling test
        // still goes on to ExpectValid.
        ASSERT_GE(at, 0) << "missing after position " << from << ": " << fragment.toStdString()
                         << "\n"
                         << document.toStdString();
        from = at + fragment.size();
    }
}

void ExpectValid(const QString& document, const RuleCase& c) {
    // The newer-version flag and "DE" match the writer call in the test, which always asks for the
    // newer version.
    const QString version = SepaSchemaFor(c.kind, true, QStringLiteral("DE"), c.iso2019)->Version;
    for (const std::string& schema : SchemasOfVersion(version)) {
        // An empty problem string means the schema accepts the document.
        EXPECT_EQ(SchemaProblems(document.toUtf8(), schema), "") << schema;
    }
}

TEST(SepaSchemaRules, everyRunIsWrittenValidOrRefusedNamingEntryAndField) {
    for (const RuleCase& c : RuleCases()) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh writer, so no entry of one case reaches the next.
        TAFS_SEPA writer(&SepaCreationTime);
        FillSepaHeader(writer);
        writer.ISO2019 = c.iso2019;
        TSEPA supplier = Supplier();
        // change runs before Add, so it can add entries ahead of the supplier as well as edit it.
        c.change(writer, supplier);
        writer.Add(supplier);
        try {
            const QString document = writer.CreateDocument(c.kind, true).value();
            // A document written for a refusal case fails here but is still checked for fragments
            // and schemas.
            EXPECT_FALSE(c.refused) << "written instead of refused";
            ExpectInOrder(document, c.expected);
            ExpectValid(document, c);
        } catch (const ESEPAError& error) {
            EXPECT_TRUE(c.refused) << "refused: " << error.what();
            // Each expected fragment may appear anywhere in the message and in any order.
            for (const QString& part : c.expected) {
                EXPECT_TRUE(QString::fromStdString(error.what()).contains(part))
                    << part.toStdString() << " not in: " << error.what();
            }
        }
    }
}

}  // namespace
}  // namespace kwm::test
