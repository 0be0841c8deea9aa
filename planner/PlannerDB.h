#pragma once

#include <QString>
#include <vector>

#include "core/DatabaseWrapper.h"

namespace kwm {

class TPlannerEvent;

// A resource (user) of the planner: a row of 003PLANNERRESOURCES.
struct TPlannerResource {
    int RecordID = 0;
    QString ResourceName;
};
using TPlannerResources = std::vector<TPlannerResource>;

// The name shown for a resource number: "Unbekannte Ressource" when the list has none.
QString ResourceDisplayName(const TPlannerResources& resources, int recordId);
// The resource whose name is the user's, ignoring case; 0 when there is none.
int ResourceOfUser(const TPlannerResources& resources, const QString& userName);

// The suite's planner tables in the folder "PLANNER" below the data folder:
// appointments (001PLANNEREVENTS), tasks (002PLANNERTASKS) and resources
// (003PLANNERRESOURCES). Record numbers are given on insert, one above the
// table's highest, inside the writing transaction.
class TPlannerDB : public TDatabaseWrapper {
public:
    explicit TPlannerDB(ErrorHandler onError = {});
    QString ClassName() const override { return QStringLiteral("TPlannerDB"); }
    // Rebuilds a table of an older layout to the current one, keeping its rows.
    void AlterTables() override;

    // Writes the event as a new row and gives it its record number. False after
    // the protocol entry "TVpManager.EventSave", the event's text and
    // "Datensatz wurde nicht geschrieben." when the row was not written.
    bool SaveEvent(TPlannerEvent& event);
    // The resources by name; empty (reported) when they cannot be read.
    TPlannerResources Resources();
    // Adds a resource with this name (cut to its column) and returns its number.
    // Throws SqlError when it cannot be written.
    int AddResource(const QString& name);

protected:
    void DefineTable(TDatabaseTable& table) override;
    void CreateTables() override;
    void AssignTableName() override;
};

}  // namespace kwm
