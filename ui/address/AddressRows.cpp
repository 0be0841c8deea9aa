/*
 * Converts the address's lists of postal addresses, contacts and payment ways into grid rows of
 * strings and back. Each list has a titles function, a function that builds rows from the address,
 * and a Take function that clears the list and rebuilds it from rows. The Take functions skip rows
 * that hold nothing to keep. Flags travel as "-1" or "0", matching AddressGrid's check box
 * columns.
 */
#include "ui/address/AddressRows.h"

#include "address/CustomerAddress.h"
#include "core/Translate.h"

namespace kwm::addressrows {

namespace {

QString flag(bool value) { return value ? QStringLiteral("-1") : QStringLiteral("0"); }

// Whitespace-only values count as empty.
bool allEmpty(const QStringList& values) {
    for (const QString& value : values)
        if (!value.trimmed().isEmpty()) return false;
    return true;
}

}  // namespace

QStringList PostalTitles() {
    return {Tr("Nr."),    Tr("Standard"), Tr("Art"),  Tr("Name 1"), Tr("Name 2"), Tr("Name 3"),
            Tr("Name 4"), Tr("Strasse"),  Tr("Land"), Tr("PLZ"),    Tr("Ort")};
}

QList<QStringList> PostalRows(const TCustomerAddress& address) {
    QList<QStringList> rows;
    for (const auto& a : address.anschriften)
        rows << QStringList{a->id,    flag(a->std), a->aart, a->name1, a->name2, a->name3,
                            a->name4, a->strasse,   a->land, a->plz,   a->ort};
    return rows;
}

void TakePostalRows(const QList<QStringList>& rows, TCustomerAddress& address) {
    address.anschriften.Clear();
    for (const QStringList& row : rows) {
        // Only the columns from Art on decide; a row holding just a number and a set flag is
        // dropped.
        if (allEmpty(row.mid(2))) continue;
        auto a = std::make_unique<TCustomerAnschrift>();
        a->id = row.value(0);
        a->std = row.value(1) == QLatin1String("-1");
        a->aart = row.value(2);
        a->name1 = row.value(3);
        a->name2 = row.value(4);
        a->name3 = row.value(5);
        a->name4 = row.value(6);
        a->strasse = row.value(7);
        a->land = row.value(8);
        a->plz = row.value(9);
        a->ort = row.value(10);
        address.anschriften.Add(std::move(a));
    }
}

QStringList ContactTitles() {
    return {Tr("Kontakt"), Tr("Standard"), Tr("Art"), Tr("Bezeichnung"), Tr("Wert"), Tr("Merkmal")};
}

QList<QStringList> ContactRows(const TCustomerAddress& address) {
    QList<QStringList> rows;
    for (const auto& contact : address.kontakte) {
        // A contact without data still gets one row with its name and flag, so it survives the
        // round trip.
        if (contact->data.IsEmpty()) rows << QStringList{contact->name, flag(contact->std)};
        for (const auto& d : contact->data)
            rows << QStringList{contact->name, flag(contact->std), QString::number(d->cdtype),
                                d->cdname,     d->cdvalue,         d->cdcaract};
    }
    return rows;
}

void TakeContactRows(const QList<QStringList>& rows, TCustomerAddress& address) {
    address.kontakte.Clear();
    TCustomerContact* contact = nullptr;
    for (const QStringList& row : rows) {
        // Skips rows whose name and data columns are all empty; the standard flag alone keeps
        // nothing.
        if (allEmpty(row.mid(0, 1) + row.mid(2))) continue;
        // Consecutive rows with the same name form one contact, whose flag comes from the first of
        // those rows; the same name after another contact starts a second contact.
        if (!contact || contact->name != row.value(0)) {
            contact = &address.kontakte.Add(std::make_unique<TCustomerContact>());
            contact->name = row.value(0);
            contact->std = row.value(1) == QLatin1String("-1");
        }
        // A row with a name but no data leaves the contact without data, for example {"Meier",
        // "0"}.
        if (allEmpty(row.mid(2))) continue;
        auto d = std::make_unique<TCustomerContactData>();
        // A type that is not a number becomes 0.
        d->cdtype = row.value(2).toInt();
        d->cdname = row.value(3);
        d->cdvalue = row.value(4);
        d->cdcaract = row.value(5);
        contact->data.Add(std::move(d));
    }
}

QStringList PaymentTitles() {
    return {Tr("Art"), Tr("Kontoinhaber"), Tr("Bank"), Tr("IBAN"),
            Tr("BIC"), Tr("Bezeichnung"),  Tr("BLZ"),  Tr("Konto")};
}

QStringList PaymentKinds() {
    QStringList kinds;
    // Covers kinds 0 to 10, so the list index equals the kind that the grid's drop-down stores.
    for (int kind = 0; kind <= 10; ++kind)
        kinds << TPaymentWayTypeHelper::KindName(kind, Tr("(keine)"));
    return kinds;
}

QList<QStringList> PaymentRows(const TCustomerAddress& address) {
    QList<QStringList> rows;
    // The column order here must follow the pw indices that PaymentWayOfRow reads.
    for (const auto& w : address.zahlungswege)
        rows << QStringList{QString::number(w->kind),
                            w->comment,
                            w->institute,
                            w->iban,
                            w->bic,
                            w->c,
                            w->bankCode,
                            w->account};
    return rows;
}

TPaymentWay PaymentWayOfRow(const QStringList& row) {
    TPaymentWay way;
    way.kind = static_cast<std::uint8_t>(row.value(pwKind).toInt());
    way.comment = row.value(pwHolder);
    way.institute = row.value(pwBank);
    way.iban = row.value(pwIban);
    way.bic = row.value(pwBic);
    way.c = row.value(pwName);
    way.bankCode = row.value(pwBankCode);
    way.account = row.value(pwAccount);
    return way;
}

void TakePaymentRows(const QList<QStringList>& rows, TCustomerAddress& address) {
    address.zahlungswege.Clear();
    for (const QStringList& row : rows) {
        // A row is dropped only when its kind is 0 and all other columns are empty; a chosen kind
        // alone keeps it.
        if (row.value(pwKind).toInt() == 0 && allEmpty(row.mid(1))) continue;
        address.zahlungswege.Add(std::make_unique<TPaymentWay>(PaymentWayOfRow(row)));
    }
}

}  // namespace kwm::addressrows
