#pragma once

#include <QString>
#include <cstdint>

// What a print variable delivers: one value of four kinds and the status the
// print-form engine reads back.
namespace kwm {

// Status written by the value providers; other requests leave it as it was.
enum TPrintStatus : std::uint8_t {
    psListText = 1,  // a text built from a list was delivered
    psNumber = 3,    // a number was delivered
    psNoValue = 8,   // no value for this row
};

struct TPrintValue {
    enum class Kind : std::uint8_t { None, Text, Number, Integer, Boolean };
    Kind kind = Kind::None;
    QString text;
    double number = 0;
    std::int32_t integer = 0;
    bool boolean = false;

    void SetText(const QString& value) {
        kind = Kind::Text;
        text = value;
    }
    void SetNumber(double value) {
        kind = Kind::Number;
        number = value;
    }
    void SetInteger(std::int32_t value) {
        kind = Kind::Integer;
        integer = value;
    }
    void SetBoolean(bool value) {
        kind = Kind::Boolean;
        boolean = value;
    }
};

// One question of the engine: the variable id, the 1-based row of list
// variables, the answer and the status.
struct TPrintRequest {
    int id = 0;
    int row = 1;
    TPrintValue value;
    std::uint8_t status = 0;
};

// The value as the engine prints it: numbers with two decimals and thousands
// separators, integers plain, booleans "Ja" or "Nein", nothing for no value.
QString PrintValueText(const TPrintRequest& request);

// "dd.mm.yy" of a day number; empty for 0.
QString ShortYearDate(double day);

// Lines joined by CR LF, as the engine's multi-line values are.
QString JoinPrintLines(const QStringList& lines);

}  // namespace kwm
