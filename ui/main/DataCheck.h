#pragma once

#include <QWidget>

namespace kwm {

class InvoiceBook;

// The empty part of the command bar: a click there starts the data check.
class DataCheckArea : public QWidget {
    Q_OBJECT
public:
    explicit DataCheckArea(QWidget* parent);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// Asks for the access code (the administrator's name of the settings); with
// it, checks the journal, writes the numbers of the invoices that do not add
// up to "fehlerergj.txt" in the temporary folder and opens that file.
void RunDataCheck(InvoiceBook& book);

}  // namespace kwm
