#pragma once

#include "ui/common/PagedTableModel.h"

namespace kwm {

class JournalStore;

// The invoices of the journal as a read-only table, in the order and under the
// word filter of the journal's cursor, read a page at a time; a long list
// shows its rows before it counts them. Nothing is read while the journal is
// not open.
class JournalListModel : public PagedTableModel {
    Q_OBJECT
public:
    enum Column {
        colNumber,
        colSupplierDocNo,
        colDate,
        colDue,
        colDescription,
        colSupplier,
        colGross,
        colOpen,
        ColumnCount
    };

    // Unfiltered lists of more invoices are counted after their rows are shown.
    static constexpr int CountingLimit = 20000;

    explicit JournalListModel(JournalStore& journal, QObject* parent = nullptr);

    // The journal index that sorts by the column; empty for the other columns.
    static QString IndexOfColumn(int column);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // The internal number of a row; empty outside the rows.
    QString NumberAt(int row) const;

protected:
    TDatabaseCursor* cursor() const override;
    int positionOfCurrent(TDatabaseCursor& cursor) const override;
    std::optional<std::vector<TDatabaseCursor::Row>> readRowsAt(int first,
                                                                int count) const override;
    void reportReadFailure(const std::exception& error) const override;

private:
    QString displayText(const TDatabaseCursor::Row& row, int column) const;

    JournalStore& journal_;
};

}  // namespace kwm
