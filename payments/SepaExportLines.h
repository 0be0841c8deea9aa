#pragma once

#include <QString>
#include <functional>

#include "core/Currency.h"
#include "core/Formats.h"
#include "core/ObjectList.h"

namespace kwm {

class TCustomerAddressPool;
class TERgZbReferenzObjectList;

// One transfer (or collection) of a SEPA export, built from prepared payments.
struct TSEPAExportItem {
    QString key;            // the supplier's address number
    QString accountHolder;  // the counterparty's name, at most 140 characters
    QString bic;            // without blanks
    QString iban;           // without blanks
    Currency amount;
    QString purpose;  // at most 140 characters
    // direct debits only
    TDateTime mandateDate = 0;
    QString mandateId;
    bool firstCollection = false;
    int lineId = 0;
};

class TSEPAExportItemObjectList : public TObjectList<TSEPAExportItem> {
public:
    QString creditorId;  // direct debits: the creditor scheme id of the run
};

// The export lines of a payment list, or why there are none: the German
// message and the payment-list entry to select (-1 for none).
struct SepaExportLines {
    TSEPAExportItemObjectList lines;
    QString error;
    int failedEntry = -1;
};

// Builds the transfers of the prepared payments (payments of 0 left out) from
// each supplier's first transfer payment way. `askCombine` is asked once, when
// a supplier occurs a second time, whether its payments become one transfer.
SepaExportLines BuildSepaExportLines(const TERgZbReferenzObjectList& payments,
                                     TCustomerAddressPool& addresses,
                                     const std::function<bool()>& askCombine);

}  // namespace kwm
