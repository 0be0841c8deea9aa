/*
 * Collects the transactions of one run and turns them into a pain document. Add keeps a copy of
 * each entry and a control sum of cent-rounded amounts. CreateDocument picks the schema, refuses
 * runs it cannot write, then writes them with the clock's time.
 */
#include "payments/SepaWriter.h"

#include "journal/CurrencyRounding.h"
#include "payments/Iban.h"
#include "payments/SepaChecks.h"
#include "payments/SepaDocument.h"

namespace kwm {

TAFS_SEPA::TAFS_SEPA(Clock clock) : clock_(std::move(clock)) {}

void TAFS_SEPA::Clear() {
    entries_.clear();
    controlSum_ = {};
}

void TAFS_SEPA::Add(const TSEPA& entry) {
    entries_.push_back(entry);
    controlSum_ += RoundCurrency(entry.Betrag);
}

bool TAFS_SEPA::IBANCheck(const QString& iban) { return CheckIBAN(iban); }

std::optional<QString> TAFS_SEPA::CreateDocument(int kind, bool newerVersion) const {
    const std::optional<TSepaSchema> schema =
        SepaSchemaFor(kind, newerVersion, Default_Land, ISO2019);
    if (!schema) {
        return std::nullopt;
    }
    if (entries_.empty()) {
        return QString();
    }
    // Runs before writing, so a refused run never calls the clock.
    RefuseUnwritableRun(*this, *schema, kind == skCreditTransfer);
    return WriteSepaDocument(*this, *schema, kind, clock_());
}

}  // namespace kwm
