#pragma once

#include <QString>
#include <optional>

#include "core/Formats.h"
#include "core/XmlCoreObject.h"

namespace kwm {

// One appointment of the suite's planner: a row of 001PLANNEREVENTS, whose
// XMLDATA holds the file to run, its parameters, the notes and the files as
// the element "event".
class TPlannerEvent : public TDBXMLCoreObject {
public:
    enum AdvanceType { atMinutes = 0, atHours = 1, atDays = 2 };
    enum RepeatKind { rcNone = 0, rcDefined = 7 };

    TPlannerEvent();

    int RecordID = 0;  // 0 until the row is written
    int ResourceID = 0;
    bool AllDayEvent = false;
    TDateTime StartTime = 0;
    TDateTime EndTime = 0;
    QString Description;  // the subject
    int Category = 0;
    bool AlarmSet = false;
    int AlarmAdvance = 0;
    int AlarmAdvanceType = atMinutes;
    bool RunSet = false;
    bool SMSSet = false;
    TDateTime SnoozeTime = 0;
    int RepeatCode = rcNone;
    TDateTime RepeatRangeEnd = 0;  // 0: for ever
    int CustomInterval = 0;        // days between repeats of RepeatCode 7
    QString Ort;
    int VorgangTyp = 0;
    QString VorgangReferenz;
    QString VorgangMandant;
    QString SyncReferenz;
    TDateTime SyncChangedLocal = 0;
    TDateTime SyncChangedRemote = 0;
    TDateTime SyncAtLast = 0;
    // Kept in XMLDATA
    QString runsetfile;
    QString runsetfileparams;
    QString note;
    QString files;

    void StartElement(const QString& name, const TXMLAttributes& attributes) override;
    void Characters(QStringView text) override;
    void EndElement(const QString& name) override;
    void Clear() override;
    void WriteXML(bool full) override;
    QString ClassName() const override { return QStringLiteral("TPlannerEvent"); }

    // The reminder's lead time in minutes; 0 without a reminder.
    int AlarmAdvanceMinutes() const;
};

// Why an appointment cannot be accepted, in the order the dialog checks; the
// field names which control gets the focus.
struct TPlannerEventRefusal {
    enum class Field { Interval, Resource, EndTime };
    Field field;
    QString text;
};
std::optional<TPlannerEventRefusal> RefusalOf(const TPlannerEvent& event);

}  // namespace kwm
