#pragma once

#include "ui/common/PagedTableModel.h"

namespace kwm {

class TDBAddressBook;

// The addresses of the address book as a read-only table in number order,
// under the book's search, read a page at a time from the address list.
class AddressListModel : public PagedTableModel {
    Q_OBJECT
public:
    enum Column { colNumber, colDisplay, colGroup, colTown, ColumnCount };

    explicit AddressListModel(TDBAddressBook& table, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // The address number of a row; empty outside the rows.
    QString NumberAt(int row) const;

protected:
    TDatabaseCursor* cursor() const override;
    void reportReadFailure(const std::exception& error) const override;

private:
    TDBAddressBook& table_;
};

}  // namespace kwm
