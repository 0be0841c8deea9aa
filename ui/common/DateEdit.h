#pragma once

#include <QLineEdit>
#include <optional>

#include "core/Formats.h"

namespace kwm {

// An edit for a day number shown as dd.MM.yyyy; empty stands for "not set" (0).
// It takes only digits and dots. Moving on to another control of the window
// with a date shows it in full and tells `left`; a text that is no date is
// refused with a message, and the focus stays in the edit. Focus going to a
// popup or another window is no leaving. The time of day of a date that was
// set and not edited is kept.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);

    // The date of the text as it stands (the last good date while it is no date).
    TDateTime date() const;
    void setDate(TDateTime day);

signals:
    // The focus moved on to another control with a date (or nothing) in the edit.
    void left();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The date of the text; nothing when the text is no date.
    std::optional<TDateTime> typedDate() const;
    void takeText();
    bool stillReachable() const;
    void refuse();

    TDateTime date_ = 0;
};

}  // namespace kwm
