#pragma once

#include <QString>
#include <optional>

namespace kwm {

// The kinds of SEPA documents the writer produces.
enum TSepaKind : int {
    skCreditTransfer = 0,
    skDirectDebitCore = 10,
    skDirectDebitB2B = 11,
    skDirectDebitCOR1 = 12,
};

// The most characters every schema takes in a name, a purpose and an id (message,
// payment information, end to end, mandate).
constexpr qsizetype kSepaNameLength = 70;
constexpr qsizetype kSepaPurposeLength = 140;
constexpr qsizetype kSepaIdLength = 35;

// The schema version a document is written in and what follows from it.
struct TSepaSchema {
    QString Version;           // "001.002.03", "008.003.02", the Austrian "001:001:02" ...
    bool Austrian = false;     // the old Austrian transfer namespace
    bool Iso2019 = false;      // pain.001.001.09 / pain.008.001.08: BICFI, ReqdExctnDt/Dt
    bool AllowsNoBic = false;  // a missing BIC has a valid form (Othr NOTPROVIDED or no agent)
    bool BlankFreeMandateId = false;  // the mandate id may hold no blank (DK 2010 and 2013)
    QString LocalInstrument;          // debits only: "CORE", "B2B" or "COR1"
};

// The version for a kind: the newer-version flag selects the DK versions of 2013,
// an Austrian ordering account ("AT", exact) the Austrian ones, winning over the
// flag; `iso2019` selects the ISO 2019 versions, winning over both. Nothing for an
// unknown kind.
std::optional<TSepaSchema> SepaSchemaFor(int kind, bool newerVersion, const QString& defaultLand,
                                         bool iso2019);

}  // namespace kwm
