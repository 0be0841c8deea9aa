/*
 * Prints payments as a payment list and remittance advice: Run sorts a copy of the entries by
 * supplier, reports those without an invoice, and groups the rest by supplier, payment-way kind
 * and IBAN. Each group becomes a section whose head carries the sum of its payments, and each
 * entry becomes one record. GetValue answers the record's placeholders, with 1900 a remittance
 * text picked from kKindTexts by textIndex.
 */
#include "print/PaymentListPrint.h"

#include <algorithm>

#include "core/Translate.h"
#include "journal/ERgZbReferenz.h"
#include "print/PrintHelperERgJournal.h"

namespace kwm {

namespace {

// Indexed by textIndex; after the amount and currency, text 3 takes the holder, IBAN, BIC and
// institute, and texts 4 and 5 take the last three.
constexpr const char* kKindTexts[] = {
    QT_TR_NOOP("Der Betrag von %n %s konnte keinem Zahlungsweg zugeordnet werden."),
    QT_TR_NOOP("Der Betrag von %n %s wurde in Bar erstattet."),
    QT_TR_NOOP("Der Betrag von %n %s wurde in Scheckform erstattet."),
    QT_TR_NOOP("Der Betrag von %n %s wird dem Konto \"%s\" IBAN %s - BIC %s (%s) gutgeschrieben."),
    QT_TR_NOOP("Der Betrag von %n %s wird dem Konto IBAN %s - BIC %s (%s) gutgeschrieben."),
    QT_TR_NOOP("Der Betrag von %n %s wird vom Konto IBAN %s - BIC %s (%s) per Lastschrift "
               "eingezogen."),
    QT_TR_NOOP("Der Betrag von %n %s ist per Vorkasse zu entrichten."),
    QT_TR_NOOP("Der Betrag von %n %s ist per Nachnahme zu entrichten."),
    QT_TR_NOOP("Der Betrag von %n %s ist per Kreditkarte zu entrichten."),
    QT_TR_NOOP("Der Betrag von %n %s ist per PayPal zu entrichten."),
    QT_TR_NOOP("Der Betrag von %n %s ist per Onlinezahlung zu entrichten.")};

// The text of a kind: 1 and 2 paid, 3 and 4 transfers (with or without the
// holder), 5 direct debit, 6 to 10 to be paid, anything else unassigned.
int textIndex(int kind, bool holderKnown) {
    switch (kind) {
        case 1:
        case 2:
            return kind;
        case 3:
        case 4:
            // Both transfer kinds choose by holder alone: with a holder text 3, else text 4.
            return holderKnown ? 3 : 4;
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            return kind;
        default:
            return 0;
    }
}

}  // namespace

QString TPaymentListPrint::RemittanceText(const TERgZbReferenz& entry) {
    const TERechnungsjournalItem* invoice = entry.rechnung.get();
    const TPaymentWay way = invoice ? invoice->zahlungsweg : TPaymentWay();
    const bool holderKnown = !way.comment.trimmed().isEmpty();
    const int index = textIndex(way.kind, holderKnown);
    QStringList args = {FormatAmount(entry.zahlung.fvbetrag), entry.waehrk};
    // The arguments follow the chosen text's placeholders, e.g. kind 4 with holder "X": amount,
    // currency, "X", IBAN, BIC, institute for text 3's six.
    if (index == 3) args << way.comment;
    if (index >= 3 && index <= 5) args << way.iban << way.bic << way.institute;
    return FormatText(Tr(kKindTexts[index]), args);
}

bool TPaymentListPrint::GetValue(TPrintRequest& request, const TERgZbReferenz& entry) {
    if (request.id == 1900) {
        request.value.SetText(RemittanceText(entry));
        return true;
    }
    if (request.id >= 1400 && request.id <= 1445) {
        // The booking values are read from a list, so the entry's payment is placed in a
        // one-element list as its only row.
        TZahlungsBuchungObjectList prepared;
        prepared.Add(std::make_unique<TZahlungsBuchung>(entry.zahlung));
        return TPrintHelperERgJournal::GetBookingValue(request, prepared);
    }
    return entry.rechnung && TPrintHelperERgJournal::GetValue(request, *entry.rechnung);
}

void TPaymentListPrint::SortForPrint(std::vector<const TERgZbReferenz*>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const TERgZbReferenz* a, const TERgZbReferenz* b) {
                         // Entries without an invoice take an empty key and so sort before all
                         // others.
                         const QString keyA = a->rechnung ? a->rechnung->lieferer.Key : QString();
                         const QString keyB = b->rechnung ? b->rechnung->lieferer.Key : QString();
                         if (keyA != keyB) return keyA < keyB;
                         // Then by rnr; ties keep their order, since the sort is stable.
                         return a->rnr < b->rnr;
                     });
}

std::vector<TPaymentListPrint::TSupplierSumm> TPaymentListPrint::BuildGroups(
    const std::vector<const TERgZbReferenz*>& entries) {
    std::vector<TSupplierSumm> groups;
    for (const TERgZbReferenz* entry : entries) {
        // Entries without an invoice are left out here, after Run has reported them.
        if (!entry->rechnung) continue;
        const TERechnungsjournalItem& invoice = *entry->rechnung;
        // Linear search; one supplier's entries with different kinds or IBANs form separate
        // groups, e.g. two IBANs give two sections.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const TSupplierSumm& g) {
            return g.key == invoice.lieferer.Key && g.kind == invoice.zahlungsweg.kind &&
                   g.iban == invoice.zahlungsweg.iban;
        });
        if (group == groups.end())
            group = groups.insert(
                groups.end(),
                {invoice.lieferer.Key, invoice.zahlungsweg.iban, invoice.zahlungsweg.kind, {}});
        group->entries.push_back(entry);
    }
    return groups;
}

TListPrintResult TPaymentListPrint::Run(std::vector<const TERgZbReferenz*> entries) {
    return guarded([&] {
        const QString title = Tr("Zahlungsliste");
        if (!begin(title, QStringLiteral("0607-07"),
                   {QStringLiteral("$1069000"), QStringLiteral("$1069001"),
                    QStringLiteral("$1069002")}))
            return;
        SortForPrint(entries);
        for (const TERgZbReferenz* entry : entries) {
            if (entry->rechnung) continue;
            // Reported to the user and, with an internal tag, to the log only; the print carries
            // on without these entries.
            Protocol(plError,
                     Tr("Schwerwiegender Fehler.") + QLatin1Char('\n') +
                         FormatText(Tr("Referenz zur Rechnung \"%s\" fehlt."), {entry->rnr}));
            ProtocolLogOnly(
                plError,
                QStringLiteral("TKWM00607Form3.AddSupplierSum - _Ref.EingangsRechnung = nil"));
        }
        const std::vector<TSupplierSumm> groups = BuildGroups(entries);
        int done = 0;
        for (const TSupplierSumm& group : groups) {
            Currency sum;
            // Sums the group's payment amounts; the currency comes from the group's first entry,
            // which every group has since it is created with one.
            for (const TERgZbReferenz* entry : group.entries) sum += entry->zahlung.fvbetrag;
            const QString currency = group.entries.front()->waehrk;
            // Captured by value, so each section's head shows its own group's sum.
            sectionVariables_ = [sum, currency](TPrintVariables& v) {
                v.Set(QStringLiteral("$1062000$"), FormatAmountWithCurrency(sum, currency));
            };
            startSection(group.key);
            bool first = true;
            for (const TERgZbReferenz* entry : group.entries) {
                outputRecord(
                    first, [&](TPrintRequest& r) { return GetValue(r, *entry); },
                    [&](const QString& question) {
                        // Each entry is a single payment, so the payment question gives one row;
                        // the invoice answers the rest.
                        return question == QLatin1String("PaymentCount")
                                   ? 1
                                   : invoiceRowCount(*entry->rechnung, question);
                    });
                first = false;
                // The total counts every entry, including those left out without an invoice.
                progress(++done, static_cast<int>(entries.size()));
            }
        }
        finish();
    });
}

}  // namespace kwm
