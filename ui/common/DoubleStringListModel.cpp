/*
 * Backs a two-column Qt table with a list of key/value pairs: column 0 reads and writes each
 * pair's Key, column 1 its Value. Each change to the list is wrapped in the matching begin/end
 * notification (reset, insert rows, remove rows) so attached views stay in step. Edits through
 * setData emit dataChanged only when the text really changes. One editable flag is checked by both
 * flags() and setData.
 */
#include "ui/common/DoubleStringListModel.h"

#include <memory>

namespace kwm {

// Builds a new TDoubleString from each given pair, so later edits in the model leave the caller's
// list untouched.
void DoubleStringListModel::setPairs(const TDoubleStringListObjectList& pairs) {
    beginResetModel();
    pairs_.Clear();
    for (const auto& pair : pairs) pairs_.Add(std::make_unique<TDoubleString>(*pair));
    endResetModel();
}

void DoubleStringListModel::appendPair(const QString& key, const QString& value) {
    // The new row goes after the last one: with 3 pairs, row 3 is announced and then filled.
    beginInsertRows({}, pairs_.Count(), pairs_.Count());
    pairs_.Add(std::make_unique<TDoubleString>(TDoubleString{key, value}));
    endInsertRows();
}

void DoubleStringListModel::removePair(int row) {
    // Out-of-range rows, including -1 for no selection, are ignored and announce nothing.
    if (row < 0 || row >= pairs_.Count()) return;
    beginRemoveRows({}, row, row);
    pairs_.Delete(row);
    endRemoveRows();
}

void DoubleStringListModel::setHeader(int column, const QString& caption) {
    // Only columns 0 and 1 have captions; other numbers are ignored.
    if (column < 0 || column > 1) return;
    headers_[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

int DoubleStringListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: only the invisible root has rows and columns.
    return parent.isValid() ? 0 : pairs_.Count();
}

int DoubleStringListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QVariant DoubleStringListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid)) return {};
    // Other roles such as tooltips or fonts get an empty variant, so the view falls back to its
    // defaults.
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    const TDoubleString& pair = pairs_[index.row()];
    return index.column() == 0 ? pair.Key : pair.Value;
}

bool DoubleStringListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::EditRole || !editable_)
        return false;
    TDoubleString& pair = pairs_[index.row()];
    // Writes through a reference into the stored pair, picking Key for column 0 and Value for any
    // other column.
    QString& field = index.column() == 0 ? pair.Key : pair.Value;
    const QString text = value.toString();
    // Unchanged text still reports success but emits nothing, so dataChanged listeners only see
    // real edits.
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

QVariant DoubleStringListModel::headerData(int section, Qt::Orientation orientation,
                                           int role) const {
    // Only the two horizontal captions are custom; vertical headers and other roles fall back to
    // the base class.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 2)
        return headers_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

}  // namespace kwm
