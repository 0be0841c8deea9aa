#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <initializer_list>

#include "core/ObjectList.h"

namespace kwm {

class TXMLAttributes;

// How an invoice is paid (transfer, direct debit, ...) and the bank account.
class TPaymentWay {
public:
    std::uint8_t kind = 0;  // 0 = none; see TPaymentWayTypeHelper
    QString comment;        // comm: also the account holder's name
    QString institute;      // inst
    QString bankCode;       // bcode
    QString account;        // acc
    QString c;              // kept with the way, not part of the invoice XML
    QString iban;
    QString bic;

    void Clear() { *this = TPaymentWay(); }
    void Assign(const TPaymentWay& other) { *this = other; }
    // "Ueberweisung Firma IBAN: DE.. (Bank)"; empty for kind 0.
    QString DisplayText() const;

    // indent + "<pw payway=.. comm=.. inst=.. bcode=.. acc=.. iban=.. bic=../>"
    QString XMLLine(const QString& indent) const;
    void ReadAttributes(const TXMLAttributes& attributes);
};

class TPaymentWayObjectList : public TObjectList<TPaymentWay> {
public:
    void FillStrings(QStringList& texts) const;
    const TPaymentWay* FirstOfKinds(std::initializer_list<std::uint8_t> kinds) const;
};

struct TPaymentWayTypeHelper {
    // The translated name of a kind; `defaultText` for 0 and for kinds above 10.
    static QString KindName(int kind, const QString& defaultText);
};

}  // namespace kwm
