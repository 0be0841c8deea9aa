/*
 * Checks payment ways: the names of the kinds with a caller-chosen fallback, and the display text
 * joined from kind name, comment, IBAN and bank. Further cases cover copying with Assign and
 * emptying with Clear, the single XML line with its escaping and reading attributes back, and the
 * list that appends display texts and finds the first way of some kinds.
 */
#include <gtest/gtest.h>

#include "core/XmlCoreObject.h"
#include "journal/PaymentWay.h"

using namespace kwm;

namespace {

TEST(PaymentWayTypeHelper, namesEveryKindAndFallsBackToTheDefault) {
    const QStringList names = {QStringLiteral("?"),
                               QStringLiteral("Bar"),
                               QStringLiteral("Scheck"),
                               QStringLiteral("Ueberweisung"),
                               QStringLiteral("Europaueberweisung"),
                               QStringLiteral("Lastschrift"),
                               QStringLiteral("Vorkasse"),
                               QStringLiteral("Nachnahme"),
                               QStringLiteral("Kreditkarte"),
                               QStringLiteral("PayPal"),
                               QStringLiteral("Onlinezahlung"),
                               QStringLiteral("?")};
    // Only kinds 1 to 10 have names; 0 and 11 give the fallback, as 255 does below.
    for (int kind = 0; kind < names.size(); ++kind)
        EXPECT_EQ(TPaymentWayTypeHelper::KindName(kind, QStringLiteral("?")), names[kind]) << kind;
    EXPECT_EQ(TPaymentWayTypeHelper::KindName(255, QStringLiteral("keine")),
              QStringLiteral("keine"));
}

TEST(PaymentWay, displayTextJoinsNameCommentIbanAndBank) {
    TPaymentWay way;
    // A default way gives an empty text although kind 0 has no name of its own.
    EXPECT_EQ(way.DisplayText(), QString());
    way.kind = 3;
    EXPECT_EQ(way.DisplayText(), QStringLiteral("Ueberweisung"));
    way.iban = QStringLiteral("DE02120300000000202051");
    way.institute = QStringLiteral("Testbank");
    // With an IBAN the text reads "IBAN: ..." and two spaces precede the bank in parentheses; with
    // a comment instead there is one space.
    EXPECT_EQ(way.DisplayText(),
              QStringLiteral("Ueberweisung IBAN: DE02120300000000202051  (Testbank)"));
    way.comment = QStringLiteral("Muster GmbH");
    way.iban.clear();
    EXPECT_EQ(way.DisplayText(), QStringLiteral("Ueberweisung Muster GmbH (Testbank)"));
    way.kind = 42;
    // An unnamed kind drops the name and leaves comment and bank.
    EXPECT_EQ(way.DisplayText(), QStringLiteral("Muster GmbH (Testbank)"));
}

TEST(PaymentWay, assignCopiesEveryFieldAndClearEmpties) {
    TPaymentWay way;
    way.kind = 5;
    way.comment = QStringLiteral("a");
    way.institute = QStringLiteral("b");
    way.bankCode = QStringLiteral("c");
    way.account = QStringLiteral("d");
    way.c = QStringLiteral("e");
    way.iban = QStringLiteral("f");
    way.bic = QStringLiteral("g");
    TPaymentWay copy;
    copy.Assign(way);
    // Equal XML lines show the written fields were copied; c is checked on its own because the XML
    // line carries no attribute for it.
    EXPECT_EQ(copy.XMLLine(QString()), way.XMLLine(QString()));
    EXPECT_EQ(copy.c, QStringLiteral("e"));
    copy.Clear();
    EXPECT_EQ(copy.kind, 0);
    EXPECT_TRUE(copy.c.isEmpty() && copy.iban.isEmpty() && copy.comment.isEmpty());
}

TEST(PaymentWay, xmlLineEscapesAndReadsBack) {
    TPaymentWay way;
    way.kind = 4;
    way.comment = QStringLiteral("Müller & Söhne \"KG\"");
    way.iban = QStringLiteral("DE02 1203");
    way.bic = QStringLiteral("BYLADEM1001");
    const QString line = way.XMLLine(QStringLiteral("  "));
    // &, double quotes are escaped while umlauts are written as they are, and empty fields are
    // still written as empty attributes.
    EXPECT_EQ(line, QStringLiteral("  <pw payway=\"4\" comm=\"Müller &amp; Söhne &quot;KG&quot;\" "
                                   "inst=\"\" bcode=\"\" acc=\"\" iban=\"DE02 1203\" "
                                   "bic=\"BYLADEM1001\"/>"));
    // The unreadable kind "zwei" reads as 0; iban is absent, so its earlier value "kept" survives.
    const char* attributes[] = {"payway", "zwei", "comm", "x", "bic", "B", nullptr};
    TPaymentWay read;
    read.iban = QStringLiteral("kept");
    read.ReadAttributes(TXMLAttributes(attributes));
    EXPECT_EQ(read.kind, 0);
    EXPECT_EQ(read.comment, QStringLiteral("x"));
    EXPECT_EQ(read.bic, QStringLiteral("B"));
    EXPECT_EQ(read.iban, QStringLiteral("kept"));
}

TEST(PaymentWayObjectList, fillsTextsAndFindsTheFirstOfSomeKinds) {
    TPaymentWayObjectList list;
    for (std::uint8_t kind : {1, 5, 4, 3}) {
        auto way = std::make_unique<TPaymentWay>();
        way->kind = kind;
        way->comment = QString::number(kind);
        list.Add(std::move(way));
    }
    QStringList texts = {QStringLiteral("vorher")};
    // The existing "vorher" entry stays; one "name comment" text is appended per way in list
    // order.
    list.FillStrings(texts);
    EXPECT_EQ(texts,
              QStringList({QStringLiteral("vorher"), QStringLiteral("Bar 1"),
                           QStringLiteral("Lastschrift 5"), QStringLiteral("Europaueberweisung 4"),
                           QStringLiteral("Ueberweisung 3")}));
    // Ways of kind 4 (index 2) and kind 3 (index 3) both match, and the earlier one in the list is
    // returned; no match gives null.
    EXPECT_EQ(list.FirstOfKinds({3, 4}), &list[2]);
    EXPECT_EQ(list.FirstOfKinds({7}), nullptr);
}

}  // namespace
