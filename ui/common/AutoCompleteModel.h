#pragma once

#include <QAbstractListModel>
#include <QHash>
#include <vector>

#include "core/DoubleString.h"

namespace kwm {

// The entries of a type-ahead list, (number, display text) pairs, filtered by the
// typed text: an entry matches when its number begins with the text in capitals
// or its display text contains the text, capitals ignored; an empty text matches
// every entry. Rows show "number<Tab>display text"; NumberRole gives the number.
class AutoCompleteModel : public QAbstractListModel {
    Q_OBJECT
public:
    static constexpr int NumberRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    void setEntries(const TDoubleStringListObjectList& entries);
    // Adds an entry unless its number is known; the filter is applied to it.
    void addEntry(const QString& number, const QString& displayText);
    bool containsNumber(const QString& number) const { return rowOfNumber_.contains(number); }
    int entryCount() const { return static_cast<int>(entries_.size()); }

    void setFilterText(const QString& typed);
    QString numberAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Entry {
        QString number;
        QString displayText;
        QString foldedDisplayText;
    };
    bool matches(const Entry& entry) const;
    void rebuildMatches();

    std::vector<Entry> entries_;
    QHash<QString, int> rowOfNumber_;
    std::vector<int> matches_;
    QString numberPrefix_;
    QString foldedText_;
};

}  // namespace kwm
