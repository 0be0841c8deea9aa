#pragma once

#include <QString>
#include <random>
#include <string>

#include "payments/SepaWriter.h"

namespace kwm::test {

// A payment run as a user might enter it, in one of the writer's formats.
struct SepaRandomRun {
    int kind = skCreditTransfer;
    bool newerVersion = false;
    TAFS_SEPA writer;

    std::string format() const;
};

// Random but plausible payment runs, the same for the same seed: texts in many
// scripts with symbols, line breaks, tabs and emoji, over-long and empty values,
// lower-case and blank-separated account data, amounts from 0.01 to 999,999,999.99
// with ties at the third decimal, now and then a value no bank takes.
class SepaRunGenerator {
public:
    explicit SepaRunGenerator(unsigned seed) : random_(seed) {}

    // Run `index` of the sequence; consecutive indexes go through every kind,
    // newer-version flag, country and ISO 2019 setting in turn.
    SepaRandomRun run(int index);

    static constexpr int kFormats = 32;

private:
    bool chance(double probability);
    QString pick(std::initializer_list<const char16_t*> values);
    QString text(int fragments);
    QString requiredText();
    Currency amount();
    TDateTime date(TDateTime day);
    TSEPA entry(TDateTime day, bool debit);
    void fillHeader(TAFS_SEPA& writer);

    std::mt19937 random_;
};

}  // namespace kwm::test
