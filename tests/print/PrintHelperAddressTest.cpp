/*
 * Checks that TPrintHelperAddress answers numbered print requests from one sample address and
 * fills the named print variables. sampleAddress builds a supplier with two postal addresses, one
 * contact with three data entries and one payment way. The first test drives GetValue through a
 * case table and compares the handled flag, the status and the printed text. The second test
 * checks the order and values of the variables SetVariables writes, and that a second call
 * replaces them in place.
 */
#include <gtest/gtest.h>

#include "address/CustomerAddress.h"
#include "print/PrintHelperAddress.h"
#include "print/PrintVariables.h"

namespace kwm {
namespace {

// The first postal address is not standard and only has a name; the second is complete and has std
// set. So the standard-address case shows that the address is picked by the flag, not by position.
std::unique_ptr<TCustomerAddress> sampleAddress() {
    auto a = std::make_unique<TCustomerAddress>();
    a->id = QStringLiteral("L100");
    a->addrgrp = QStringLiteral("LIEF");
    a->displaytxt = QStringLiteral("Holz & Co");
    // Two flags separated by CR LF, so the two flag cases can show one-per-line and comma-joined
    // output from the same value.
    a->kz = QStringLiteral("A\r\nB");
    a->ustidnr = QStringLiteral("DE123456789");
    a->mwstausw = 1;
    a->mahntyp = 2;
    a->alarm = true;
    a->kreditornr = QStringLiteral("70001");
    a->ownid = QStringLiteral("K-42");
    auto postal = std::make_unique<TCustomerAnschrift>();
    postal->name1 = QStringLiteral("Holz & Co");
    postal->name2 = QStringLiteral("Buchhaltung");
    postal->strasse = QStringLiteral("Hauptstr. 1");
    postal->plz = QStringLiteral("12345");
    postal->ort = QStringLiteral("Bonn");
    postal->std = true;
    // The bare address is added first, so it becomes row 1 and the complete one becomes row 2.
    a->anschriften.Add(std::make_unique<TCustomerAnschrift>());
    a->anschriften[0].name1 = QStringLiteral("Lager");
    a->anschriften.Add(std::move(postal));
    auto contact = std::make_unique<TCustomerContact>();
    contact->name = QStringLiteral("Frau Berg");
    // Three data entries of types 1 to 3. The contact-data case joins them as "name: value" lines,
    // and SetVariables takes the first phone, fax and e-mail from them.
    for (const auto& [type, name, value] :
         {std::tuple{1, "Telefon", "0228 1"}, std::tuple{2, "Fax", "0228 2"},
          std::tuple{3, "E-Mail", "berg@holz.example"}}) {
        auto data = std::make_unique<TCustomerContactData>();
        data->cdtype = type;
        data->cdname = QString::fromLatin1(name);
        data->cdvalue = QString::fromLatin1(value);
        contact->data.Add(std::move(data));
    }
    a->kontakte.Add(std::move(contact));
    auto way = std::make_unique<TPaymentWay>();
    way->kind = 5;
    way->iban = QStringLiteral("DE02120300000000202051");
    a->zahlungswege.Add(std::move(way));
    return a;
}

TEST(PrintHelperAddress, AnswersTheAddressVariables) {
    const auto address = sampleAddress();
    struct Case {
        const char* name;
        int id;
        int row;
        bool handled;
        std::uint8_t status;
        QString text;
    } const cases[] = {
        {"number", 1000, 1, true, 0, QStringLiteral("L100")},
        {"display text", 1002, 1, true, 0, QStringLiteral("Holz & Co")},
        {"flags one per line", 1007, 1, true, 0, QStringLiteral("A\r\nB")},
        {"flags with commas", 1008, 1, true, 0, QStringLiteral("A,B")},
        {"VAT display", 1013, 1, true, 0, QStringLiteral("incl. MwSt.")},
        {"dunning", 1015, 1, true, 0, QStringLiteral("Nicht mahnen")},
        {"alarm", 1016, 1, true, 0, QStringLiteral("Ja")},
        {"creditor", 1023, 1, true, 0, QStringLiteral("70001")},
        {"standard postal address", 1028, 1, true, 0,
         QStringLiteral("Holz & Co\r\nBuchhaltung\r\nHauptstr. 1\r\n12345 Bonn")},
        {"postal address 2 town", 1108, 2, true, 0, QStringLiteral("Bonn")},
        {"postal address 2 standard", 1109, 2, true, 0, QStringLiteral("Ja")},
        {"postal address 3", 1101, 3, true, psNoValue, QString()},
        {"contact name", 1200, 1, true, 0, QStringLiteral("Frau Berg")},
        {"contact data", 1202, 1, true, 0,
         QStringLiteral("Telefon: 0228 1\r\nFax: 0228 2\r\nE-Mail: berg@holz.example")},
        {"contact 0", 1200, 0, true, psNoValue, QString()},
        {"payment way kind", 1300, 1, true, 0, QStringLiteral("Lastschrift")},
        {"payment way IBAN", 1305, 1, true, 0, QStringLiteral("DE02120300000000202051")},
        {"payment way 2", 1305, 2, true, psNoValue, QString()},
        {"unknown", 1029, 1, false, 0, QString()},
        {"unknown list", 1307, 1, false, 0, QString()},
    };
    // Rows count from 1. Row 0 and rows past the last entry are still handled but set psNoValue
    // with no text. An id the helper does not know returns false and leaves the status at 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The request starts with an empty value and status 0, so the checks below see only what
        // GetValue set.
        TPrintRequest request{c.id, c.row, {}, 0};
        EXPECT_EQ(TPrintHelperAddress::GetValue(request, *address), c.handled);
        EXPECT_EQ(request.status, c.status);
        EXPECT_EQ(PrintValueText(request), c.text);
    }
}

TEST(PrintHelperAddress, SetsTheNamedVariablesInTheirOrder) {
    const auto address = sampleAddress();
    TPrintVariables variables;
    // This variable is set before the helper runs, to show that SetVariables appends after
    // existing entries rather than clearing them.
    variables.Set(QStringLiteral("$BelegBezeichnung$"), QStringLiteral("Liste"));
    TPrintHelperAddress::SetVariables(variables, *address);
    QStringList names;
    for (const auto& entry : variables.Entries()) names << entry.first;
    EXPECT_EQ(names,
              (QStringList{
                  QStringLiteral("$BelegBezeichnung$"), QStringLiteral("$KundenNummer$"),
                  QStringLiteral("$Adressgruppe$"), QStringLiteral("$ErsteFaxNr$"),
                  QStringLiteral("$ErsteTelNr$"), QStringLiteral("$ErsteEMail$"),
                  QStringLiteral("$UmsatzsteuerID$"), QStringLiteral("$SteuerNr$"),
                  QStringLiteral("$Informationen$"), QStringLiteral("$Debitor$"),
                  QStringLiteral("$DebitorKreditLimit$"), QStringLiteral("$DebitorVersicherung$"),
                  QStringLiteral("$DebitorBonitaet$"), QStringLiteral("$Kreditor$"),
                  QStringLiteral("$EigeneKundenNummer$"), QStringLiteral("$KreditorBearbeiter$")}));
    // The first fax, phone and e-mail come from the contact's data entries of the matching kind.
    EXPECT_EQ(variables.Value(QStringLiteral("$ErsteFaxNr$")), QStringLiteral("0228 2"));
    EXPECT_EQ(variables.Value(QStringLiteral("$ErsteTelNr$")), QStringLiteral("0228 1"));
    EXPECT_EQ(variables.Value(QStringLiteral("$ErsteEMail$")), QStringLiteral("berg@holz.example"));
    EXPECT_EQ(variables.Value(QStringLiteral("$EigeneKundenNummer$")), QStringLiteral("K-42"));
    // PostalShort joins the standard address's lines with ", " instead of CR LF.
    EXPECT_EQ(TPrintHelperAddress::PostalShort(*address),
              QStringLiteral("Holz & Co, Buchhaltung, Hauptstr. 1, 12345 Bonn"));

    // Setting again replaces in place.
    TPrintHelperAddress::SetVariables(variables, TCustomerAddress());
    // An empty address overwrites each entry set before, so the count stays at the 16 names,
    // including the one set first, and the values become empty.
    EXPECT_EQ(variables.Entries().size(), static_cast<std::size_t>(names.size()));
    EXPECT_EQ(variables.Value(QStringLiteral("$KundenNummer$")), QString());
}

}  // namespace
}  // namespace kwm
