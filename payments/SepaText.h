#pragma once

#include <QString>
#include <QStringView>

#include "core/Currency.h"
#include "core/Formats.h"
#include "payments/SepaSchema.h"

// How values are written into SEPA payment files.
namespace kwm {

// The text conversion every value passes before it is written:
//  0. letters and combining marks beyond Latin-1 that the steps below would drop
//     (Greek, Cyrillic, CJK, "ł" ...) are first spelled in Latin letters by ICU
//     ("Αθήνα" -> "Athena"); Latin-1 letters the steps do not know ("ë") are still
//     dropped, and symbols and emoji too;
//  1. "&" becomes "+";
//  2. umlauts and a few accents become their plain letters ("ü" -> "ue", "é" -> "e");
//  3. "<", ">" and the double quote become "&lt;", "&gt;", "&quot;"; "_" and a
//     carriage return become a blank;
//  4. only A-Z, a-z, 0-9, the blank and ' ( ) + , - . / : ? are kept, so of step 3's
//     entities the letters lt, gt and quot remain.
// The result is plain ASCII that cannot break the XML.
QString SepaText(QStringView text);
// Appends the converted text to `out`, cut to `maxLength` characters after the
// conversion (not cut when negative).
void AppendSepaText(QString& out, QStringView text, qsizetype maxLength = -1);

// True when nothing but blanks is left of `text` after the conversion.
bool IsBlankSepaText(QStringView text);

// A mandate id as written: the text conversion cut to 35 characters, with
// `blankFree` without any blank, also none that "_" or a carriage return becomes.
QString SepaMandateId(QStringView id, bool blankFree);

// An IBAN, BIC or creditor id: the text conversion without any blank, in capitals.
QString SepaAccountText(QStringView text);
void AppendSepaAccountText(QString& out, QStringView text);

// The amount plus 0.0000001 with exactly two decimals, a point and no grouping:
// 1234.5 -> "1234.50", 10.005 -> "10.01".
QString SepaAmount(Currency amount);
void AppendSepaAmount(QString& out, Currency amount);

// True for a day the schemas take: one of the years 1 to 9999; false for none (0).
bool IsSepaDate(TDateTime day);
// A day as written: "2024-05-06"; empty unless IsSepaDate.
QString SepaDate(TDateTime day);

}  // namespace kwm
