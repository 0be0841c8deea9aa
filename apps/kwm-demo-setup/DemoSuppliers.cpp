/*
 * Turns the static supplier rows into address records and writes them into an empty address table.
 * DemoSuppliers builds one DemoSupplier per row, in row order, through supplierOf, which attaches
 * a postal address, a contact with phone and mail, a bank transfer with a computed German IBAN and
 * the row's payment terms; numbers such as the address id follow from the row's index.
 * CreateDemoSuppliers then inserts the addresses of such a list in one transaction, and only into
 * a table holding no address yet.
 */
#include "apps/kwm-demo-setup/DemoSuppliers.h"

#include "address/DBAdress.h"
#include "apps/kwm-demo-setup/DemoSupplierData.h"

namespace kwm::demo {

namespace {

// Remainder modulo 97 of a text of digits and upper-case letters, each letter
// counting as the two digits of its place in the alphabet plus 10.
int modulo97(const QString& text) {
    // Works one character at a time so the number never grows: the remainder stays below 97, so
    // remainder * 100 + 35 is at most 9635. A letter counts as two digits, hence the factor 100.
    // For "DE00": D = 13 gives 13, E = 14 gives 1314 % 97 = 53, then 530 % 97 = 45 and 450 % 97 =
    // 62.
    int remainder = 0;
    for (const QChar c : text) {
        const int value = c.isDigit() ? c.digitValue() : c.unicode() - 'A' + 10;
        remainder = value < 10 ? (remainder * 10 + value) % 97 : (remainder * 100 + value) % 97;
    }
    return remainder;
}

std::unique_ptr<TCustomerAnschrift> postalAddress(const DemoSupplierRow& row) {
    auto postal = std::make_unique<TCustomerAnschrift>();
    postal->id = QStringLiteral("1");
    postal->name1 = QString::fromUtf8(row.name);
    postal->strasse = QString::fromUtf8(row.street);
    postal->land = QStringLiteral("DE");
    postal->plz = QString::fromLatin1(row.postalCode);
    postal->ort = QString::fromUtf8(row.city);
    postal->std = true;
    postal->aart = QStringLiteral("Rechnungsanschrift");
    return postal;
}

std::unique_ptr<TCustomerContact> contact(const DemoSupplierRow& row, int index) {
    auto person = std::make_unique<TCustomerContact>();
    person->name = QString::fromUtf8(row.contact);
    person->std = true;
    auto phone = std::make_unique<TCustomerContactData>();
    phone->cdtype = 1;
    phone->cdname = QStringLiteral("Telefon");
    // The phone number follows from the index: index 2 gives "0314 42742".
    phone->cdvalue = QStringLiteral("0%1 %2").arg(300 + index * 7).arg(40000 + index * 1371);
    person->data.Add(std::move(phone));
    auto mail = std::make_unique<TCustomerContactData>();
    mail->cdtype = 3;
    mail->cdname = QStringLiteral("E-Mail");
    mail->cdvalue = QStringLiteral("buchhaltung@") + QString::fromLatin1(row.domain);
    person->data.Add(std::move(mail));
    return person;
}

std::unique_ptr<TPaymentWay> bankTransfer(const DemoSupplierRow& row) {
    const DemoBank& bank = DemoBanks().at(static_cast<std::size_t>(row.bank));
    auto way = std::make_unique<TPaymentWay>();
    way->kind = 3;  // Ueberweisung
    way->comment = QString::fromUtf8(row.name);
    way->institute = QString::fromUtf8(bank.name);
    way->bankCode = QString::fromLatin1(bank.bankCode);
    way->account = QString::fromLatin1(row.account);
    // Computed from the two fields just set, so bankCode and account must be assigned before this
    // line.
    way->iban = GermanIban(way->bankCode, way->account);
    way->bic = QString::fromLatin1(bank.bic);
    return way;
}

void addTerms(const DemoSupplierRow& row, TPaymentTermObjectList& terms) {
    for (const DemoTermStep& step : DemoTermSets().at(static_cast<std::size_t>(row.terms))) {
        // Padding steps with 0 days are skipped; set 0 becomes two terms, 2 % within 14 days and
        // net within 30.
        if (step.days == 0) continue;
        auto term = std::make_unique<TPaymentTerm>();
        term->kind = TPaymentTerm::ptDays;
        term->percent = step.percent;
        term->days = step.days;
        terms.Add(std::move(term));
    }
}

DemoSupplier supplierOf(const DemoSupplierRow& row, int index, TDateTime created) {
    DemoSupplier supplier;
    auto& address = *(supplier.address = std::make_unique<TCustomerAddress>());
    // Index 0 gives address id "L10001", creditor number 70001 and VAT id DE811000000; index 1
    // gives DE811031337.
    address.id = kSupplierPrefix + QString::number(10001 + index);
    address.addrgrp = kSupplierGroup;
    address.displaytxt =
        QString::fromUtf8(row.name) + QStringLiteral(", ") + QString::fromUtf8(row.city);
    address.cr = address.ch = created;
    address.crby = address.chby = QStringLiteral("DEMO");
    address.sprache = QStringLiteral("de_DE");
    address.ustidnr = QStringLiteral("DE%1").arg(811000000 + index * 31337);
    address.kreditornr = QString::number(70001 + index);
    address.anschriften.Add(postalAddress(row));
    address.kontakte.Add(contact(row, index));
    address.zahlungswege.Add(bankTransfer(row));
    addTerms(row, address.zahlungsbedingungen);
    supplier.trade = row.trade;
    supplier.documentPrefix = QString::fromLatin1(row.documentPrefix);
    supplier.article = QString::fromUtf8(row.article);
    supplier.booking = row.booking;
    return supplier;
}

void insertAddress(TDBAdress& table, TCustomerAddress& address) {
    auto insert = table.Database->prepare(QStringLiteral(
        "INSERT INTO ADDRESS (ID, DISPLAYTXT, ADDRGRP, CREATED, CREATEDBY, CHANGED, CHANGEDBY, "
        "IDFORWARD, XMLDATA, CHARACT) VALUES (?, ?, ?, ?, ?, ?, ?, '', ?, '')"));
    insert.bind(1, address.id).bind(2, address.displaytxt).bind(3, address.addrgrp);
    insert.bind(4, address.cr).bind(5, address.crby).bind(6, address.ch).bind(7, address.chby);
    insert.bind(8, address.GetXML(false)).exec();
}

}  // namespace

QString GermanIban(const QString& bankCode, const QString& account) {
    const QString bban = bankCode + account;
    // The country code with "00" moves behind the BBAN, and 98 minus the remainder gives a value
    // from 2 to 98, padded to two digits so that 5 becomes "05".
    const int check = 98 - modulo97(bban + QStringLiteral("DE00"));
    return QStringLiteral("DE%1").arg(check, 2, 10, QLatin1Char('0')) + bban;
}

std::vector<DemoSupplier> DemoSuppliers(TDateTime created) {
    std::vector<DemoSupplier> suppliers;
    int index = 0;
    for (const DemoSupplierRow& row : DemoSupplierRows())
        suppliers.push_back(supplierOf(row, index++, created));
    return suppliers;
}

QStringList CreateDemoSuppliers(const QString& addressDir,
                                const std::vector<DemoSupplier>& suppliers) {
    try {
        TDBAdress table;
        table.OpenTables(addressDir, false, false);
        if (!table.Opened)
            return {QStringLiteral("Kann Adresstabelle nicht oeffnen: ") + addressDir};
        auto count = table.Database->prepare(QStringLiteral("SELECT COUNT(*) FROM ADDRESS"));
        // Any existing address stops the whole insert, so a second run adds nothing; if the count
        // query yields no row, the inserts go ahead.
        if (count.step() && count.columnInt64(0) > 0) return {};
        // All inserts share one transaction, committed only after the last one; an exception skips
        // the commit and is reported below.
        SqlTransaction transaction(*table.Database);
        for (const DemoSupplier& supplier : suppliers) insertAddress(table, *supplier.address);
        transaction.commit();
        return {};
    } catch (const std::exception& error) {
        return {QStringLiteral("Kann Adresstabelle nicht schreiben: ") + addressDir +
                QStringLiteral(" (") + QString::fromLocal8Bit(error.what()) + QLatin1Char(')')};
    }
}

}  // namespace kwm::demo
