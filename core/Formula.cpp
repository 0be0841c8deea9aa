/*
 * Evaluates arithmetic typed into a number field with a recursive-descent parser that walks one
 * string view from left to right. EvaluateFormula builds a fresh parser for each call. parse runs
 * sum, which calls product, which calls factor; factor calls number, or recurses back into sum for
 * a parenthesised group, and every step advances the same shared position. A failure returns an
 * empty optional, and each caller passes it upward unchanged, so one bad spot empties the whole
 * result.
 */
#include "core/Formula.h"

#include <QString>
#include <cmath>

namespace kwm {

namespace {

// Recursive descent over the grammar
//   sum     = product { ("+" | "-") product }
//   product = factor { ("*" | "/") factor }
//   factor  = ("+" | "-") factor | number | "(" sum ")"
// A depth limit keeps hostile input (a million parentheses) off the stack.
class FormulaParser {
public:
    explicit FormulaParser(QStringView text) : text_(text) {}

    std::optional<double> parse() {
        const std::optional<double> value = sum();
        skipBlanks();
        // Text left over after the formula makes it fail: "2 3" reads 2, stops before "3" and is
        // refused. A result that is infinite or NaN is refused too.
        if (!value || position_ != text_.size() || !std::isfinite(*value)) return std::nullopt;
        return value;
    }

private:
    static constexpr int kMaxDepth = 200;

    void skipBlanks() {
        while (position_ < text_.size() && text_[position_].isSpace()) ++position_;
    }
    bool take(char16_t symbol) {
        skipBlanks();
        if (position_ >= text_.size() || text_[position_] != symbol) return false;
        ++position_;
        return true;
    }

    std::optional<double> sum() {
        std::optional<double> value = product();
        while (value) {
            if (take(u'+'))
                value = combine(value, product(), [](double a, double b) { return a + b; });
            else if (take(u'-'))
                value = combine(value, product(), [](double a, double b) { return a - b; });
            else
                break;
        }
        return value;
    }

    std::optional<double> product() {
        std::optional<double> value = factor();
        while (value) {
            if (take(u'*')) {
                value = combine(value, factor(), [](double a, double b) { return a * b; });
            } else if (take(u'/')) {
                const std::optional<double> divisor = factor();
                // A zero divisor ends the whole evaluation, so "0/0" and "5/(2-2)" both give
                // nothing.
                if (!divisor || *divisor == 0) return std::nullopt;
                value = *value / *divisor;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> factor() {
        // Every factor counts one level, including each unary sign and each parenthesised group,
        // so the 201st nested level fails.
        if (++depth_ > kMaxDepth) return std::nullopt;
        std::optional<double> value;
        // A leading sign applies to one factor only, so "-2*3" is (-2)*3 and "--2" is 2.
        if (take(u'-')) {
            value = factor();
            if (value) value = -*value;
        } else if (take(u'+')) {
            value = factor();
        } else if (take(u'(')) {
            value = sum();
            if (!take(u')')) value = std::nullopt;
        } else {
            value = number();
        }
        --depth_;
        return value;
    }

    // Reads digits with at most one comma or point: "1,5" becomes "1.5" and gives 1.5. A second
    // separator ends the number and leaves the rest for parse to reject. Empty digit text fails to
    // convert.
    std::optional<double> number() {
        skipBlanks();
        const qsizetype start = position_;
        bool separator = false;
        while (position_ < text_.size()) {
            const QChar c = text_[position_];
            if (c.isDigit()) {
                ++position_;
            } else if ((c == u',' || c == u'.') && !separator) {
                separator = true;
                ++position_;
            } else {
                break;
            }
        }
        QString digits = text_.mid(start, position_ - start).toString();
        digits.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double value = digits.toDouble(&ok);
        return ok ? std::optional<double>(value) : std::nullopt;
    }

    // The result is empty when either operand already failed.
    template <class Operation>
    static std::optional<double> combine(std::optional<double> left, std::optional<double> right,
                                         Operation operation) {
        if (!left || !right) return std::nullopt;
        return operation(*left, *right);
    }

    QStringView text_;
    qsizetype position_ = 0;
    int depth_ = 0;
};

}  // namespace

std::optional<double> EvaluateFormula(QStringView text) { return FormulaParser(text).parse(); }

}  // namespace kwm
