#pragma once

#include <QString>
#include <variant>
#include <vector>

#include "core/DatabaseTable.h"
#include "planner/PlannerEvent.h"

namespace kwm {

class SqlStatement;

// The columns of 001PLANNEREVENTS, each with the event field it holds: one
// table serves the definition of the table and the writing of a row.
namespace plannerrow {

using Member = std::variant<std::monostate, int TPlannerEvent::*, bool TPlannerEvent::*,
                            double TPlannerEvent::*, QString TPlannerEvent::*>;

struct Column {
    const char* name;
    TFieldType type;
    int size;
    bool required;
    Member member;  // none for XMLDATA, the event's XML
};

const std::vector<Column>& EventColumns();
// Binds every column but RecordID to ?1, ?2, ... in table order; texts are cut
// to the size of their column, XMLDATA is the event's XML.
void BindEvent(SqlStatement& statement, TPlannerEvent& event);

}  // namespace plannerrow

// The text cut to at most `size` characters, never inside a character that
// takes two UTF-16 code units.
QString CutToColumn(const QString& text, int size);

}  // namespace kwm
