#pragma once

#include <QDialog>

#include "planner/PlannerDB.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTimeEdit;

namespace kwm {

class DateEdit;
class TPlannerEvent;
class TPlannerSession;
struct TInvoiceReminderDates;

// "Termin": one appointment of the suite's planner with every field of the
// planner's record. OK refuses a defined recurrence without interval, an
// appointment without resource and a start not before the end, each with the
// focus on the field; otherwise the fields are copied into the event.
class TKWM00101Form3 : public QDialog {
    Q_OBJECT
public:
    // `dates` (may be null) offers an invoice's due date and discount deadline
    // as start dates.
    TKWM00101Form3(TPlannerSession& session, TPlannerEvent& event,
                   const TInvoiceReminderDates* dates, QWidget* parent = nullptr);
    ~TKWM00101Form3() override;

public slots:
    void accept() override;

private:
    QWidget* buildTimes();
    QWidget* buildReminder();
    QWidget* buildRecurrence();
    QWidget* buildPlace();
    QWidget* buildReference();
    QWidget* buildRun();
    QWidget* buildInvoiceDates(const TInvoiceReminderDates& dates);
    void showAppointment();
    void readAppointment();
    void takeStartDate(double day);
    void editPlaces();
    void updateEnabled();
    void showReference();
    void referenceMenu();
    void assignReference(int kind);
    void openReference();

    TPlannerSession& session_;
    TPlannerEvent& event_;
    const TPlannerResources resources_;
    int kind_ = 0;
    QString reference_;
    QString tenant_;
    QComboBox* resource_ = nullptr;
    QComboBox* subject_ = nullptr;
    QSpinBox* category_ = nullptr;
    DateEdit* startDate_ = nullptr;
    QTimeEdit* startTime_ = nullptr;
    DateEdit* endDate_ = nullptr;
    QTimeEdit* endTime_ = nullptr;
    QCheckBox* allDay_ = nullptr;
    QCheckBox* alarm_ = nullptr;
    QSpinBox* alarmAdvance_ = nullptr;
    QComboBox* alarmAdvanceType_ = nullptr;
    QCheckBox* sms_ = nullptr;
    QComboBox* repeatCode_ = nullptr;
    QSpinBox* interval_ = nullptr;
    DateEdit* repeatEnd_ = nullptr;
    QCheckBox* repeatForever_ = nullptr;
    QComboBox* place_ = nullptr;
    QLabel* referenceLabel_ = nullptr;
    QPushButton* referenceButton_ = nullptr;
    QCheckBox* runSet_ = nullptr;
    QLineEdit* runFile_ = nullptr;
    QLineEdit* runParams_ = nullptr;
    QPlainTextEdit* notes_ = nullptr;
};

}  // namespace kwm
