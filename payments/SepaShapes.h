#pragma once

#include <QStringView>

// The shapes the schemas demand of account data once converted (see SepaAccountText).
namespace kwm {

// [A-Z]{2}[0-9]{2}[a-zA-Z0-9]{1,30}
bool IsIbanShape(QStringView iban);
// [A-Z]{6}[A-Z2-9][A-NP-Z0-9]([A-Z0-9]{3})? in the versions before 2019,
// [A-Z0-9]{4}[A-Z]{2}[A-Z0-9]{2}([A-Z0-9]{3})? in the ISO 2019 versions.
bool IsBicShape(QStringView bic, bool iso2019);
// The creditor id: [a-zA-Z]{2}[0-9]{2} and 4 to 31 more of A-Z, a-z, 0-9 and + ? / - : ( ) . , '
bool IsCreditorIdShape(QStringView id);

}  // namespace kwm
