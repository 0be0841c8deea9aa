#pragma once

#include <QString>
#include <vector>

namespace kwm {

// One row of the IBAN country table.
struct TIbanCountry {
    QString Name;     // German country name
    QString Code;     // two-letter country code, the first two characters of the pattern
    int Length = 0;   // IBAN length
    QString Pattern;  // IBAN pattern in groups of four, e.g. "DEpp bbbb bbbb kkkk kkkk kk"
};

// The 78 countries whose IBANs can be checked, ordered by German name; built on
// first use and kept until the program ends.
const std::vector<TIbanCountry>& IbanCountries();

// First entry with exactly this code (case-sensitive), or nullptr.
const TIbanCountry* FindIbanCountry(const QString& code);

// True when the text, blanks removed, has a known country code, that country's
// length and ISO 13616 check digits (remainder 1 modulo 97).
bool CheckIBAN(const QString& iban);

}  // namespace kwm
