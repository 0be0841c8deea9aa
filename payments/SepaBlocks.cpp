/*
 * Groups SEPA entries into payment blocks by execution day and, for direct debits, by their
 * sequence type. Each block's control sum is the sum of its entries' rounded amounts. Blocks hold
 * pointers into `entries`, so that vector must outlive the blocks and must not be resized while
 * they are used.
 */
#include "payments/SepaBlocks.h"

#include <algorithm>

#include "journal/CurrencyRounding.h"
#include "payments/SepaWriter.h"

namespace kwm {

std::vector<TSepaBlock> SepaBlocks(const std::vector<TSEPA>& entries, bool transfer) {
    std::vector<TSepaBlock> blocks;
    // Walks the entries from last to first, so blocks and the entries within them come out in
    // reverse input order.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        const QString sequenceType = transfer ? QString() : entry->lArt;
        const QDate day = DateFromDayNumber(entry->Termin);
        auto block = std::find_if(blocks.begin(), blocks.end(), [&](const TSepaBlock& b) {
            // Compares calendar days, so entries with different times on the same day share a
            // block. Transfers all have an empty sequence type, so the day alone decides.
            return DateFromDayNumber(b.Date) == day && b.SequenceType == sequenceType;
        });
        if (block == blocks.end()) {
            block = blocks.insert(blocks.end(), TSepaBlock{sequenceType, entry->Termin, {}, {}});
        }
        block->Entries.push_back(&*entry);
        block->ControlSum += RoundCurrency(entry->Betrag);
    }
    return blocks;
}

}  // namespace kwm
