#pragma once

#include <QString>

#include "core/Currency.h"
#include "core/ObjectList.h"

namespace kwm {

// One cost-carrier booking: a part of an invoice allocated to a job. Stored as a
// row of the journal's job table, not in the invoice XML.
struct TSplitbuchung {
    QString rgnr;              // RGNR
    QString projektref;        // PROJEKTREF
    QString katalogartikelnr;  // KATALOGARTIKELNR
    QString katalog;           // KATALOG
    QString artikelgruppe;     // ARTIKELGRUPPE
    QString beschreibung;      // BESCHREIBUNG
    QString auftragsref;       // AUFTRAGSREF
    QString auftragsposnrref;  // AUFTRAGSPOSNRREF
    double menge = 0;          // MENGE
    QString me;                // ME
    Currency ep;               // EP

    void Clear() { *this = TSplitbuchung(); }
};

class TSplitbuchungObjectList : public TObjectList<TSplitbuchung> {
public:
    // Sum of quantity times unit price of every row, each rounded to cents.
    Currency SumSplits() const;
};

}  // namespace kwm
