/*
 * Generates the demo invoice journal from pseudo-random sources with constant seeds. plans() draws
 * 200 age/supplier pairs and sorts them oldest first; InvoiceMaker turns each one into a complete
 * invoice with numbers, amounts, VAT rows, payment terms and payments; CreateDemoInvoices saves
 * them and sometimes adds split rows. Two generators are used: one in CreateDemoInvoices for plans
 * and splits, and one inside InvoiceMaker for invoice details. Sorting oldest first makes the
 * yearly running numbers and the per-supplier document numbers rise with the invoice date. Nothing
 * is written when the journal already holds records.
 */
#include "apps/kwm-demo-setup/DemoInvoices.h"

#include <algorithm>
#include <map>

#include "apps/kwm-demo-setup/DemoJournalConfig.h"
#include "apps/kwm-demo-setup/DemoRandom.h"
#include "journal/CurrencyRounding.h"
#include "journal/JournalDB.h"

namespace kwm::demo {

namespace {

// With chance 40 a plan draws its age from 0..kRecentDays, otherwise from 0..kOldestDaysAgo, so
// some of the wider draws are young as well.
constexpr int kInvoiceCount = 200;
constexpr int kOldestDaysAgo = 270;
constexpr int kRecentDays = 45;  // two in five invoices are this young
const QString kUser = QStringLiteral("DEMO");

// Chooses which payments an invoice gets and which DemoStates entry becomes its status.
enum class Settlement { Open, PartlyPaid, Paid };

// Whole euros between the trade's bounds plus random cents; for example Reduced with draws 312 and
// 45 gives 31245 cents, i.e. 312.45. Goods, and any trade not listed, falls through to 40..4800.
Currency netAmount(SupplierTrade trade, DemoRandom& random) {
    const auto [low, high] = [trade]() -> std::pair<int, int> {
        switch (trade) {
            case SupplierTrade::Reduced:
                return {25, 900};
            case SupplierTrade::Mixed:
                return {80, 2500};
            case SupplierTrade::Services:
                return {150, 6000};
            case SupplierTrade::Insurance:
                return {300, 2400};
            case SupplierTrade::Goods:
                break;
        }
        return {40, 4800};
    }();
    return Currency::fromCents(random.between(low, high) * 100LL + random.between(0, 99));
}

void addVatRows(TERechnungsjournalItem& invoice, SupplierTrade trade, Currency net,
                DemoRandom& random) {
    const auto add = [&invoice](double rate, Currency taxable) {
        invoice.mwstbetraege.AddAmount(rate, taxable, PercentOf(taxable, rate));
    };
    switch (trade) {
        case SupplierTrade::Insurance:
            return;  // premiums carry no VAT
        case SupplierTrade::Reduced:
            add(7, net);
            return;
        case SupplierTrade::Mixed: {
            const Currency reduced =
                RoundCurrency(Currency::fromDouble(net.toDouble() * random.between(30, 70) / 100));
            add(19, net - reduced);
            add(7, reduced);
            return;
        }
        case SupplierTrade::Goods:
        case SupplierTrade::Services:
            add(19, net);
            return;
    }
}

// One roll of 1..100 is split into paid, partly paid and open bands by age: over 60 days 80/8/12,
// over 20 days 45/15/40, younger 10/10/80. For example daysAgo 30 with roll 52 gives PartlyPaid,
// because 52 > 45 and 52 <= 60.
Settlement settlementFor(int daysAgo, DemoRandom& random) {
    const int roll = random.between(1, 100);
    const auto pick = [roll](int paid, int partly) {
        if (roll <= paid) return Settlement::Paid;
        return roll <= paid + partly ? Settlement::PartlyPaid : Settlement::Open;
    };
    if (daysAgo > 60) return pick(80, 8);
    if (daysAgo > 20) return pick(45, 15);
    return pick(10, 10);
}

// Booking date and value date are the same. Amount and discount are stored separately, so together
// they settle the sum that was open.
std::unique_ptr<TZahlungsBuchung> payment(Currency amount, Currency discount, TDateTime date) {
    auto booking = std::make_unique<TZahlungsBuchung>();
    booking->fvbetrag = amount;
    booking->skonto = discount;
    booking->buchdatum = booking->bvdatum = date;
    booking->user = kUser;
    booking->descr = QStringLiteral("Überweisung");
    return booking;
}

// Pays what is still open: inside the first discount step when the supplier
// grants one, nothing was paid before and the invoice was paid early;
// otherwise about the net due date.
void payInFull(TERechnungsjournalItem& invoice, TDateTime today, DemoRandom& random) {
    const Currency open = invoice.OpenAmount();
    // The first term with a positive percent, in stored order, counts as the discount step.
    const auto discount =
        std::find_if(invoice.zahlungsbedingungen.begin(), invoice.zahlungsbedingungen.end(),
                     [](const auto& term) { return term->percent > 0; });
    // The discount is used only when no payment exists yet, and then in 65 of 100 cases. The
    // payment is dated up to 3 days before the step's deadline but never after today. If
    // ApplyDiscount turned 119.00 into 116.62, the booking would record 116.62 paid and 2.38
    // discount.
    if (discount != invoice.zahlungsbedingungen.end() && invoice.zahlungen.IsEmpty() &&
        random.chance(65)) {
        const TPaymentTerm& step = **discount;
        const TDateTime paid = std::min(today, step.DueDate(invoice.vdatum) - random.between(0, 3));
        const Currency payable = ApplyDiscount(step.percent, open);
        invoice.zahlungen.Add(payment(payable, open - payable, paid));
        return;
    }
    // Otherwise the whole open sum is paid up to 6 days before the net due date, capped at today
    // and raised to the invoice date, so no payment predates the invoice.
    const TDateTime paid = std::min(today, invoice.rfaellig - random.between(0, 6));
    invoice.zahlungen.Add(payment(open, {}, std::max(paid, invoice.vdatum)));
}

// Pays 20..70 percent of gross, cut to whole euros and at least 10.00, dated 3..20 days after the
// invoice but not after today. For example gross 238.50 with share 0.35 gives 83.475, cut to 83,
// so 83.00.
void payInPart(TERechnungsjournalItem& invoice, TDateTime today, DemoRandom& random) {
    const double share = random.between(20, 70) / 100.0;
    const Currency part =
        Currency::fromCents(static_cast<std::int64_t>(invoice.rgbrutto.toDouble() * share) * 100);
    const TDateTime paid = std::min(today, invoice.vdatum + random.between(3, 20));
    invoice.zahlungen.Add(payment(std::max(part, Currency::fromCents(1000)), {}, paid));
}

// number = 1000*(index+1) + 17*count + 3, so index 1 with count 2 gives 2037. A prefix ending in
// '-' also gets the invoice year, as in "RE-<year>-2037"; any other prefix gets 100000 added, as
// in "R102037".
QString documentNumber(const DemoSupplier& supplier, int supplierIndex, int count, TDateTime date) {
    const int number = 1000 * (supplierIndex + 1) + 17 * count + 3;
    if (supplier.documentPrefix.endsWith(QLatin1Char('-')))
        return supplier.documentPrefix + QString::number(DateFromDayNumber(date).year()) +
               QLatin1Char('-') + QString::number(number);
    return supplier.documentPrefix + QString::number(100000 + number);
}

struct InvoicePlan {
    int daysAgo;
    int supplier;
};

// Age and supplier index are drawn per plan. stable_sort puts the oldest first, and equal ages
// keep the order in which they were drawn.
std::vector<InvoicePlan> plans(DemoRandom& random, int supplierCount) {
    std::vector<InvoicePlan> result;
    for (int i = 0; i < kInvoiceCount; ++i)
        result.push_back({random.between(0, random.chance(40) ? kRecentDays : kOldestDaysAgo),
                          random.between(0, supplierCount - 1)});
    std::stable_sort(result.begin(), result.end(), [](const InvoicePlan& a, const InvoicePlan& b) {
        return a.daysAgo > b.daysAgo;
    });
    return result;
}

// Keeps the state that must carry over from one invoice to the next: per-supplier counts, per-year
// serials and its own generator. Plans must arrive oldest first for the numbers to rise with the
// date.
class InvoiceMaker {
public:
    InvoiceMaker(const std::vector<DemoSupplier>& suppliers, TDateTime today)
        : suppliers_(suppliers), today_(today), counts_(suppliers.size()) {}

    std::unique_ptr<TERechnungsjournalItem> make(const InvoicePlan& plan) {
        const DemoSupplier& supplier = suppliers_.at(static_cast<std::size_t>(plan.supplier));
        const TCustomerAddress& address = *supplier.address;
        auto invoice = std::make_unique<TERechnungsjournalItem>();
        invoice->rdatum = invoice->vdatum = today_ - plan.daysAgo;
        const int year = DateFromDayNumber(invoice->rdatum).year();
        // The invoice year selects the serial counter, which is padded to five digits, so the
        // third invoice of year Y becomes "ER-Y-00003".
        invoice->rnr = kInvoicePrefix + QString::number(year) +
                       QStringLiteral("-%1").arg(++serials_[year], 5, 10, QLatin1Char('0'));
        // The capture date is 0..4 days after the invoice date but not after today. The creation
        // time adds 8..16 hours as a fraction of a day; 24.0 avoids integer division, so 12 gives
        // 0.5.
        invoice->rerfasst = std::min(today_, invoice->rdatum + random_.between(0, 4));
        invoice->angelegt = invoice->geaendert = invoice->rerfasst + random_.between(8, 16) / 24.0;
        invoice->angelegtvon = invoice->geaendertvon = kUser;
        invoice->lieferer = {address.id, address.displaytxt};
        invoice->fremdbelegnr =
            documentNumber(supplier, plan.supplier, counts_[plan.supplier]++, invoice->rdatum);
        invoice->at = supplier.article;
        // Six in a hundred invoices take index 2 of DemoDocumentTypes, the rest take index 0.
        invoice->belegart = DemoDocumentTypes().at(random_.chance(6) ? 2 : 0);
        // supplier.booking indexes DemoCostTypes and DemoCounterAccounts alike, so the two lists
        // are parallel. Only the text before the first space is stored, e.g. "4400".
        invoice->kostenart = DemoCostTypes().at(supplier.booking);
        invoice->gkonto =
            DemoCounterAccounts().at(supplier.booking).section(QLatin1Char(' '), 0, 0);
        invoice->konto = address.kreditornr;
        invoice->waehrk = QStringLiteral("EUR");
        if (random_.chance(10)) invoice->kz = {DemoMarks().at(random_.between(0, 3))};
        // The payment terms are copied before rfaellig because the net due date is computed from
        // them.
        if (!address.zahlungswege.IsEmpty()) invoice->zahlungsweg = address.zahlungswege[0];
        address.zahlungsbedingungen.CopyTo(invoice->zahlungsbedingungen);
        invoice->rfaellig = invoice->zahlungsbedingungen.NetDueDate(invoice->vdatum);
        invoice->rgnetto = netAmount(supplier.trade, random_);
        addVatRows(*invoice, supplier.trade, invoice->rgnetto, random_);
        // Gross needs the VAT rows added above, and settle() must come after it because partial
        // payments are taken from gross.
        invoice->rgbrutto = invoice->rgnetto + invoice->mwstbetraege.SumVAT();
        settle(*invoice, settlementFor(plan.daysAgo, random_));
        return invoice;
    }

private:
    // A partial payment comes first and the full payment pays what is still open; UpdateOpenAmount
    // runs after all bookings. The change time moves to the latest booking date plus 0.4 day.
    // Status indexes follow DemoStates: 2 for paid, 1 for partly paid, and for open invoices 0 in
    // 70 of 100 cases, otherwise 3..5.
    void settle(TERechnungsjournalItem& invoice, Settlement settlement) {
        const QStringList& states = DemoStates();
        if (settlement == Settlement::PartlyPaid) payInPart(invoice, today_, random_);
        if (settlement == Settlement::Paid) {
            if (random_.chance(15)) payInPart(invoice, today_, random_);
            payInFull(invoice, today_, random_);
        }
        invoice.UpdateOpenAmount();
        for (const auto& booking : invoice.zahlungen)
            invoice.geaendert = std::max(invoice.geaendert, booking->buchdatum + 0.4);
        switch (settlement) {
            case Settlement::Paid:
                invoice.rgstatus = states.at(2);
                break;
            case Settlement::PartlyPaid:
                invoice.rgstatus = states.at(1);
                break;
            case Settlement::Open:
                invoice.rgstatus = states.at(random_.chance(70) ? 0 : random_.between(3, 5));
                break;
        }
    }

    const std::vector<DemoSupplier>& suppliers_;
    TDateTime today_;
    std::vector<int> counts_;     // invoices per supplier so far
    std::map<int, int> serials_;  // invoices per year so far
    // Seeded apart from the generator in CreateDemoInvoices, so split draws made there never shift
    // invoice details.
    DemoRandom random_{20240607};
};

// Spreads a part of the invoice over two or three jobs.
void addSplits(TERechnungsjournalDB& db, const TERechnungsjournalItem& invoice,
               DemoRandom& random) {
    // Every row but the last takes half of what is left and the last takes the rest, so the rows
    // sum exactly to net: 100.00 in three rows gives 50.00, 25.00, 25.00.
    const int rows = random.between(2, 3);
    Currency rest = invoice.rgnetto;
    for (int row = 0; row < rows; ++row) {
        TSplitbuchung split;
        split.rgnr = invoice.rnr;
        split.projektref = QStringLiteral("P-%1").arg(random.between(100, 140));
        split.beschreibung = invoice.at + QStringLiteral(" Anteil %1").arg(row + 1);
        split.menge = 1;
        split.me = QStringLiteral("Stk");
        split.ep =
            row + 1 == rows ? rest : RoundCurrency(Currency::fromDouble(rest.toDouble() / 2));
        rest -= split.ep;
        db.AddSplit(split);
    }
}

}  // namespace

QStringList CreateDemoInvoices(const QString& journalDir,
                               const std::vector<DemoSupplier>& suppliers, TDateTime today) {
    TERechnungsjournalDB db;
    // The journal is opened and locked under the demo user before it is counted, with an empty
    // search text. Any record at all means nothing is added and no problem is reported.
    if (!db.Open(journalDir)) return {QStringLiteral("Kann Journal nicht oeffnen: ") + journalDir};
    auto lock = db.Lock(kUser);
    if (!lock) return {QStringLiteral("Kann Journal nicht sperren: ") + journalDir};
    db.SetSearchText({});
    if (db.RecordCount() > 0) return {};
    QStringList problems;
    DemoRandom random(607);
    InvoiceMaker maker(suppliers, today);
    // plans() runs once before the loop. A failed save is reported with the invoice number, its
    // splits are skipped, and the loop goes on.
    for (const InvoicePlan& plan : plans(random, static_cast<int>(suppliers.size()))) {
        auto invoice = maker.make(plan);
        try {
            db.Save(*invoice);
        } catch (const EJournalStoreError& error) {
            problems << QStringLiteral("Konnte Rechnung \"%1\" nicht speichern: %2")
                            .arg(invoice->rnr, error.Text());
            continue;
        }
        // Only invoices with the cost type at index 2 can get splits, 40 in 100 of them. The
        // splits are drawn after saving, so they refer to a stored invoice number.
        if (invoice->kostenart == DemoCostTypes().at(2) && random.chance(40))
            addSplits(db, *invoice, random);
    }
    return problems;
}

}  // namespace kwm::demo
