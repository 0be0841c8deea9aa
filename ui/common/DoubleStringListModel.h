#pragma once

#include "core/DoubleString.h"

#include <QAbstractTableModel>

namespace kwm {

// A list of key/value pairs as a table: column 0 the keys, column 1 the values.
class DoubleStringListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    const TDoubleStringList& pairs() const { return pairs_; }
    void setPairs(const TDoubleStringList& pairs);
    void appendPair(const TDoubleString& pair);
    void removePair(int row);
    void setHeader(int column, const QString& caption);
    void setEditable(bool editable) { editable_ = editable; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TDoubleStringList pairs_;
    QString headers_[2];
    bool editable_ = true;
};

}  // namespace kwm
