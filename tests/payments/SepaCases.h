/*
 * Lists the SEPA documents the tests write, with the writer settings for each and the schemas its
 * output must satisfy. SepaCaseDocument builds a case's document from the shared writer setup.
 * SchemasOfVersion maps a pain version back to a case's schemas, and PrintTo lets parameterized
 * tests show a case by its name.
 */
#pragma once

#include <QString>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "SepaFixtures.h"
#include "payments/SepaWriter.h"

namespace kwm::test {

// One document the tests produce: its golden file name, how it is produced, and
// the published schemas in the shared sepa-xsd folder it must satisfy (none for the
// old Austrian transfer, whose schema is not published any more).
struct SepaCase {
    std::string name;
    int kind = skCreditTransfer;
    bool newerVersion = false;
    bool austrian = false;
    bool iso2019 = false;
    bool withBics = true;
    std::vector<std::string> schemas;
};

inline const std::vector<SepaCase>& SepaCases() {
    // Each _nobic case writes a format again without BICs, and its kind can differ from its twin
    // with BICs: debit_at is COR1 and debit_at_nobic Core, under the same schema.
    static const std::vector<SepaCase> cases = {
        {"transfer_de", skCreditTransfer, false, false, false, true, {"pain.001.002.03.xsd"}},
        {"transfer_de_newer", skCreditTransfer, true, false, false, true, {"pain.001.003.03.xsd"}},
        {"transfer_at", skCreditTransfer, true, true, false, true, {}},
        {"debit_core", skDirectDebitCore, false, false, false, true, {"pain.008.002.02.xsd"}},
        {"debit_b2b", skDirectDebitB2B, false, false, false, true, {"pain.008.002.02.xsd"}},
        {"debit_cor1", skDirectDebitCOR1, false, false, false, true, {"pain.008.003.02.xsd"}},
        {"debit_core_newer", skDirectDebitCore, true, false, false, true, {"pain.008.003.02.xsd"}},
        {"debit_at", skDirectDebitCOR1, false, true, false, true, {"pain.008.001.02.xsd"}},
        {"transfer_2019",
         skCreditTransfer,
         false,
         false,
         true,
         true,
         {"pain.001.001.09.xsd", "pain.001.001.09_GBIC_5.xsd", "pain.001.001.09_GBIC_4.xsd"}},
        {"debit_2019",
         skDirectDebitCOR1,
         false,
         false,
         true,
         true,
         {"pain.008.001.08.xsd", "pain.008.001.08_GBIC_5.xsd", "pain.008.001.08_GBIC_4.xsd"}},
        {"transfer_de_newer_nobic",
         skCreditTransfer,
         true,
         false,
         false,
         false,
         {"pain.001.003.03.xsd"}},
        {"debit_cor1_nobic",
         skDirectDebitCOR1,
         false,
         false,
         false,
         false,
         {"pain.008.003.02.xsd"}},
        {"debit_at_nobic", skDirectDebitCore, false, true, false, false, {"pain.008.001.02.xsd"}},
        {"transfer_2019_nobic",
         skCreditTransfer,
         false,
         false,
         true,
         false,
         {"pain.001.001.09.xsd", "pain.001.001.09_GBIC_5.xsd", "pain.001.001.09_GBIC_4.xsd"}},
        {"debit_2019_nobic",
         skDirectDebitB2B,
         false,
         false,
         true,
         false,
         {"pain.008.001.08.xsd", "pain.008.001.08_GBIC_5.xsd", "pain.008.001.08_GBIC_4.xsd"}},
    };
    return cases;
}

// The schemas every document of `version` must satisfy: those of the case above
// written in that version.
inline std::vector<std::string> SchemasOfVersion(const QString& version) {
    // The first case whose schema has that version decides, so cases written in one version need
    // the same schema list.
    for (const SepaCase& c : SepaCases()) {
        const auto schema =
            SepaSchemaFor(c.kind, c.newerVersion, c.austrian ? "AT" : "DE", c.iso2019);
        if (schema->Version == version) return c.schemas;
    }
    // Throwing instead of returning an empty list keeps a version with no known schemas from
    // passing a check that would have nothing to validate against.
    throw std::logic_error("no case is written in pain." + version.toStdString());
}

inline void PrintTo(const SepaCase& c, std::ostream* os) { *os << c.name; }

// The document of a case, from the fixture's writer.
inline QString SepaCaseDocument(const SepaCase& c) {
    TAFS_SEPA writer(&SepaCreationTime);
    FillSepaWriter(writer, c.withBics);
    // After the shared fill, Austrian cases replace the country and IBAN, and replace the BIC only
    // when the case has BICs.
    if (c.austrian) {
        writer.Default_Land = QStringLiteral("AT");
        writer.IBAN = QStringLiteral("AT61 1904 3002 3457 3201");
        if (c.withBics) writer.BIC = QStringLiteral("BKAUATWWXXX");
    }
    writer.ISO2019 = c.iso2019;
    // A document the writer does not create comes back as an empty string rather than an
    // exception.
    return writer.CreateDocument(c.kind, c.newerVersion).value_or(QString());
}

}  // namespace kwm::test
