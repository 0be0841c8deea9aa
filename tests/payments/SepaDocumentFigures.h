#pragma once

#include <QString>
#include <cstdint>
#include <vector>

namespace kwm::test {

// The counts and sums a SEPA document states and the amounts it holds, in cents.
struct SepaBlockFigures {
    std::int64_t statedCount = -1;
    std::int64_t statedSum = -1;
    std::int64_t transactions = 0;
    std::int64_t amounts = 0;
};
struct SepaDocumentFigures {
    SepaBlockFigures header;  // the group header's statement over all blocks
    std::vector<SepaBlockFigures> blocks;
};

SepaDocumentFigures ReadSepaFigures(const QString& document);

}  // namespace kwm::test
