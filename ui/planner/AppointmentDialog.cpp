/*
 * Edits one planner event in a modal dialog: resource, subject, category, start and end, reminder,
 * recurrence, place, a reference, a program to run and notes. The constructor builds the rows and
 * fills them from the event through showAppointment, which ends with updateEnabled so that
 * dependent controls follow their checkboxes and the repeat choice. Optional invoice dates add
 * buttons that move the start to a due date or discount deadline and shift the end by the same
 * number of days. On OK readAppointment writes every field into the event before RefusalOf checks
 * it; a refused event keeps those values while the dialog stays open and focuses the refused
 * field.
 */
#include "ui/planner/AppointmentDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "core/Protocol.h"
#include "core/Translate.h"
#include "planner/InvoiceAppointment.h"
#include "planner/PlannerEvent.h"
#include "planner/PlannerSession.h"
#include "ui/common/DateEdit.h"
#include "ui/common/DialogButtons.h"
#include "ui/common/EditStringList.h"
#include "ui/common/PrepareForm.h"

namespace kwm {

namespace {

// The time of day is stored as a fraction of a day, so milliseconds are divided by this; 12:00 is
// 43,200,000 / 86,400,000 = 0.5.
constexpr double kMillisPerDay = 24.0 * 60 * 60 * 1000;

// Sets the object name and returns the widget, so a widget can be created and named in one
// expression.
template <class T>
T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The widgets side by side; the one at `stretching` takes the room left, else nothing does.
QWidget* row(std::initializer_list<QWidget*> widgets, int stretching = -1) {
    auto* line = new QWidget;
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* widget : widgets) layout->addWidget(widget);
    // setStretch counts the widgets in the order given; without a stretching widget, a trailing
    // stretch keeps them packed to the left.
    if (stretching >= 0)
        layout->setStretch(stretching, 1);
    else
        layout->addStretch(1);
    return line;
}

// Editable with NoInsert: typed text stays as the current text without being added to the list,
// and maxLength caps how much can be typed.
QComboBox* choiceList(const char* name, const QStringList& items, int maxLength) {
    auto* box = named(new QComboBox, name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->lineEdit()->setMaxLength(maxLength);
    return box;
}

QTimeEdit* timeEdit(const char* name) {
    auto* edit = named(new QTimeEdit, name);
    edit->setDisplayFormat(QStringLiteral("HH:mm"));
    return edit;
}

double timeOfDay(const QTimeEdit* edit) {
    // Example: 06:00 gives 21,600,000 / 86,400,000 = 0.25.
    return edit->time().msecsSinceStartOfDay() / kMillisPerDay;
}

// Keeps only the time part of the day number's date and time.
QTime timeOf(TDateTime day) { return DateTimeFromDayNumber(day).time(); }

}  // namespace

TKWM00101Form3::TKWM00101Form3(TPlannerSession& session, TPlannerEvent& event,
                               const TInvoiceReminderDates* dates, QWidget* parent)
    : QDialog(parent),
      session_(session),
      event_(event),
      resources_(session.Database().Resources()) {
    setObjectName(QStringLiteral("KWM00101Form3"));
    setWindowTitle(QStringLiteral("[0101 - 03] - ") + Tr("Termin"));
    resource_ = named(new QComboBox, "Resource");
    // Each resource's RecordID is stored as item data, which showAppointment looks up with
    // findData and readAppointment reads back with currentData.
    for (const TPlannerResource& resource : resources_)
        resource_->addItem(resource.ResourceName, resource.RecordID);
    subject_ = choiceList("Subject", session_.Ini().Templates(), 255);
    category_ = named(new QSpinBox, "Category");
    category_->setRange(0, 99);
    auto* form = new QFormLayout;
    form->addRow(Tr("Termin eintragen fuer Ressource / Benutzer"), resource_);
    form->addRow(Tr("Betreff"), subject_);
    form->addRow(Tr("Kategorie"), category_);
    // The invoice date buttons appear only when dates are given.
    if (dates) form->addRow(QString(), buildInvoiceDates(*dates));
    form->addRow(Tr("Startzeit"), buildTimes());
    endDate_ = named(new DateEdit, "EndDate");
    endTime_ = timeEdit("EndTime");
    form->addRow(Tr("Endezeit"), row({endDate_, endTime_}));
    form->addRow(Tr("Erinnerung"), buildReminder());
    form->addRow(Tr("Erneutes Auftreten des Termins"), buildRecurrence());
    form->addRow(Tr("Ort"), buildPlace());
    form->addRow(Tr("Vorgang"), buildReference());
    form->addRow(Tr("Ausfuehren"), buildRun());
    notes_ = named(new QPlainTextEdit, "Notes");
    notes_->setTabChangesFocus(true);
    form->addRow(Tr("Notizen"), notes_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(AddOkCancelButtons(this));
    // showAppointment needs every control to exist, since it fills them all and sets which are
    // enabled.
    showAppointment();
    PrepareForm(this, false);
    subject_->setFocus();
}

TKWM00101Form3::~TKWM00101Form3() = default;

QWidget* TKWM00101Form3::buildTimes() {
    startDate_ = named(new DateEdit, "StartDate");
    startTime_ = timeEdit("StartTime");
    allDay_ = named(new QCheckBox(Tr("Ganztaegig")), "AllDay");
    // allDay_, alarm_, repeatCode_, repeatForever_ and runSet_ all call updateEnabled.
    connect(allDay_, &QCheckBox::toggled, this, &TKWM00101Form3::updateEnabled);
    return row({startDate_, startTime_, allDay_});
}

QWidget* TKWM00101Form3::buildReminder() {
    alarm_ = named(new QCheckBox, "Alarm");
    alarmAdvance_ = named(new QSpinBox, "AlarmAdvance");
    alarmAdvance_->setRange(0, 999);
    alarmAdvanceType_ = named(new QComboBox, "AlarmAdvanceType");
    // The selected index is stored directly as AlarmAdvanceType and read back from it, so the item
    // order is the stored value.
    alarmAdvanceType_->addItems({Tr("Minuten"), Tr("Stunden"), Tr("Tage")});
    sms_ = named(new QCheckBox(Tr("Erinnerung ueber SMS")), "SMS");
    connect(alarm_, &QCheckBox::toggled, this, &TKWM00101Form3::updateEnabled);
    return row({alarm_, alarmAdvance_, alarmAdvanceType_, sms_});
}

QWidget* TKWM00101Form3::buildRecurrence() {
    repeatCode_ = named(new QComboBox, "RepeatCode");
    // The selected index is the event's RepeatCode; updateEnabled compares it with rcNone and
    // rcDefined.
    repeatCode_->addItems({Tr("keine"), Tr("taeglich"), Tr("woechentlich"), Tr("monatlich per Tag"),
                           Tr("monatlich per Datum"), Tr("jaehrlich per Tag"),
                           Tr("jaehrlich per Datum"), Tr("definiert")});
    interval_ = named(new QSpinBox, "CustomInterval");
    // From 0 to 9999 days; the field can only be edited for the defined repeat.
    interval_->setRange(0, 9999);
    repeatEnd_ = named(new DateEdit, "RepeatRangeEnd");
    repeatForever_ = named(new QCheckBox(Tr("Immer")), "RepeatForever");
    connect(repeatCode_, &QComboBox::currentIndexChanged, this, &TKWM00101Form3::updateEnabled);
    connect(repeatForever_, &QCheckBox::toggled, this, &TKWM00101Form3::updateEnabled);
    auto* box = new QWidget;
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    form->addRow(repeatCode_);
    form->addRow(Tr("Intervall (in Tagen)"), interval_);
    form->addRow(Tr("Wiederholen bis"), row({repeatEnd_, repeatForever_}));
    return box;
}

QWidget* TKWM00101Form3::buildPlace() {
    place_ = choiceList("Place", session_.Ini().Places(), 100);
    auto* edit = named(new QPushButton(Tr("Auswahlliste bearbeiten")), "EditPlaces");
    // With autoDefault off, a focused button does not become the default button that Enter
    // presses.
    edit->setAutoDefault(false);
    connect(edit, &QPushButton::clicked, this, &TKWM00101Form3::editPlaces);
    // The place list takes the free width.
    return row({place_, edit}, 0);
}

QWidget* TKWM00101Form3::buildRun() {
    runSet_ = named(new QCheckBox, "RunSet");
    runFile_ = named(new QLineEdit, "RunFile");
    runParams_ = named(new QLineEdit, "RunParams");
    connect(runSet_, &QCheckBox::toggled, this, &TKWM00101Form3::updateEnabled);
    auto* parameters = new QLabel(Tr("Parameter"));
    // The file edit takes the free width.
    return row({runSet_, runFile_, parameters, runParams_}, 1);
}

QWidget* TKWM00101Form3::buildInvoiceDates(const TInvoiceReminderDates& dates) {
    auto* due = named(new QPushButton(FormatText(Tr("Faellig am %s"), {FormatDate(dates.dueDate)})),
                      "TakeDueDate");
    auto* discount = named(new QPushButton, "TakeDiscountDeadline");
    // A deadline of zero or less means there is none: the discount button then says no discount is
    // open and is disabled, while the due button is only disabled and still shows its formatted
    // date.
    discount->setText(dates.discountDeadline > 0
                          ? FormatText(Tr("Skonto bis %s"), {FormatDate(dates.discountDeadline)})
                          : Tr("Kein Skonto mehr offen"));
    due->setEnabled(dates.dueDate > 0);
    discount->setEnabled(dates.discountDeadline > 0);
    for (QPushButton* button : {due, discount}) button->setAutoDefault(false);
    // Each lambda keeps its day by value, as it was given to the constructor.
    connect(due, &QPushButton::clicked, this, [this, day = dates.dueDate] { takeStartDate(day); });
    connect(discount, &QPushButton::clicked, this,
            [this, day = dates.discountDeadline] { takeStartDate(day); });
    return row({due, discount});
}

// Another start day moves the end by the same number of days.
void TKWM00101Form3::takeStartDate(double day) {
    // Example: moving the start from the 10th to the 14th gives a shift of 4, so an end on the
    // 12th becomes the 16th; the time edits are left as they are.
    const TDateTime shift = DateOnly(day) - DateOnly(startDate_->date());
    startDate_->setDate(DateOnly(day));
    endDate_->setDate(DateOnly(endDate_->date()) + shift);
}

void TKWM00101Form3::showAppointment() {
    int resourceId = event_.ResourceID;
    // Without a resource the user's own is taken; an id missing from the loaded resources gets an
    // item of its own so it can be shown, and with no id at all findData yields -1 and nothing is
    // selected.
    if (resourceId <= 0) resourceId = ResourceOfUser(resources_, session_.UserName());
    if (resourceId > 0 && resource_->findData(resourceId) < 0)
        resource_->addItem(ResourceDisplayName(resources_, resourceId), resourceId);
    resource_->setCurrentIndex(resource_->findData(resourceId));
    subject_->setCurrentText(event_.Description);
    category_->setValue(event_.Category);
    allDay_->setChecked(event_.AllDayEvent);
    startDate_->setDate(DateOnly(event_.StartTime));
    startTime_->setTime(timeOf(event_.StartTime));
    // All-day events are stored with an end one day past their last day, so that day is taken off
    // for display and readAppointment adds it back; an all-day event on the 5th is stored as
    // ending on the 6th and shown as ending on the 5th.
    endDate_->setDate(DateOnly(event_.EndTime) - (event_.AllDayEvent ? 1 : 0));
    endTime_->setTime(timeOf(event_.EndTime));
    alarm_->setChecked(event_.AlarmSet);
    alarmAdvance_->setValue(event_.AlarmAdvance);
    alarmAdvanceType_->setCurrentIndex(event_.AlarmAdvanceType);
    sms_->setChecked(event_.SMSSet);
    repeatCode_->setCurrentIndex(event_.RepeatCode);
    interval_->setValue(event_.CustomInterval);
    repeatEnd_->setDate(event_.RepeatRangeEnd);
    // A repeat end of zero or less means repeating forever, and readAppointment stores 0 for it.
    repeatForever_->setChecked(event_.RepeatRangeEnd <= 0);
    place_->setCurrentText(event_.Ort);
    // The reference is kept in members rather than controls and is written back by
    // readAppointment.
    kind_ = event_.VorgangTyp;
    reference_ = event_.VorgangReferenz;
    tenant_ = event_.VorgangMandant;
    showReference();
    runSet_->setChecked(event_.RunSet);
    runFile_->setText(event_.runsetfile);
    runParams_->setText(event_.runsetfileparams);
    notes_->setPlainText(event_.note);
    updateEnabled();
}

void TKWM00101Form3::readAppointment() {
    // With no resource selected, 0 is stored.
    event_.ResourceID = resource_->currentIndex() < 0 ? 0 : resource_->currentData().toInt();
    event_.Description = subject_->currentText().trimmed();
    event_.Category = category_->value();
    event_.AllDayEvent = allDay_->isChecked();
    const TDateTime start = DateOnly(startDate_->date());
    const TDateTime end = DateOnly(endDate_->date());
    // Example: an all-day event from the 5th to the 6th is stored from the 5th at 00:00 to the 7th
    // at 00:00, ignoring the time edits; otherwise the time of day is added as a day fraction.
    event_.StartTime = event_.AllDayEvent ? start : start + timeOfDay(startTime_);
    event_.EndTime = event_.AllDayEvent ? end + 1 : end + timeOfDay(endTime_);
    event_.AlarmSet = alarm_->isChecked();
    event_.AlarmAdvance = alarmAdvance_->value();
    event_.AlarmAdvanceType = alarmAdvanceType_->currentIndex();
    event_.SMSSet = sms_->isChecked();
    event_.RepeatCode = repeatCode_->currentIndex();
    event_.CustomInterval = interval_->value();
    event_.RepeatRangeEnd = repeatForever_->isChecked() ? 0 : repeatEnd_->date();
    event_.Ort = place_->currentText().trimmed();
    event_.VorgangTyp = kind_;
    event_.VorgangReferenz = reference_;
    event_.VorgangMandant = tenant_;
    event_.RunSet = runSet_->isChecked();
    event_.runsetfile = runFile_->text().trimmed();
    event_.runsetfileparams = runParams_->text().trimmed();
    event_.note = notes_->toPlainText();
}

void TKWM00101Form3::accept() {
    readAppointment();
    const auto refusal = RefusalOf(event_);
    // The dialog closes only if the event passes the check; otherwise the refusal's text is shown
    // and its field decides the focus.
    if (!refusal) return QDialog::accept();
    MessageDlg(refusal->text, TMsgDlgType::mtError, Buttons({mbOK}));
    using Field = TPlannerEventRefusal::Field;
    // An interval or resource refusal focuses that control; any other field focuses the end date.
    QWidget* field = refusal->field == Field::Interval   ? static_cast<QWidget*>(interval_)
                     : refusal->field == Field::Resource ? static_cast<QWidget*>(resource_)
                                                         : static_cast<QWidget*>(endDate_);
    field->setFocus();
}

void TKWM00101Form3::updateEnabled() {
    startTime_->setEnabled(!allDay_->isChecked());
    endTime_->setEnabled(!allDay_->isChecked());
    alarmAdvance_->setEnabled(alarm_->isChecked());
    alarmAdvanceType_->setEnabled(alarm_->isChecked());
    const bool repeats = repeatCode_->currentIndex() != TPlannerEvent::rcNone;
    // The interval applies only to the defined repeat, and the end date only while repeating and
    // not forever.
    interval_->setEnabled(repeatCode_->currentIndex() == TPlannerEvent::rcDefined);
    repeatForever_->setEnabled(repeats);
    repeatEnd_->setEnabled(repeats && !repeatForever_->isChecked());
    runFile_->setEnabled(runSet_->isChecked());
    runParams_->setEnabled(runSet_->isChecked());
}

// The places are a list of the planner's settings, saved at once.
void TKWM00101Form3::editPlaces() {
    QStringList places = session_.Ini().Places();
    if (!ExecEditStringList(Tr("Ort"), places)) return;
    // A failed save is reported, but the edited list is still put into the place list.
    const QString failure = session_.Ini().SavePlaces(places);
    if (!failure.isEmpty()) MessageDlg(failure, TMsgDlgType::mtError, Buttons({mbOK}));
    // The typed place is saved and restored, since clear would drop it.
    const QString current = place_->currentText();
    place_->clear();
    place_->addItems(places);
    place_->setCurrentText(current);
}

}  // namespace kwm
