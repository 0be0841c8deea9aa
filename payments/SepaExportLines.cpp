/*
 * Turns a list of prepared invoice payments into export lines, one per payment or, if the user
 * agrees, one per supplier. BuildSepaExportLines makes three passes. The first finds each nonzero
 * payment's supplier address and bank way and tallies the amounts, stopping with an error and the
 * failing index at the first payment without one. The second refuses any tally that is not above
 * zero, and the third builds the lines, adding up amounts and extending the purpose. askCombine is
 * called at most once, for the first supplier met twice, and its answer decides both which tallies
 * are checked and whether lines are merged.
 */
#include "payments/SepaExportLines.h"

#include <QHash>
#include <optional>
#include <vector>

#include "address/AddressPool.h"
#include "address/CustomerAddress.h"
#include "core/Translate.h"
#include "journal/ERgZbReferenz.h"
#include "payments/Iban.h"

namespace kwm {

namespace {

QString withoutBlanks(QString text) { return text.remove(QLatin1Char(' ')); }

// The supplier's address and its payment way for one prepared payment.
struct Payee {
    const TCustomerAddress* address;
    const TPaymentWay* way;
};

QString notGenerated(const QString& reason, const TERgZbReferenz& payment) {
    return reason + QLatin1Char('\n') + Tr("Rechnungs-Nr.") + QLatin1Char(' ') + payment.rnr +
           QLatin1Char('\n') + Tr("Ueberweisung wird nicht generiert.");
}

// The payee of a payment, or the message why there is none.
std::optional<Payee> findPayee(const TERgZbReferenz& payment, TCustomerAddressPool& addresses,
                               QString& error) {
    // A payment without an invoice is looked up under an empty key.
    const QString key = payment.rechnung ? payment.rechnung->lieferer.Key : QString();
    const TCustomerAddress* address = addresses.Get(key, false);
    if (!address) {
        error = notGenerated(FormatText(Tr("Adresse \"%s\" nicht gefunden."), {key}), payment);
        return std::nullopt;
    }
    // Takes the first payment way of kind 3 or 4.
    const TPaymentWay* way = address->zahlungswege.FirstOfKinds({3, 4});
    if (!way) {
        error = notGenerated(
            FormatText(Tr("Keine Bankverbindung zur Adresse \"%s\" hinterlegt."), {key}), payment);
        return std::nullopt;
    }
    // This message is not wrapped with the invoice number, unlike the two above.
    if (!CheckIBAN(way->iban)) {
        error = Tr("IBAN-Nummer ist nicht gueltig.") + QLatin1Char(' ') + way->iban;
        return std::nullopt;
    }
    return Payee{address, way};
}

void appendInvoice(TSEPAExportItem& line, const TCustomerAddress& address,
                   const TERgZbReferenz& payment) {
    // Only the first invoice on a line starts the purpose: "Kndnr <ownid> Rg " when the address
    // has an ownid, and "Rg " when it does not. Later invoices on a combined line only append
    // their external number.
    if (line.purpose.isEmpty()) {
        if (!address.ownid.isEmpty()) line.purpose = QStringLiteral("Kndnr ") + address.ownid;
        line.purpose = (line.purpose + QStringLiteral(" Rg ")).trimmed() + QLatin1Char(' ');
    }
    if (!payment.fremdbelegnr.isEmpty())
        line.purpose = (line.purpose + QLatin1Char(' ') + payment.fremdbelegnr).trimmed();
}

}  // namespace

SepaExportLines BuildSepaExportLines(const TERgZbReferenzObjectList& payments,
                                     TCustomerAddressPool& addresses,
                                     const std::function<bool()>& askCombine) {
    SepaExportLines result;
    std::vector<std::optional<Payee>> payees(payments.Count());
    std::optional<bool> combine;
    QHash<QString, Currency> perSupplier;
    std::vector<std::pair<QString, Currency>> tallies;
    for (int i = 0; i < payments.Count(); ++i) {
        const TERgZbReferenz& payment = payments[i];
        // Zero-amount payments get no payee and no line.
        if (payment.zahlung.fvbetrag.isZero()) continue;
        payees[i] = findPayee(payment, addresses, result.error);
        if (!payees[i]) {
            // failedEntry is the index into `payments` of the payment that stopped the export.
            result.failedEntry = i;
            return result;
        }
        const QString key = payees[i]->address->id;
        // Asked only once; if no supplier repeats, combine stays unset and counts as no.
        if (perSupplier.contains(key) && !combine) combine = askCombine();
        perSupplier[key] += payment.zahlung.fvbetrag;
        tallies.emplace_back(key, payment.zahlung.fvbetrag);
    }
    // When combining, the supplier totals are checked instead of single payments: a credit of -50
    // and an invoice of 80 for one supplier total 30 and pass, while without combining the -50 is
    // refused.
    if (combine.value_or(false)) {
        tallies.clear();
        for (auto it = perSupplier.cbegin(); it != perSupplier.cend(); ++it)
            tallies.emplace_back(it.key(), it.value());
    }
    for (const auto& [key, amount] : tallies) {
        // A tally of zero or below stops the build and reports the supplier's key and display
        // text.
        if (amount > Currency()) continue;
        const TCustomerAddress* address = addresses.Get(key, false);
        result.error = Tr("Der Ueberweisungsbetrag ist <= 0.") + QLatin1Char('\n') +
                       Tr("Entfernen Sie entsprechende Gutschriften aus der Zahlungsliste.") +
                       QLatin1Char('\n') + key + QLatin1Char(' ') +
                       (address ? address->displaytxt : QString());
        return result;
    }
    for (int i = 0; i < payments.Count(); ++i) {
        if (!payees[i]) continue;
        const Payee& payee = *payees[i];
        TSEPAExportItem* line = nullptr;
        if (combine.value_or(false))
            for (auto& existing : result.lines)
                if (existing->key.compare(payee.address->id, Qt::CaseInsensitive) == 0)
                    line = existing.get();
        if (!line) {
            line = &result.lines.Add(std::make_unique<TSEPAExportItem>());
            line->key = payee.address->id;
            // The account holder is taken from the payment way's comment, and blanks are removed
            // from the BIC and IBAN.
            line->accountHolder = payee.way->comment;
            line->bic = withoutBlanks(payee.way->bic);
            line->iban = withoutBlanks(payee.way->iban);
        }
        // A combined line collects the amounts of all its supplier's payments.
        line->amount += payments[i].zahlung.fvbetrag;
        appendInvoice(*line, *payee.address, payments[i]);
    }
    return result;
}

}  // namespace kwm
