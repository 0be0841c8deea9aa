#include "ui/common/DoubleStringListModel.h"

namespace kwm {

void DoubleStringListModel::setPairs(const TDoubleStringList& pairs) {
    beginResetModel();
    pairs_ = pairs;
    endResetModel();
}

void DoubleStringListModel::appendPair(const TDoubleString& pair) {
    beginInsertRows({}, pairs_.count(), pairs_.count());
    pairs_.add(pair.key, pair.value);
    endInsertRows();
}

void DoubleStringListModel::removePair(int row) {
    if (row < 0 || row >= pairs_.count()) return;
    beginRemoveRows({}, row, row);
    pairs_.removeAt(row);
    endRemoveRows();
}

void DoubleStringListModel::setHeader(int column, const QString& caption) {
    if (column < 0 || column > 1) return;
    headers_[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int DoubleStringListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : pairs_.count();
}

int DoubleStringListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant DoubleStringListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const TDoubleString& pair = pairs_.at(index.row());
    return index.column() == 0 ? pair.key : pair.value;
}

bool DoubleStringListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole || !editable_)
        return false;
    TDoubleString& pair = pairs_[index.row()];
    QString& field = index.column() == 0 ? pair.key : pair.value;
    const QString text = value.toString();
    if (field == text) return true;
    field = text;
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

Qt::ItemFlags DoubleStringListModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags result = QAbstractTableModel::flags(index);
    if (editable_ && index.isValid()) result |= Qt::ItemIsEditable;
    return result;
}

QVariant DoubleStringListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 2)
        return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace kwm
