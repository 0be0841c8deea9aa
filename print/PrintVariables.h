#pragma once

#include <QString>
#include <utility>
#include <vector>

namespace kwm {

// The named text variables of a print job ("$Datum$", "$AdresseLang$" ...), in
// the order they were first set; setting a name again replaces its value in place.
class TPrintVariables {
public:
    void Set(const QString& name, const QString& value);
    // Empty for a name never set.
    QString Value(const QString& name) const;
    const std::vector<std::pair<QString, QString>>& Entries() const { return entries_; }
    // `text` with every "$name$" of a set variable replaced by its value.
    QString Replace(const QString& text) const;

private:
    std::vector<std::pair<QString, QString>> entries_;
};

}  // namespace kwm
