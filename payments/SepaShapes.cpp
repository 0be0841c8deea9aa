/*
 * Checks the character shape of IBANs, BICs and creditor ids as plain ASCII patterns, without any
 * check digits. Each function tests the length first, so the fixed slices taken afterwards are
 * always in range. The helpers test single characters by ASCII ranges only, so no letter outside
 * A-Z or a-z passes.
 */
#include "payments/SepaShapes.h"

#include <algorithm>

namespace kwm {

namespace {

bool IsCapital(QChar c) { return c >= u'A' && c <= u'Z'; }
bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }
bool IsCapitalOrDigit(QChar c) { return IsCapital(c) || IsDigit(c); }
bool IsLetter(QChar c) { return IsCapital(c) || (c >= u'a' && c <= u'z'); }
bool IsLetterOrDigit(QChar c) { return IsLetter(c) || IsDigit(c); }
bool IsIdentifierCharacter(QChar c) {
    return IsLetterOrDigit(c) || QStringView(u"+?/-:().,'").contains(c);
}

template <typename Predicate>
bool All(QStringView text, Predicate predicate) {
    return std::all_of(text.begin(), text.end(), predicate);
}

// The eight characters of bank, country and location code.
bool IsBicCodeBeforeIso2019(QStringView code) {
    // Position 6 may not be 0 or 1, and position 7 may not be the letter O; DEUTDEFF passes,
    // DEUTDE1F does not.
    return All(code.first(6), IsCapital) &&
           (IsCapital(code[6]) || (code[6] >= u'2' && code[6] <= u'9')) &&
           (IsDigit(code[7]) || (IsCapital(code[7]) && code[7] != u'O'));
}

bool IsBicCodeOfIso2019(QStringView code) {
    return All(code.first(4), IsCapitalOrDigit) && All(code.sliced(4, 2), IsCapital) &&
           All(code.sliced(6, 2), IsCapitalOrDigit);
}

}  // namespace

bool IsIbanShape(QStringView iban) {
    return iban.size() >= 5 && iban.size() <= 34 && All(iban.first(2), IsCapital) &&
           All(iban.sliced(2, 2), IsDigit) && All(iban.sliced(4), IsLetterOrDigit);
}

bool IsBicShape(QStringView bic, bool iso2019) {
    // The branch code, bic.sliced(8), is empty for 8 characters and three characters long for 11.
    if ((bic.size() != 8 && bic.size() != 11) || !All(bic.sliced(8), IsCapitalOrDigit)) {
        return false;
    }
    return iso2019 ? IsBicCodeOfIso2019(bic.first(8)) : IsBicCodeBeforeIso2019(bic.first(8));
}

bool IsCreditorIdShape(QStringView id) {
    return id.size() >= 8 && id.size() <= 35 && All(id.first(2), IsLetter) &&
           All(id.sliced(2, 2), IsDigit) && All(id.sliced(4), IsIdentifierCharacter);
}

}  // namespace kwm
