/*
 * Shows and takes back the address's text and partner fields, converting line ends on the way. The
 * address keeps CRLF, while the plain-text edits work with LF. Show and Take handle the same
 * fields, but the flags go in through Flags() and come back as the kz text.
 */
#include "ui/address/AddressInfoTab.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "address/CustomerAddress.h"
#include "core/Translate.h"

namespace kwm {

namespace {

// Texts of the address keep the Windows line ends of the suite.
QString shown(const QString& text) {
    // For example, "a", CRLF, "b" becomes "a", LF, "b", and stored turns it back, so a round trip
    // leaves CRLF texts unchanged.
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
QString stored(const QString& text) {
    return QString(text).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

// Creates a widget of type Edit named by the given key; the form layout places it on this tab when
// it is added as a row.
template <class Edit>
Edit* named(const char* name) {
    auto* edit = new Edit;
    edit->setObjectName(QLatin1String(name));
    return edit;
}

}  // namespace

AddressInfoTab::AddressInfoTab(QWidget* parent) : QWidget(parent) {
    auto* form = new QFormLayout(this);
    info_ = named<QPlainTextEdit>("Info");
    zinfo_ = named<QPlainTextEdit>("Zusatzinfo");
    flags_ = named<QPlainTextEdit>("Kennzeichen");
    alarm_ = new QCheckBox(Tr("Alarm"));
    alarm_->setObjectName(QStringLiteral("Alarm"));
    alarmText_ = named<QLineEdit>("AlarmText");
    at_ = named<QLineEdit>("Zuhanden");
    creditorNumber_ = named<QLineEdit>("Kreditornummer");
    creditorClerk_ = named<QLineEdit>("Kreditorbearbeiter");
    debtorNumber_ = named<QLineEdit>("Debitornummer");
    debtorLimit_ = named<QLineEdit>("Kreditlimit");
    debtorInsurance_ = named<QLineEdit>("Kreditversicherung");
    debtorRating_ = named<QLineEdit>("Bonitaet");
    // Caps the three multi-line edits at 70 pixels so they leave room for the single-line rows.
    for (QPlainTextEdit* edit : {info_, zinfo_, flags_}) edit->setMaximumHeight(70);
    form->addRow(Tr("Information"), info_);
    form->addRow(Tr("Zusatzinformation"), zinfo_);
    // The check box stands in the label column, so the alarm and its text share one row.
    form->addRow(alarm_, alarmText_);
    form->addRow(Tr("z. Hd."), at_);
    form->addRow(Tr("Kreditornummer"), creditorNumber_);
    form->addRow(Tr("Kreditor-Bearbeiter"), creditorClerk_);
    form->addRow(Tr("Debitornummer"), debtorNumber_);
    form->addRow(Tr("Kreditlimit"), debtorLimit_);
    form->addRow(Tr("Kreditversicherung"), debtorInsurance_);
    form->addRow(Tr("Bonitaet"), debtorRating_);
    form->addRow(Tr("Kennzeichen (eines je Zeile)"), flags_);
}

void AddressInfoTab::Show(const TCustomerAddress& a) {
    info_->setPlainText(shown(a.info));
    zinfo_->setPlainText(shown(a.zinfo));
    // Joins the flags with LF so the edit shows one flag per line.
    flags_->setPlainText(a.Flags().join(QLatin1Char('\n')));
    alarm_->setChecked(a.alarm);
    alarmText_->setText(a.alarmtext);
    at_->setText(a.at);
    creditorNumber_->setText(a.kreditornr);
    creditorClerk_->setText(a.kreditorbearbeiter);
    debtorNumber_->setText(a.debitornr);
    debtorLimit_->setText(a.debitorkreditlimit);
    debtorInsurance_->setText(a.debitorversicherung);
    debtorRating_->setText(a.debitorbonitaet);
}

void AddressInfoTab::Take(TCustomerAddress& a) const {
    a.info = stored(info_->toPlainText());
    a.zinfo = stored(zinfo_->toPlainText());
    // Trimming drops leading and trailing blank lines before the flags are stored with CRLF; for
    // example, "A", LF, "B", LF is stored as "A", CRLF, "B".
    const QString flags = flags_->toPlainText().trimmed();
    a.kz = stored(flags);
    a.alarm = alarm_->isChecked();
    a.alarmtext = alarmText_->text();
    a.at = at_->text();
    a.kreditornr = creditorNumber_->text();
    a.kreditorbearbeiter = creditorClerk_->text();
    a.debitornr = debtorNumber_->text();
    a.debitorkreditlimit = debtorLimit_->text();
    a.debitorversicherung = debtorInsurance_->text();
    a.debitorbonitaet = debtorRating_->text();
}

}  // namespace kwm
