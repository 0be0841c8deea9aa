#pragma once

#include <QString>
#include <QStringList>

#include "core/DatabaseWrapper.h"
#include "core/DoubleString.h"

namespace kwm {

class TCustomerAddress;

// The statement of an address selection: no condition for an empty prefix or
// group. The prefix is bound as ?1 and the group as ?2, so that quotes and
// wildcard characters in them match only themselves.
QString AddressSelectionSql(const QString& columns, const QString& prefix, const QString& group);

// The suite's shared address table ADDRESS (index ADDRESSID on ID) in the
// address folder. The invoice book only reads it.
class TDBAdress : public TDatabaseWrapper {
public:
    explicit TDBAdress(ErrorHandler onError = {});
    QString ClassName() const override { return QStringLiteral("TDBAdress"); }
    void AlterTables() override {}

    // Loads the row with this identifier: the XML of XMLDATA, then the column
    // values over it. False (reported only for engine errors) when there is none.
    bool LoadAddress(const QString& id, TCustomerAddress& address);
    // Pairs (display text, identifier) of the addresses whose identifier begins
    // with `prefix` (exactly, letter case included) and whose group equals
    // `group`; an empty prefix or group does not restrict. 0, or -1 with an
    // empty list when the query failed.
    int SelectionList(const QString& prefix, const QString& group,
                      TDoubleStringListObjectList& target);
    // The identifiers of the same selection.
    int IdentifierList(const QString& prefix, const QString& group, QStringList& target);

protected:
    void DefineTable(TDatabaseTable& table) override;
    void CreateTables() override;
    void AssignTableName() override;

private:
    template <class ReadRow>
    int runSelection(const QString& columns, const QString& prefix, const QString& group,
                     ReadRow readRow);
};

}  // namespace kwm
