/*
 * Stores a planner task's details as XML: the parser remembers the open element and collects text
 * only inside "details", and writing emits that text escaped within "task".
 */
#include "planner/PlannerTask.h"

#include "core/XmlEscape.h"

namespace kwm {

void TPlannerTask::WriteXML(bool) {
    WriteLine(u"<task>");
    WriteLineFmt(QStringLiteral("  <details>%s</details>"), {XMLEscape(details)});
    WriteLine(u"</task>");
}

void TPlannerTask::StartElement(const QString& name, const TXMLAttributes&) {
    CurrentElement = name;
}

void TPlannerTask::Characters(QStringView text) {
    if (CurrentElement == QLatin1String("details")) details.append(text);
}

void TPlannerTask::EndElement(const QString&) { CurrentElement.clear(); }

}  // namespace kwm
