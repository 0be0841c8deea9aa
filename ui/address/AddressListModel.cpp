/*
 * Serves the address table as a read-only list model with four columns. Paging is left to
 * PagedTableModel, which this class gives the table's cursor and a way to log read errors. The
 * field names passed to the base follow the order of the Column enum, and data and NumberAt index
 * a row's values by those enum values.
 */
#include "ui/address/AddressListModel.h"

#include "address/DBAddressBook.h"
#include "core/Protocol.h"
#include "core/Translate.h"

namespace kwm {

AddressListModel::AddressListModel(TDBAddressBook& table, QObject* parent)
    : PagedTableModel({QStringLiteral("ID"), QStringLiteral("DISPLAYTXT"),
                       QStringLiteral("ADDRGRP"), QStringLiteral("ORT")},
                      parent),
      table_(table) {
    Reload();
}

TDatabaseCursor* AddressListModel::cursor() const {
    // There is no cursor while the table is closed.
    return table_.Opened ? &table_.Cursor() : nullptr;
}

void AddressListModel::reportReadFailure(const std::exception& error) const {
    Protocol(plError, Tr("Datenbankfehler."), error);
}

int AddressListModel::columnCount(const QModelIndex& parent) const {
    // The model is a flat table, so child indices have no columns.
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant AddressListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        role != Qt::DisplayRole)
        return {};
    const TDatabaseCursor::Row* row = rowAt(index.row());
    // A null row shows as an empty cell.
    return row ? row->values.at(index.column()) : QVariant();
}

QVariant AddressListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        case colNumber:
            return Tr("Nummer");
        case colDisplay:
            return Tr("Anzeigetext");
        case colGroup:
            return Tr("Gruppe");
        case colTown:
            return Tr("Ort");
        default:
            return {};
    }
}

QString AddressListModel::NumberAt(int row) const {
    const TDatabaseCursor::Row* found = rowAt(row);
    return found ? found->values.at(colNumber).toString() : QString();
}

}  // namespace kwm
