#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "core/Formats.h"
#include "payments/SepaWriter.h"

namespace kwm::test {

// The moment every test document is created.
inline QDateTime SepaCreationTime() { return QDateTime(QDate(2024, 5, 3), QTime(14, 5, 9)); }

inline TDateTime Day(int year, int month, int day) {
    return DayNumberFromDate(QDate(year, month, day));
}

inline TSEPA SepaEntry(const QString& name, const QString& iban, const QString& bic,
                       Currency amount) {
    TSEPA entry;
    entry.Name = name;
    entry.IBAN = iban;
    entry.BIC = bic;
    entry.Betrag = amount;
    entry.Termin = Day(2024, 5, 6);
    entry.AmdmntInd = QStringLiteral("false");
    entry.lArt = QStringLiteral("RCUR");
    entry.Mandat = QStringLiteral("M-") + QString::number(amount.raw());
    entry.MandatDatum = Day(2023, 11, 20);
    entry.Verwendungszweck = QStringLiteral("Rechnung");
    return entry;
}

// The German ordering account of the test runs, with batch booking wanted.
inline void FillSepaHeader(TAFS_SEPA& writer, bool withBic = true) {
    writer.MessageID = QStringLiteral("1000");
    writer.Kontoinhaber = QStringLiteral("Holzbau Mustermann & Co. KG");
    writer.IBAN = QStringLiteral("DE89 3704 0044 0532 0130 00");
    writer.BIC = withBic ? QStringLiteral("COBADEFFXXX") : QString();
    writer.GlaeubigerID = QStringLiteral("DE98ZZZ09999999999");
    writer.Datum = Day(2024, 5, 6);
    writer.Kontoauszug_Sammler = true;
}

// A writer with a German ordering account and three recurring lines due on one
// day, so that they share one payment-information block: a supplier whose name
// needs the text conversion and that has no reference, a foreign one, and an
// Austrian one.
inline void FillSepaWriter(TAFS_SEPA& writer, bool withBics = true) {
    FillSepaHeader(writer, withBics);
    writer.Clear();

    TSEPA a = SepaEntry(QStringLiteral("Müller & Söhne <GmbH>"),
                        QStringLiteral("DE44 5001 0517 5407 3249 31"),
                        withBics ? QStringLiteral("INGD DEFF XXX") : QStringLiteral(" "),
                        Currency::fromRaw(100050));
    a.Verwendungszweck = QStringLiteral("Kndnr 4711 Rg  RE_2024_001");
    a.Termin = Day(2024, 5, 7);
    writer.Add(a);

    TSEPA b =
        SepaEntry(QStringLiteral("Café \"Zoë\""), QStringLiteral("GB29NWBK60161331926819"),
                  withBics ? QStringLiteral("NWBKGB2L") : QString(), Currency::fromRaw(12345000));
    b.Referenz = QStringLiteral("RG-2024/17");
    b.Verwendungszweck = QStringLiteral("Rg 17, Lieferung 3.5.");
    b.Termin = Day(2024, 5, 7);
    writer.Add(b);

    TSEPA c = SepaEntry(QStringLiteral("Österreichische Werkzeug AG"),
                        QStringLiteral("AT61 1904 3002 3457 3201"),
                        withBics ? QStringLiteral("BKAUATWW") : QString(), Currency::fromRaw(1250));
    c.Referenz = QStringLiteral("E2E-3");
    c.Verwendungszweck = QStringLiteral("Rg 18");
    c.Termin = Day(2024, 5, 7);
    writer.Add(c);
}

}  // namespace kwm::test
