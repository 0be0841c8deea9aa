/*
 * Validates IBANs against a table of countries, each row giving a German name, a length and a
 * pattern in groups of four. The table is parsed into TIbanCountry entries on first use and kept
 * for the rest of the run. CheckIBAN strips blanks, finds the country by the first two characters
 * and compares the length. It then moves the first four characters to the end, turns letters into
 * numbers and requires a remainder of 1 modulo 97. Lookup is case-sensitive, so an IBAN typed in
 * lower case is rejected.
 */
#include "payments/Iban.h"

#include <QStringList>
#include <array>

namespace kwm {

namespace {

// Country name, IBAN length and pattern, separated by one tab each.
constexpr std::array<const char16_t*, 78> kCountryRows = {
    u"Albanien\t28\tALpp bbbs sssK kkkk kkkk kkkk kkkk",
    u"Andorra\t24\tADpp bbbb ssss kkkk kkkk kkkk",
    u"Aserbaidschan\t28\tAZpp bbbb kkkk kkkk kkkk kkkk kkkk",
    u"Bahrain\t22\tBHpp bbbb kkkk kkkk kkkk kk",
    u"Belgien\t16\tBEpp bbbk kkkk kkKK",
    u"Bosnien und Herzegowina\t20\tBApp bbbs sskk kkkk kkKK",
    u"Brasilien\t29\tBRpp bbbb bbbb ssss skkk kkkk kkkd a",
    u"Bulgarien\t22\tBGpp bbbb ssss ddkk kkkk kk",
    u"Costa Rica\t22\tCRpp rbbb kkkk kkkk kkkk kk",
    u"Dänemark\t18\tDKpp bbbb kkkk kkkk kK",
    u"Deutschland\t22\tDEpp bbbb bbbb kkkk kkkk kk",
    u"Dominikanische Republik\t28\tDOpp bbbb kkkk kkkk kkkk kkkk kkkk",
    u"Estland\t20\tEEpp bbss kkkk kkkk kkkK",
    u"Färöer\t18\tFOpp bbbb kkkk kkkk kK",
    u"Finnland\t18\tFIpp bbbk kkkk kkkk kK",
    u"Frankreich\t27\tFRpp bbbb bsss sskk kkkk kkkk kKK",
    u"Französisch-Guayana\t27\tGFpp bbbb bsss sskk kkkk kkkk kKK",
    u"Französisch-Polynesien\t27\tPFpp bbbb bsss sskk kkkk kkkk kKK",
    u"Französische Süd- und Antarktisgebiete\t27\tTFpp bbbb bsss sskk kkkk kkkk kKK",
    u"Georgien\t22\tGEpp bbkk kkkk kkkk kkkk kk",
    u"Gibraltar\t23\tGIpp bbbb kkkk kkkk kkkk kkk",
    u"Griechenland\t27\tGRpp bbbs sssk kkkk kkkk kkkk kkk",
    u"Grönland\t18\tGLpp bbbb kkkk kkkk kK",
    u"Guadeloupe\t27\tGPpp bbbb bsss sskk kkkk kkkk kKK",
    u"Guatemala\t28\tGTpp bbbb aadd kkkk kkkk kkkk kkkk",
    u"Hongkong\t16\tHKpp bbbk kkkk kkkk",
    u"Irland\t22\tIEpp bbbb ssss sskk kkkk kk",
    u"Island\t26\tISpp bbbb sskk kkkk XXXX XXXX XX",
    u"Israel\t23\tILpp bbbs sskk kkkk kkkk kkk",
    u"Italien\t27\tITpp Kbbb bbss sssk kkkk kkkk kkk",
    u"Jungferninseln (Britische)\t24\tVGpp bbbb kkkk kkkk kkkk kkkk",
    u"Kasachstan\t20\tKZpp bbbk kkkk kkkk kkkk",
    u"Kroatien\t21\tHRpp bbbb bbbk kkkk kkkk k",
    u"Kuwait\t30\tKWpp bbbb kkkk kkkk kkkk kkkk kkkk kk",
    u"Lettland\t21\tLVpp bbbb kkkk kkkk kkkk k",
    u"Libanon\t28\tLBpp bbbb kkkk kkkk kkkk kkkk kkkk",
    u"Liechtenstein\t21\tLIpp bbbb bkkk kkkk kkkk k",
    u"Litauen\t20\tLTpp bbbb bkkk kkkk kkkk",
    u"Luxemburg\t20\tLUpp bbbk kkkk kkkk kkkk",
    u"Malta\t31\tMTpp bbbb ssss skkk kkkk kkkk kkkk kkk",
    u"Marokko\t24\tMApp bbbs sskk kkkk kkkk kkKK",
    u"Martinique\t27\tMQpp bbbb bsss sskk kkkk kkkk kKK",
    u"Mauretanien\t27\tMRpp bbbb bsss sskk kkkk kkkk kKK",
    u"Mauritius\t30\tMUpp bbbb bbss kkkk kkkk kkkk rrra aa",
    u"Mayotte\t27\tYTpp bbbb bsss sskk kkkk kkkk kKK",
    u"Mazedonien\t19\tMKpp bbbk kkkk kkkk kKK",
    u"Moldawien\t24\tMDpp bbkk kkkk kkkk kkkk kkkk",
    u"Monaco\t27\tMCpp bbbb bsss sskk kkkk kkkk kKK",
    u"Montenegro\t22\tMEpp bbbk kkkk kkkk kkkk KK",
    u"Neukaledonien\t27\tNCpp bbbb bsss sskk kkkk kkkk kKK",
    u"Niederlande\t18\tNLpp bbbb kkkk kkkk kk",
    u"Norwegen\t15\tNOpp bbbb kkkk kkK",
    u"Österreich\t20\tATpp bbbb bkkk kkkk kkkk",
    u"Pakistan\t24\tPKpp bbbb kkkk kkkk kkkk kkkk",
    u"Palästina\t29\tPSpp bbbb kkkk kkkk kkkk kkkk kkkk k",
    u"Polen\t28\tPLpp bbbs sssK kkkk kkkk kkkk kkkk",
    u"Portugal\t25\tPTpp bbbb ssss kkkk kkkk kkkK K",
    u"Réunion\t27\tREpp bbbb bsss sskk kkkk kkkk kKK",
    u"Rumänien\t24\tROpp bbbb kkkk kkkk kkkk kkkk",
    u"Saint-Barthélemy\t27\tBLpp bbbb bsss sskk kkkk kkkk kKK",
    u"Saint-Martin\t27\tMFpp bbbb bsss sskk kkkk kkkk kKK",
    u"San Marino\t27\tSMpp Kbbb bbss sssk kkkk kkkk kkk",
    u"Saudi-Arabien\t24\tSApp bbkk kkkk kkkk kkkk kkkk",
    u"Schweden\t24\tSEpp bbbk kkkk kkkk kkkk kkkK",
    u"Schweiz\t21\tCHpp bbbb bkkk kkkk kkkk k",
    u"Serbien\t22\tRSpp bbbk kkkk kkkk kkkk KK",
    u"Slowakei\t24\tSKpp bbbb ssss sskk kkkk kkkk",
    u"Slowenien\t19\tSIpp bbbb bkkk kkkk kKK",
    u"Spanien\t24\tESpp bbbb ssss KKkk kkkk kkkk",
    u"St. Pierre und Miquelon\t27\tPMpp bbbb bsss sskk kkkk kkkk kKK",
    u"Tschechien\t24\tCZpp bbbb ssss sskk kkkk kkkk",
    u"Tunesien\t24\tTNpp bbss skkk kkkk kkkk kkKK",
    u"Türkei\t26\tTRpp bbbb brkk kkkk kkkk kkkk kk",
    u"Ungarn\t28\tHUpp bbbs sssK kkkk kkkk kkkk kkkK",
    u"Vereinigte Arabische Emirate\t23\tAEpp bbbk kkkk kkkk kkkk kkk",
    u"Vereinigtes Königreich\t22\tGBpp bbbb ssss sskk kkkk kk",
    u"Wallis und Futuna\t27\tWFpp bbbb bsss sskk kkkk kkkk kKK",
    u"Zypern\t28\tCYpp bbbs ssss kkkk kkkk kkkk kkkk",
};

// Each row must hold three tab-separated fields. The name is trimmed, the length is read as an
// integer, and the pattern is kept as written.
std::vector<TIbanCountry> BuildCountries() {
    std::vector<TIbanCountry> countries;
    countries.reserve(kCountryRows.size());
    for (const char16_t* row : kCountryRows) {
        const QStringList fields = QString::fromUtf16(row).split(QLatin1Char('\t'));
        TIbanCountry country;
        country.Name = fields.at(0).trimmed();
        country.Length = fields.at(1).toInt();
        country.Pattern = fields.at(2);
        // The code comes from the pattern, not from the name, so the pattern's first two
        // characters must be the country code.
        country.Code = country.Pattern.left(2);
        countries.push_back(country);
    }
    return countries;
}

// The IBAN rearranged for the check: country code and check digits moved to the
// end, then every character from "A" upward replaced by its code minus 55. Case is
// not folded, so lower-case letters give other numbers and the check fails.
QString CheckDigitText(const QString& iban) {
    // Caps how many characters are converted. CheckIBAN has already matched the length against the
    // table, whose longest entry is 31, so this cap is not reached from there.
    constexpr int kConvertedCharacters = 199;
    // Example: "DE12AB34" becomes "AB34DE12" before conversion.
    const QString rotated = (iban.mid(4) + iban.left(4)).left(kConvertedCharacters);
    QString digits;
    digits.reserve(rotated.size() * 2);
    for (const QChar c : rotated) {
        // Any code from 'A' upward becomes decimal text: 'A' (65) becomes "10", 'Z' becomes "35",
        // and a lower-case 'a' (97) becomes "42". Digits and other characters below 'A' are copied
        // unchanged.
        if (c.unicode() >= u'A') {
            digits += QString::number(c.unicode() - 55);
        } else {
            digits += c;
        }
    }
    return digits;
}

// Remainder modulo 97 of the digit text; -99 when it holds a character that is
// neither a digit nor an upper-case letter.
int Modulo97(const QString& digits) {
    // The position of a character in this text is its value: '7' is 7, 'B' is 11.
    static const QString kAlphabet = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    int remainder = 0;
    // Feeding one decimal digit at a time keeps the remainder below 97, so the int never exceeds
    // 969, however long the text. Example: "123" gives 1, then 12, then 123 % 97 = 26.
    const auto feed = [&remainder](int digit) { remainder = (remainder * 10 + digit) % 97; };
    for (const QChar c : digits) {
        // indexOf returns -1 for anything outside the alphabet, such as a hyphen or a lower-case
        // letter that CheckDigitText copied through.
        const int value = static_cast<int>(kAlphabet.indexOf(c));
        if (value < 0) {
            return -99;
        }
        // A letter counts as its two decimal digits, the same numbers CheckDigitText would
        // produce. After CheckDigitText, though, no letters remain.
        if (value > 9) {
            feed(value / 10);
            feed(value % 10);
        } else {
            feed(value);
        }
    }
    return remainder;
}

}  // namespace

const std::vector<TIbanCountry>& IbanCountries() {
    // A function-local static, built once on first call. The returned reference and pointers into
    // it stay valid until the program ends.
    static const std::vector<TIbanCountry> countries = BuildCountries();
    return countries;
}

// Linear search over the table in its German-name order. The first matching code wins.
const TIbanCountry* FindIbanCountry(const QString& code) {
    for (const TIbanCountry& country : IbanCountries()) {
        if (country.Code == code) {
            return &country;
        }
    }
    return nullptr;
}

bool CheckIBAN(const QString& iban) {
    QString compact = iban;
    // Only spaces are removed. Tabs or hyphens stay in the text, so the length check or the -99
    // result rejects the IBAN.
    compact.remove(QLatin1Char(' '));
    const TIbanCountry* country = FindIbanCountry(compact.left(2));
    // An unknown or lower-case country code, or a length other than the table's, fails before any
    // arithmetic.
    if (country == nullptr || compact.size() != country->Length) {
        return false;
    }
    // ISO 13616: the rearranged number must leave 1 modulo 97. The -99 result never equals 1.
    return Modulo97(CheckDigitText(compact)) == 1;
}

}  // namespace kwm
