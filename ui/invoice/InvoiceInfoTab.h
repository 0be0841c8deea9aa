#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace kwm {

class DateEdit;
class TDoubleStringsEditorFrame;
class TERechnungsJConfig;

// The controls of the tab "Informationen zur Rechnung": entry date, marks with
// their choice box and commands, remarks, references to other invoices and the
// accounting-export flag.
class TInvoiceInfoTab : public QWidget {
    Q_OBJECT
public:
    explicit TInvoiceInfoTab(QWidget* parent = nullptr);

    // The configured mark texts that are not blank, without an empty entry.
    void FillChoices(const TERechnungsJConfig& config);

    DateEdit* entryDate = nullptr;
    QListWidget* marks = nullptr;
    QComboBox* markChoice = nullptr;
    QPushButton* addMark = nullptr;
    QPushButton* deleteMark = nullptr;
    QPushButton* markUp = nullptr;
    QPushButton* markDown = nullptr;
    QPlainTextEdit* remarks = nullptr;
    TDoubleStringsEditorFrame* references = nullptr;
    QCheckBox* exported = nullptr;
    QLabel* exportedBy = nullptr;

private:
    QWidget* buildMarks();
};

}  // namespace kwm
