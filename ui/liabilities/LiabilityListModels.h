#pragma once

#include <QAbstractTableModel>

namespace kwm {

class OpenLiabilities;
class TERgZbReferenzObjectList;

// The open list: one row per invoice found, late rows green, invoices whose
// document number the supplier used twice marked; each cell's hint is its text.
class OpenLiabilitiesModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 9;
    OpenLiabilitiesModel(const OpenLiabilities& list, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The list changed as a whole.
    void Reset();

private:
    QString text(int row, int column) const;

    const OpenLiabilities& list_;
};

// The payment list in its order of adding.
class PaymentListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 8;
    PaymentListModel(const TERgZbReferenzObjectList& payments, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void Reset();

private:
    QString text(int row, int column) const;

    const TERgZbReferenzObjectList& payments_;
};

}  // namespace kwm
