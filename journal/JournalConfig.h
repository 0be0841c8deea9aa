#pragma once

#include <QString>
#include <QStringList>

#include "core/XmlCoreObject.h"

namespace kwm {

// The tenant's settings of the incoming-invoice book, read from "CONFIG.XML" of
// the journal folder: the choice lists of the invoice window, how new numbers
// are made and which addresses count as suppliers.
class TERechnungsJConfig : public TDBXMLCoreObject {
public:
    TERechnungsJConfig();

    QStringList kz;          // marks
    QStringList kostenart;   // cost types
    QStringList gegenkonto;  // counter accounts
    QStringList status;      // states
    QStringList belegarten;  // document types
    QStringList nk;          // prefixes of internal running numbers
    bool nkn = false;        // true: numbers from the number ranges
    QString praefix;         // required beginning of a supplier's address number
    QString addrgrp;         // required address group of a supplier

    void StartElement(const QString& name, const TXMLAttributes& attributes) override;
    void Characters(QStringView text) override;
    void EndElement(const QString& name) override;
    void Clear() override;
    void WriteXML(bool full) override;
    QString ClassName() const override { return QStringLiteral("TERechnungsJConfig"); }

    // True when the address meets the supplier criteria; otherwise `message`
    // tells why.
    bool SupplierAccepted(const QString& addressNumber, const QString& addressGroup,
                          QString& message) const;

private:
    QStringList* listOf(const QString& element);
};

}  // namespace kwm
