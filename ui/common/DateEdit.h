#pragma once

#include <QLineEdit>

#include "core/Formats.h"

namespace kwm {

// An edit for a day number shown as dd.MM.yyyy; empty stands for "not set" (0).
// It takes only digits and dots; leaving it shows the date in full, or the last
// good date again when the text is no date. The time of day of a date that was
// set and not edited is kept.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // The date of the text as it stands (the last good date while it is no date).
    TDateTime date() const;
    void setDate(TDateTime day);

private:
    void takeText();

    TDateTime date_ = 0;
};

}  // namespace kwm
