#pragma once

#include <QString>

namespace kwm {

class TERechnungsjournalItem;
class TERechnungsjournalItemObjectList;

// Makes the references between `current` and each selected invoice mutual:
// each side gets the other's number with its supplier document number, unless
// it already refers to it. Returns whether a selected invoice changed (those
// must then be written with SaveSeveral).
bool AddMutualReferences(TERechnungsjournalItem& current,
                         TERechnungsjournalItemObjectList& selected);
// Adds the reference to `number` unless the invoice already holds one to it.
bool AddReferenceTo(TERechnungsjournalItem& invoice, const QString& number,
                    const QString& documentNumber);
// Removes the invoice's reference to `referencedNumber`; false when it had none.
bool RemoveReferenceTo(TERechnungsjournalItem& invoice, const QString& referencedNumber);

}  // namespace kwm
