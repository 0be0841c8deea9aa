/*
 * Lists the columns of the events table, each with the TPlannerEvent field it holds, and binds an
 * event into an insert from that list. For each column, std::visit on the member variant chooses
 * the value to bind: the event's whole XML, a text cut to the column size, or a plain value. Both
 * the table definition and SaveEvent's placeholders are built from the same list.
 */
#include "planner/PlannerEventRow.h"

#include <type_traits>

#include "core/SqlDatabase.h"

namespace kwm {

namespace plannerrow {

namespace {
using E = TPlannerEvent;
using enum TFieldType;
}  // namespace

const std::vector<Column>& EventColumns() {
    // The index is meaningful: column i is bound to parameter i, and RecordID must stay first
    // because BindEvent skips it. The list is built once on first use.
    static const std::vector<Column> columns = {
        {"RecordID", Integer, 0, true, &E::RecordID},
        {"ResourceID", Integer, 0, false, &E::ResourceID},
        {"AllDayEvent", Boolean, 0, false, &E::AllDayEvent},
        {"StartTime", DateTime, 0, true, &E::StartTime},
        {"EndTime", DateTime, 0, true, &E::EndTime},
        {"Description", Text, 255, false, &E::Description},
        {"Category", Integer, 0, false, &E::Category},
        {"AlarmSet", Boolean, 0, false, &E::AlarmSet},
        {"AlarmAdvance", Integer, 0, false, &E::AlarmAdvance},
        {"AlarmAdvanceType", Integer, 0, false, &E::AlarmAdvanceType},
        {"RunSet", Boolean, 0, false, &E::RunSet},
        {"SMSSet", Boolean, 0, false, &E::SMSSet},
        {"SnoozeTime", DateTime, 0, false, &E::SnoozeTime},
        {"RepeatCode", Integer, 0, false, &E::RepeatCode},
        {"RepeatRangeEnd", DateTime, 0, false, &E::RepeatRangeEnd},
        {"CustomInterval", Integer, 0, false, &E::CustomInterval},
        {"Ort", Text, 100, false, &E::Ort},
        {"VorgangTyp", Integer, 0, false, &E::VorgangTyp},
        {"VorgangReferenz", Text, 100, false, &E::VorgangReferenz},
        {"VorgangMandant", Text, 50, false, &E::VorgangMandant},
        {"SyncReferenz", Text, 100, false, &E::SyncReferenz},
        {"SyncChangedLocal", DateTime, 0, false, &E::SyncChangedLocal},
        {"SyncChangedRemote", DateTime, 0, false, &E::SyncChangedRemote},
        {"SyncAtLast", DateTime, 0, false, &E::SyncAtLast},
        {"XMLDATA", Memo, 0, false, std::monostate{}},
    };
    return columns;
}

void BindEvent(SqlStatement& statement, TPlannerEvent& event) {
    const auto& columns = EventColumns();
    // The loop starts at 1 to skip RecordID, which the insert computes itself. So ResourceID goes
    // to ?1 and XMLDATA, at index 24, goes to ?24.
    for (std::size_t i = 1; i < columns.size(); ++i) {
        const Column& column = columns[i];
        const int parameter = static_cast<int>(i);
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), std::monostate>) {
                    // Only XMLDATA carries monostate. It gets the event's complete XML from
                    // GetXML.
                    statement.bind(parameter, event.GetXML(false));
                } else {
                    const auto& value = event.*member;
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QString>)
                        statement.bind(parameter, CutToColumn(value, column.size));
                    else
                        statement.bind(parameter, value);
                }
            },
            column.member);
    }
}

}  // namespace plannerrow

QString CutToColumn(const QString& text, int size) {
    // For size 5 and the text "abcd" followed by a two-unit character, at(4) is a high surrogate,
    // so length drops to 4 and "abcd" is returned. Size 0 gives an empty text.
    if (text.size() <= size) return text;
    int length = size;
    if (length > 0 && text.at(length - 1).isHighSurrogate()) --length;
    return text.left(length);
}

}  // namespace kwm
