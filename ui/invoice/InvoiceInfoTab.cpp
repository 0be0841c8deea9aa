/*
 * Builds the controls of the invoice-information tab in its constructor and lays them out in two
 * equally wide columns. The left column holds the entry date, the marks group and the export flag;
 * the right column holds the remarks and the two-column reference editor. The controls are public
 * members that the editor fills and reads directly. FillChoices loads the mark choices from the
 * journal configuration and can run again, because it clears the box first.
 */
#include "ui/invoice/InvoiceInfoTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Translate.h"
#include "journal/JournalConfig.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DoubleStringsEditorFrame.h"

namespace kwm {

namespace {

// Width shared by the internal-number and invoice-number columns of the reference editor.
constexpr int kReferenceColumnWidth = 120;

// Creates a button with a translated caption and an object name; the Qt parent owns and deletes
// it.
QPushButton* markButton(const char* name, const char* caption, QWidget* parent) {
    auto* button = new QPushButton(Tr(caption), parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

}  // namespace

TInvoiceInfoTab::TInvoiceInfoTab(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("InformationenZurRechnung"));
    entryDate = new DateEdit(this);
    entryDate->setObjectName(QStringLiteral("Erfassungsdatum"));
    // Capped at 120 pixels so the date field does not stretch across the form column.
    entryDate->setMaximumWidth(120);

    remarks = new QPlainTextEdit(this);
    remarks->setObjectName(QStringLiteral("Bemerkungen"));

    references = new TDoubleStringsEditorFrame(this);
    references->setObjectName(QStringLiteral("Referenzen"));
    references->setColumn(0, Tr("Interne Nr."), kReferenceColumnWidth);
    references->setColumn(1, Tr("Rechnungs-Nr."), kReferenceColumnWidth);

    exported = new QCheckBox(Tr("An FiBu exportiert"), this);
    exported->setObjectName(QStringLiteral("FibuExportiert"));
    exportedBy = new QLabel(this);
    exportedBy->setObjectName(QStringLiteral("FibuExportiertVon"));

    auto* left = new QFormLayout;
    left->addRow(Tr("Erfassungsdatum"), entryDate);
    // buildMarks sets the mark member pointers, so they are valid only once the constructor has
    // finished.
    left->addRow(buildMarks());
    auto* exportRow = new QHBoxLayout;
    exportRow->addWidget(exported);
    // Stretch 1 gives the spare width to the label beside the checkbox.
    exportRow->addWidget(exportedBy, 1);
    left->addRow(exportRow);

    auto* right = new QVBoxLayout;
    right->addWidget(new QLabel(Tr("Bemerkungen"), this));
    right->addWidget(remarks, 1);
    right->addWidget(new QLabel(Tr("Referenzen auf andere Rechnungen"), this));
    right->addWidget(references, 1);

    auto* layout = new QHBoxLayout(this);
    // Equal stretch factors split the width evenly between the two columns.
    layout->addLayout(left, 1);
    layout->addLayout(right, 1);
}

QWidget* TInvoiceInfoTab::buildMarks() {
    auto* group = new QGroupBox(Tr("Kennzeichen"), this);
    marks = new QListWidget(group);
    marks->setObjectName(QStringLiteral("Kennzeichen"));
    markChoice = new QComboBox(group);
    markChoice->setObjectName(QStringLiteral("Kennzeichenauswahl"));
    markChoice->setEditable(true);
    // Editable with NoInsert: typed text stays in the edit field and is never added to the
    // choices; addMark in the editor reads it from currentText.
    markChoice->setInsertPolicy(QComboBox::NoInsert);
    addMark = markButton("KennzeichenHinzufuegen", "Hinzufuegen", group);
    deleteMark = markButton("KennzeichenLoeschen", "Loeschen", group);
    markUp = markButton("KennzeichenAuf", "Nach oben", group);
    markDown = markButton("KennzeichenAb", "Nach unten", group);

    auto* grid = new QGridLayout(group);
    grid->addWidget(new QLabel(Tr("Kennzeichenauswahl"), group), 0, 0);
    grid->addWidget(markChoice, 0, 1);
    grid->addWidget(addMark, 0, 2);
    // The list spans rows 1 to 4 in columns 0 and 1; the stretch on row 4 keeps the three buttons
    // at the top beside it.
    grid->addWidget(marks, 1, 0, 4, 2);
    grid->addWidget(deleteMark, 1, 2);
    grid->addWidget(markUp, 2, 2);
    grid->addWidget(markDown, 3, 2);
    grid->setRowStretch(4, 1);
    return group;
}

void TInvoiceInfoTab::FillChoices(const TERechnungsJConfig& config) {
    markChoice->clear();
    for (const QString& mark : config.kz)
        if (!mark.trimmed().isEmpty()) markChoice->addItem(mark);
    // Shows every choice without scrolling; an empty box keeps the default limit.
    if (markChoice->count() > 0) markChoice->setMaxVisibleItems(markChoice->count());
}

}  // namespace kwm
