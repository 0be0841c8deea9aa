#pragma once

#include <QString>

#include "address/DBAdress.h"
#include "core/SqliteDatabase.h"

namespace kwm::test {

// An address row of the group LIEF as the address program writes it; `xml`
// holds its terms and payment ways.
inline void InsertSupplierAddress(TDBAdress& table, const QString& id, const QString& name,
                                  const QString& xml) {
    table.Database
        ->prepare(QStringLiteral(
            "INSERT INTO ADDRESS (ID, DISPLAYTXT, ADDRGRP, CREATED, CHANGED, IDFORWARD, XMLDATA) "
            "VALUES (?, ?, 'LIEF', 45000, 45000, '', ?)"))
        .bind(1, id)
        .bind(2, name)
        .bind(3, xml)
        .exec();
}

}  // namespace kwm::test
