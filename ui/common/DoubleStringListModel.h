/*
 * Declares a table model that holds its own key/value pairs, lets them be replaced, appended and
 * removed with row notifications, and lets the owner name both columns and switch in-place editing
 * on or off.
 */
#pragma once

#include <QAbstractTableModel>

#include "core/DoubleString.h"

namespace kwm {

// A list of key/value pairs as a table: column 0 the keys, column 1 the values.
class DoubleStringListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The live list the model shows, including edits made in the table.
    const TDoubleStringListObjectList& pairs() const { return pairs_; }
    // Shows copies of the pairs.
    void setPairs(const TDoubleStringListObjectList& pairs);
    void appendPair(const QString& key, const QString& value);
    void removePair(int row);
    void setHeader(int column, const QString& caption);
    // Read by flags() and setData on each call.
    void setEditable(bool editable) { editable_ = editable; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    TDoubleStringListObjectList pairs_;
    QString headers_[2];
    // On by default, so cells are editable unless switched off.
    bool editable_ = true;
};

}  // namespace kwm
