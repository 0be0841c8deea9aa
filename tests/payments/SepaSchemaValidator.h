#pragma once

#include <QByteArray>
#include <string>

namespace kwm::test {

// What libxml2 reports about `document`, one problem a line; empty when the document
// is well-formed and satisfies `schema`, a file of the shared sepa-xsd folder. An
// empty `schema` checks well-formedness only. Each schema is read once per program.
std::string SchemaProblems(const QByteArray& document, const std::string& schema);

}  // namespace kwm::test
