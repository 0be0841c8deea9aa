/*
 * Holds one planner appointment, resets it, checks it, and moves its four free texts to and from
 * the XML kept in XMLDATA. The kXmlTexts table drives both directions. WriteXML writes one element
 * per entry. When reading, StartElement remembers the current element, Characters appends text to
 * the field with that name, and EndElement forgets the element again.
 */
#include "planner/PlannerEvent.h"

#include "core/Translate.h"
#include "core/XmlEscape.h"

namespace kwm {

namespace {

// The element of XMLDATA each text field is written as.
struct XmlText {
    const char* element;
    // A pointer to member lets one table serve both writing and reading of each field.
    QString TPlannerEvent::*field;
};
constexpr XmlText kXmlTexts[] = {{"runsetfile", &TPlannerEvent::runsetfile},
                                 {"runsetfileparams", &TPlannerEvent::runsetfileparams},
                                 {"note", &TPlannerEvent::note},
                                 {"files", &TPlannerEvent::files}};

}  // namespace

TPlannerEvent::TPlannerEvent() { Clear(); }

void TPlannerEvent::Clear() {
    // The constructor runs Clear too, so every field gets its start value in this one place.
    RecordID = ResourceID = Category = AlarmAdvance = CustomInterval = VorgangTyp = 0;
    AlarmAdvanceType = atMinutes;
    RepeatCode = rcNone;
    AllDayEvent = AlarmSet = RunSet = SMSSet = false;
    StartTime = EndTime = SnoozeTime = RepeatRangeEnd = 0;
    SyncChangedLocal = SyncChangedRemote = SyncAtLast = 0;
    for (QString* text : {&Description, &Ort, &VorgangReferenz, &VorgangMandant, &SyncReferenz,
                          &runsetfile, &runsetfileparams, &note, &files})
        text->clear();
}

void TPlannerEvent::WriteXML(bool) {
    WriteLine(u"<event>");
    for (const XmlText& text : kXmlTexts) {
        const QString element = QString::fromLatin1(text.element);
        // Field text is XML-escaped. The element names come from the fixed table and are written
        // as they are.
        WriteLineFmt(QStringLiteral("  <%s>%s</%s>"),
                     {element, XMLEscape(this->*text.field), element});
    }
    WriteLine(u"</event>");
}

void TPlannerEvent::StartElement(const QString& name, const TXMLAttributes&) {
    CurrentElement = name;
}

void TPlannerEvent::Characters(QStringView text) {
    // Text is appended because a parser may deliver an element's text in pieces. Text under an
    // element not in the table, such as "event" itself, matches no entry and is dropped.
    for (const XmlText& target : kXmlTexts)
        if (CurrentElement == QLatin1String(target.element)) (this->*target.field).append(text);
}

void TPlannerEvent::EndElement(const QString&) { CurrentElement.clear(); }

// For example, AlarmAdvance 2 gives 120 with atHours and 2880 with atDays. Any other type value
// counts as minutes.
int TPlannerEvent::AlarmAdvanceMinutes() const {
    if (!AlarmSet) return 0;
    switch (AlarmAdvanceType) {
        case atHours:
            return AlarmAdvance * 60;
        case atDays:
            return AlarmAdvance * 24 * 60;
        default:
            return AlarmAdvance;
    }
}

std::optional<TPlannerEventRefusal> RefusalOf(const TPlannerEvent& event) {
    using Field = TPlannerEventRefusal::Field;
    // The checks run in a fixed order and only the first failure is returned. Equal start and end
    // times are refused as well.
    if (event.RepeatCode == TPlannerEvent::rcDefined && event.CustomInterval == 0)
        return TPlannerEventRefusal{Field::Interval,
                                    Tr("Das Wiederholungs-Intervall darf nicht 0 sein.")};
    if (event.ResourceID <= 0)
        return TPlannerEventRefusal{Field::Resource,
                                    Tr("Waehlen Sie einen Benutzer fuer diesen Termin aus!")};
    if (event.StartTime >= event.EndTime)
        return TPlannerEventRefusal{Field::EndTime,
                                    Tr("Die Startzeit muss vor der Endezeit liegen.")};
    return std::nullopt;
}

}  // namespace kwm
