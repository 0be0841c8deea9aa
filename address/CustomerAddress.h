#pragma once

#include <QString>
#include <QStringList>
#include <memory>

#include "core/Formats.h"
#include "core/ObjectList.h"
#include "core/XmlCoreObject.h"
#include "journal/PaymentTerm.h"
#include "journal/PaymentWay.h"

namespace kwm {

// One postal address of a partner.
struct TCustomerAnschrift {
    QString id, name1, name2, name3, name4, strasse, land, plz, ort;
    bool std = false;  // the standard address
    QString aart;      // address kind
};

// One way to reach a contact (phone, mail ...).
struct TCustomerContactData {
    int cdtype = 0;
    QString cdname, cdvalue, cdcaract;
};

struct TCustomerContact {
    QString name;
    bool std = false;
    TObjectList<TCustomerContactData> data;
};

// A design object of the address program: kept as read and written back unchanged.
struct TCustomerDesignObject {
    QString name, type;
    QString xml;  // the whole element
};

// A partner's address as the suite's address table holds it: the table columns
// plus the XML of column XMLDATA. The full form of the XML also carries the
// column values.
class TCustomerAddress : public TDBXMLCoreObject {
public:
    TCustomerAddress();

    // columns of the table (and attributes of the full form)
    QString id, displaytxt, addrgrp, crby, chby, idweiterl, wvtxt, wvuser;
    TDateTime cr = 0, ch = 0, wv = 0;
    QString kz;  // the flag list, one flag per line
    // attributes
    QString kndverz, sprache, ustidnr, stnr, ownid;
    int mwstausw = 0;  // VAT display mode 0 to 2
    bool paragr13b = false, paragr14b = false, paragr6a = false;
    int mahntyp = 0;
    // elements
    QString info, at, zinfo;
    QString debitornr, debitorkreditlimit, debitorversicherung, debitorbonitaet;
    QString kreditornr, kreditorbearbeiter;
    bool alarm = false;
    QString alarmtext;
    TObjectList<TCustomerAnschrift> anschriften;
    TObjectList<TCustomerContact> kontakte;
    TPaymentWayObjectList zahlungswege;
    TPaymentTermObjectList zahlungsbedingungen;
    TObjectList<TCustomerDesignObject> designobjekte;

    // The flags of the flag list, one per line.
    QStringList Flags() const;

    void StartElement(const QString& name, const TXMLAttributes& attributes) override;
    void Characters(QStringView text) override;
    void EndElement(const QString& name) override;
    void Clear() override;
    void WriteXML(bool full) override;
    QString ClassName() const override { return QStringLiteral("TCustomerAddress"); }

private:
    QString headAttributes(bool full) const;
    void writeContacts();
    void writePaymentWays();
    void readHead(const TXMLAttributes& attributes);
    void startDesignPart(const QString& name, const TXMLAttributes& attributes);
    bool designCharacters(QStringView text);
    bool endDesignPart(const QString& name);

    QString* textTarget_ = nullptr;            // field the current element's text goes to
    TCustomerDesignObject* design_ = nullptr;  // the dsnobj being read
    int designDepth_ = 0;
    bool designTagOpen_ = false;  // the last start tag of the design object still lacks its end
};

// A list of addresses as the address program hands it over in an exchange file:
// root "kundenadressen" with one "kundenadr" element per address. Reading takes
// every "kundenadr" element of the document.
class TCustomerAddressList : public TDBXMLCoreObject {
public:
    TObjectList<TCustomerAddress> Addresses;

    void StartElement(const QString& name, const TXMLAttributes& attributes) override;
    void Characters(QStringView text) override;
    void EndElement(const QString& name) override;
    void Clear() override;
    void WriteXML(bool full) override;
    QString ClassName() const override { return QStringLiteral("TCustomerAddressList"); }

private:
    TCustomerAddress* current_ = nullptr;
    int depth_ = 0;  // element depth inside the current address
};

}  // namespace kwm
