#pragma once

#include <QString>
#include <vector>

#include "core/Currency.h"
#include "core/Formats.h"

namespace kwm {

struct TSEPA;

// The transactions of one payment-information block: a document holds one block
// per execution date and, for debits, sequence type.
struct TSepaBlock {
    QString SequenceType;               // debits only
    TDateTime Date = 0;                 // the execution date of its first entry
    std::vector<const TSEPA*> Entries;  // in the order they are written
    Currency ControlSum;                // the amounts rounded to cents, added up
};

// The blocks of `entries`: entries are written last first, and the blocks in the
// order their first entry is written.
std::vector<TSepaBlock> SepaBlocks(const std::vector<TSEPA>& entries, bool transfer);

}  // namespace kwm
