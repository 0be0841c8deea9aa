#pragma once

#include <QString>

// Entity escaping of the record XML: the seven characters ' < > & LF CR " become
// entity or character references, so escaped text fits inside an attribute value
// or on one line and still keeps its line breaks. Control characters that XML
// cannot hold at all are written as blanks.
namespace kwm {

QString XMLEscape(const QString& text);
// The exact inverse of XMLEscape; any other "&" sequence is left unchanged.
QString XMLUnescape(const QString& text);
// Same length and equal code unit by code unit (case-sensitive).
bool WideEquals(const QString& a, const QString& b);

}  // namespace kwm
