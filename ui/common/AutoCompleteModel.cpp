/*
 * Keeps every entry in insertion order in entries_, with rowOfNumber_ mapping each number to its
 * index there. matches_ holds, in the same order, the indices of the entries that pass the current
 * filter, and a view row is a position in matches_. setEntries and setFilterText rebuild matches_
 * inside a model reset; addEntry appends at most one match with a row insertion.
 */
#include "ui/common/AutoCompleteModel.h"

namespace kwm {

void AutoCompleteModel::setEntries(const TDoubleStringListObjectList& entries) {
    beginResetModel();
    entries_.clear();
    rowOfNumber_.clear();
    entries_.reserve(static_cast<std::size_t>(entries.Count()));
    for (const auto& pair : entries) {
        // A number seen before is skipped, so the first pair for a number wins and rowOfNumber_
        // stays one-to-one with entries_.
        if (rowOfNumber_.contains(pair->Key)) continue;
        rowOfNumber_.insert(pair->Key, static_cast<int>(entries_.size()));
        // The display text is folded once here, so each filter pass only compares.
        entries_.push_back({pair->Key, pair->Value, pair->Value.toCaseFolded()});
    }
    rebuildMatches();
    endResetModel();
}

void AutoCompleteModel::addEntry(const QString& number, const QString& displayText) {
    if (containsNumber(number)) return;
    const int index = static_cast<int>(entries_.size());
    rowOfNumber_.insert(number, index);
    entries_.push_back({number, displayText, displayText.toCaseFolded()});
    // An entry failing the current filter is still stored and shows once the filter changes. A new
    // match is always the last entry, so appending keeps matches_ in entry order.
    if (!matches(entries_.back())) return;
    const int row = static_cast<int>(matches_.size());
    beginInsertRows({}, row, row);
    matches_.push_back(index);
    endInsertRows();
}

void AutoCompleteModel::setFilterText(const QString& typed) {
    beginResetModel();
    // Numbers are compared in capitals and case-sensitively: a typed "ab1" becomes prefix "AB1",
    // which matches number "AB12" but not "ab12".
    numberPrefix_ = typed.toUpper();
    foldedText_ = typed.toCaseFolded();
    rebuildMatches();
    endResetModel();
}

bool AutoCompleteModel::matches(const Entry& entry) const {
    return entry.number.startsWith(numberPrefix_) || entry.foldedDisplayText.contains(foldedText_);
}

void AutoCompleteModel::rebuildMatches() {
    matches_.clear();
    for (std::size_t index = 0; index < entries_.size(); ++index)
        if (matches(entries_[index])) matches_.push_back(static_cast<int>(index));
}

QString AutoCompleteModel::numberAt(int row) const {
    if (row < 0 || row >= rowCount()) return {};
    return entries_[static_cast<std::size_t>(matches_[static_cast<std::size_t>(row)])].number;
}

int AutoCompleteModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(matches_.size());
}

QVariant AutoCompleteModel::data(const QModelIndex& index, int role) const {
    // Rejects invalid indexes, indexes out of range and those with a parent before matches_ is
    // indexed.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& entry =
        entries_[static_cast<std::size_t>(matches_[static_cast<std::size_t>(index.row())])];
    if (role == Qt::DisplayRole)
        return QString(entry.number + QLatin1Char('\t') + entry.displayText);
    if (role == NumberRole) return entry.number;
    return {};
}

}  // namespace kwm
