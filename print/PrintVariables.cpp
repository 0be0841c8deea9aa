/*
 * Keeps name and value pairs in a vector that is searched linearly, in first-set order.
 */
#include "print/PrintVariables.h"

namespace kwm {

void TPrintVariables::Set(const QString& name, const QString& value) {
    for (auto& entry : entries_) {
        if (entry.first == name) {
            entry.second = value;
            return;
        }
    }
    entries_.emplace_back(name, value);
}

QString TPrintVariables::Value(const QString& name) const {
    for (const auto& entry : entries_)
        if (entry.first == name) return entry.second;
    return {};
}

QString TPrintVariables::Replace(const QString& text) const {
    // Text without any '$' is returned as it is, without a pass over the variables.
    if (!text.contains(QLatin1Char('$'))) return text;
    QString result = text;
    // Names are replaced literally and in first-set order. A value that contains the name of a
    // later variable is therefore replaced again.
    for (const auto& [name, value] : entries_) result.replace(name, value);
    return result;
}

}  // namespace kwm
