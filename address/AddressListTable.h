#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace kwm {

class SqlDatabase;
class TCustomerAddress;
class TDatabaseTable;

// The address book's list of the address table: one small row per address
// (number, display text, group, town and the upper-cased text the search
// looks at), so that listing and searching never parse the addresses' XML.
// A row belongs to the ADDRESS row of the same row id and carries that row's
// ID and CHANGED, by which a row gone stale through another program's write
// is found again.
namespace addresslist {

extern const QString kTable;

void DefineTable(TDatabaseTable& table);
// The town shown for an address: that of its standard postal address, else of its first.
QString Town(const TCustomerAddress& address);
// The text a search looks at: number, display text, group, the names, streets
// and towns of the postal addresses, the contacts and the IBANs without blanks,
// upper-cased, one per line.
QString SearchText(const TCustomerAddress& address);
// Writes the list row of the ADDRESS row `rowId` holding `address`.
void Put(SqlDatabase& db, std::int64_t rowId, const TCustomerAddress& address);
// Brings the list in step with ADDRESS: rows for addresses that have none or
// whose ID or CHANGED differ, none for addresses that are gone. Returns how
// many rows were written.
int Synchronize(SqlDatabase& db);
// The condition of a search for every word of `text` (upper-cased, split at
// blanks) and its values; empty for a text without words.
QString SearchCondition(const SqlDatabase& db, const QString& text, QVariantList& values);

}  // namespace addresslist
}  // namespace kwm
