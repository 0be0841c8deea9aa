#pragma once

#include "print/PrintValue.h"

namespace kwm {

class TERechnungsjournalItem;
class TZahlungsBuchungObjectList;

// Answers the print variables of one incoming invoice: its fields (1000 to
// 1034), payment way (1100 to 1106), supplier (1300, 1301) and the list
// variables of its VAT rows (1200 to 1202), references (1600, 1601) and
// payment bookings (1400 to 1445), each list asked by its 1-based row.
class TPrintHelperERgJournal {
public:
    // True when the id is an invoice variable; the value and status are then set.
    static bool GetValue(TPrintRequest& request, const TERechnungsjournalItem& invoice);
    // The payment-booking variables 1400 to 1445 of row n of `bookings`.
    static bool GetBookingValue(TPrintRequest& request, const TZahlungsBuchungObjectList& bookings);
};

}  // namespace kwm
