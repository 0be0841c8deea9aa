#pragma once

#include <QMap>
#include <QStringList>
#include <QWidget>

class QTableWidget;

namespace kwm {

// An editable grid of text rows with the buttons "Neu" and "Loeschen", for the
// lists of an address (postal addresses, contact data, payment ways). Columns
// named in `flagColumns` hold a check box whose text is "-1" (set) or "0";
// columns with choices a drop-down list whose text is the chosen index.
class AddressGrid : public QWidget {
    Q_OBJECT
public:
    AddressGrid(const QStringList& titles, QList<int> flagColumns, QWidget* parent = nullptr);

    // The column offers these choices; its text is the chosen index (a text
    // that is no index of a choice is offered and kept as it is).
    void SetChoices(int column, const QStringList& choices);
    void SetRows(const QList<QStringList>& rows);
    QList<QStringList> Rows() const;
    QTableWidget* Table() const { return table_; }
    // Appends an empty row and makes it current.
    void AddRow();

signals:
    void rowsChanged();

private:
    void setRow(int row, const QStringList& values);

    QTableWidget* table_;
    QList<int> flagColumns_;
    QMap<int, QStringList> choices_;
};

}  // namespace kwm
