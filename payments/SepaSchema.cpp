#include "payments/SepaSchema.h"

namespace kwm {

namespace {

QString LocalInstrumentFor(int kind, bool iso2019) {
    switch (kind) {
        case skDirectDebitCore:
            return QStringLiteral("CORE");
        case skDirectDebitB2B:
            return QStringLiteral("B2B");
        // COR1 was merged into CORE in 2017; the 2019 versions no longer know it.
        case skDirectDebitCOR1:
            return iso2019 ? QStringLiteral("CORE") : QStringLiteral("COR1");
        default:
            return {};
    }
}

QString VersionFor(int kind, bool newerVersion, bool austrian, bool iso2019) {
    const bool transfer = kind == skCreditTransfer;
    if (iso2019) {
        return transfer ? QStringLiteral("001.001.09") : QStringLiteral("008.001.08");
    }
    if (austrian) {
        return transfer ? QStringLiteral("001:001:02") : QStringLiteral("008.001.02");
    }
    if (transfer) {
        return newerVersion ? QStringLiteral("001.003.03") : QStringLiteral("001.002.03");
    }
    return newerVersion || kind == skDirectDebitCOR1 ? QStringLiteral("008.003.02")
                                                     : QStringLiteral("008.002.02");
}

// The versions of 2010 and the old Austrian transfer demand a BIC for every agent.
bool AllowsNoBic(const QString& version) {
    return version != QLatin1String("001.002.03") && version != QLatin1String("008.002.02") &&
           version != QLatin1String("001:001:02");
}

// The DK debit versions of 2010 and 2013 take A-Z, a-z, 0-9 and + ? / - : ( ) . , '
// in a mandate id, but no blank.
bool BlankFreeMandateId(const QString& version) {
    return version == QLatin1String("008.002.02") || version == QLatin1String("008.003.02");
}

}  // namespace

std::optional<TSepaSchema> SepaSchemaFor(int kind, bool newerVersion, const QString& defaultLand,
                                         bool iso2019) {
    if (kind != skCreditTransfer && kind != skDirectDebitCore && kind != skDirectDebitB2B &&
        kind != skDirectDebitCOR1) {
        return std::nullopt;
    }
    const bool austrian = defaultLand == QLatin1String("AT");
    TSepaSchema schema;
    schema.Version = VersionFor(kind, newerVersion, austrian, iso2019);
    schema.Austrian = austrian && !iso2019 && kind == skCreditTransfer;
    schema.Iso2019 = iso2019;
    schema.AllowsNoBic = AllowsNoBic(schema.Version);
    schema.BlankFreeMandateId = BlankFreeMandateId(schema.Version);
    schema.LocalInstrument = LocalInstrumentFor(kind, iso2019);
    return schema;
}

}  // namespace kwm
