#pragma once

#include <QString>

#include "print/PrintValue.h"

namespace kwm {

class TCustomerAddress;
struct TCustomerAnschrift;
class TPrintVariables;

// Answers the print variables of one address (1000 to 1028 and the list
// variables of its postal addresses 1100 to 1110, contacts 1200 to 1202 and
// payment ways 1300 to 1306) and sets its named variables ("$KundenNummer$" ...).
class TPrintHelperAddress {
public:
    // True when the id is an address variable; the value and status are then set.
    static bool GetValue(TPrintRequest& request, const TCustomerAddress& address);
    // Stores the named address variables, each name through the translation function.
    static void SetVariables(TPrintVariables& variables, const TCustomerAddress& address);

    // The standard postal address (else the first): name lines, street and
    // "postcode town" one per line ("long"), or all of it on one line
    // separated by commas ("short"). Empty without a postal address.
    static QString PostalLong(const TCustomerAddress& address);
    static QString PostalShort(const TCustomerAddress& address);
};

}  // namespace kwm
