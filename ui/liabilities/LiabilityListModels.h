#pragma once

#include <QAbstractTableModel>
#include <span>

namespace kwm {

class OpenLiabilities;
class TERgZbReferenzObjectList;

// A read-only list of rows under fixed, translated column titles, shown anew
// as a whole when its rows change.
class TitledListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    TitledListModel(std::span<const char* const> titles, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    // The list changed as a whole.
    void Reset();

protected:
    virtual int rows() const = 0;

private:
    std::span<const char* const> titles_;
};

// The open list: one row per invoice found, late rows green, invoices whose
// document number the supplier used twice marked; each cell's hint is its text.
class OpenLiabilitiesModel : public TitledListModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 9;
    OpenLiabilitiesModel(const OpenLiabilities& list, QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;

protected:
    int rows() const override;

private:
    QString text(int row, int column) const;

    const OpenLiabilities& list_;
};

// The payment list in its order of adding.
class PaymentListModel : public TitledListModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 8;
    PaymentListModel(const TERgZbReferenzObjectList& payments, QObject* parent);

    QVariant data(const QModelIndex& index, int role) const override;

protected:
    int rows() const override;

private:
    QString text(int row, int column) const;

    const TERgZbReferenzObjectList& payments_;
};

}  // namespace kwm
