#pragma once

#include <QList>
#include <QStringList>

// The lists of an address as rows of text for the editor's grids, and back.
namespace kwm {

class TCustomerAddress;
class TPaymentWay;

namespace addressrows {

// Nr., Standard, Art, Name 1 to 4, Strasse, Land, PLZ, Ort
QStringList PostalTitles();
QList<QStringList> PostalRows(const TCustomerAddress& address);
void TakePostalRows(const QList<QStringList>& rows, TCustomerAddress& address);

// Kontakt, Standard, Art, Bezeichnung, Wert, Merkmal: one row per contact
// datum; consecutive rows of the same contact form one contact, a row without
// datum a contact without data.
QStringList ContactTitles();
QList<QStringList> ContactRows(const TCustomerAddress& address);
void TakeContactRows(const QList<QStringList>& rows, TCustomerAddress& address);

// Art, Kontoinhaber, Bank, IBAN, BIC, Bezeichnung, BLZ, Konto
enum PaymentColumn { pwKind, pwHolder, pwBank, pwIban, pwBic, pwName, pwBankCode, pwAccount };
QStringList PaymentTitles();
QStringList PaymentKinds();
QList<QStringList> PaymentRows(const TCustomerAddress& address);
TPaymentWay PaymentWayOfRow(const QStringList& row);
void TakePaymentRows(const QList<QStringList>& rows, TCustomerAddress& address);

}  // namespace addressrows
}  // namespace kwm
