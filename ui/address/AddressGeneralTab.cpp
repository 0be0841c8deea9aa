/*
 * Builds a form of the address's general fields and moves them between a TCustomerAddress and the
 * widgets. Show fills every widget from the address, and Take writes every widget back into it,
 * field for field. Each line edit comes from the helper line, which names it by its untranslated
 * German key, caps its length and adds it as a labelled row. The rows therefore appear in the
 * order of the calls in the constructor.
 */
#include "ui/address/AddressGeneralTab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

#include "address/CustomerAddress.h"
#include "core/Translate.h"
#include "ui/common/DateEdit.h"

namespace kwm {

AddressGeneralTab::AddressGeneralTab(QWidget* parent) : QWidget(parent) {
    auto* form = new QFormLayout(this);
    // The maximum lengths cut longer values, because QLineEdit truncates any text set beyond its
    // limit; a 25-character number shows as its first 20 characters, and Take returns those 20.
    number_ = line(form, "Adressnummer", Tr("Adressnummer"), 20);
    display_ = line(form, "Anzeigetext", Tr("Anzeigetext"), 255);
    group_ = line(form, "Adressgruppe", Tr("Adressgruppe"), 50);
    language_ = line(form, "Sprache", Tr("Sprache"), 10);
    vatId_ = line(form, "UStIdNr", Tr("USt-IdNr."), 40);
    taxNumber_ = line(form, "Steuernummer", Tr("Steuernummer"), 40);
    ownId_ = line(form, "Kundennummer", Tr("Unsere Kundennummer"), 40);
    vatDisplay_ = new QComboBox;
    vatDisplay_->setObjectName(QStringLiteral("MwStAusweis"));
    // The item index is the stored value: mwstausw 0, 1 or 2 selects these entries in this order,
    // and Take stores currentIndex back, so the order of the entries must not change.
    vatDisplay_->addItems({Tr("MwSt. ausweisen"), Tr("MwSt. nicht ausweisen"),
                           Tr("MwSt. im Bruttobetrag enthalten")});
    form->addRow(Tr("MwSt.-Ausweis"), vatDisplay_);
    paragr13b_ = new QCheckBox(Tr("Steuerschuldnerschaft des Leistungsempfaengers (13b UStG)"));
    paragr14b_ = new QCheckBox(Tr("Rechnung ueber Bauleistung (14b UStG)"));
    paragr6a_ = new QCheckBox(Tr("Innergemeinschaftliche Lieferung (6a UStG)"));
    // Each check box carries its own text, so its row gets an empty label.
    for (QCheckBox* box : {paragr13b_, paragr14b_, paragr6a_}) form->addRow(QString(), box);
    forward_ = line(form, "Weiterleitung", Tr("Weiterleitung an"), 20);
    resubmission_ = new DateEdit;
    resubmission_->setObjectName(QStringLiteral("Wiedervorlage"));
    form->addRow(Tr("Wiedervorlage am"), resubmission_);
    resubmissionText_ = line(form, "WiedervorlageText", Tr("Wiedervorlage-Text"), 40);
    resubmissionUser_ = line(form, "WiedervorlageBenutzer", Tr("Wiedervorlage fuer"), 20);
}

// Returns the edit so the caller can keep it as a member; adding it to the form layout places it
// on this tab.
QLineEdit* AddressGeneralTab::line(QFormLayout* form, const char* name, const QString& label,
                                   int maxLength) {
    auto* edit = new QLineEdit;
    edit->setObjectName(QLatin1String(name));
    edit->setMaxLength(maxLength);
    form->addRow(label, edit);
    return edit;
}

void AddressGeneralTab::Show(const TCustomerAddress& address, bool numberEditable) {
    number_->setText(address.id);
    // A read-only number is still shown, and Take copies it back unchanged.
    number_->setReadOnly(!numberEditable);
    display_->setText(address.displaytxt);
    group_->setText(address.addrgrp);
    language_->setText(address.sprache);
    vatId_->setText(address.ustidnr);
    taxNumber_->setText(address.stnr);
    ownId_->setText(address.ownid);
    vatDisplay_->setCurrentIndex(address.mwstausw);
    paragr13b_->setChecked(address.paragr13b);
    paragr14b_->setChecked(address.paragr14b);
    paragr6a_->setChecked(address.paragr6a);
    forward_->setText(address.idweiterl);
    resubmission_->setDate(address.wv);
    resubmissionText_->setText(address.wvtxt);
    resubmissionUser_->setText(address.wvuser);
}

void AddressGeneralTab::Take(TCustomerAddress& address) const {
    address.id = number_->text();
    address.displaytxt = display_->text();
    address.addrgrp = group_->text();
    address.sprache = language_->text();
    address.ustidnr = vatId_->text();
    address.stnr = taxNumber_->text();
    address.ownid = ownId_->text();
    address.mwstausw = vatDisplay_->currentIndex();
    address.paragr13b = paragr13b_->isChecked();
    address.paragr14b = paragr14b_->isChecked();
    address.paragr6a = paragr6a_->isChecked();
    address.idweiterl = forward_->text();
    address.wv = resubmission_->date();
    address.wvtxt = resubmissionText_->text();
    address.wvuser = resubmissionUser_->text();
}

}  // namespace kwm
