#pragma once

#include <array>

#include "apps/kwm-demo-setup/DemoSuppliers.h"

namespace kwm::demo {

// Invented banks of the demo (bank code and BIC of a German bank).
struct DemoBank {
    const char* name;
    const char* bankCode;
    const char* bic;
};

// Invented companies; texts in UTF-8.
struct DemoSupplierRow {
    const char* name;
    const char* street;
    const char* postalCode;
    const char* city;
    const char* contact;
    const char* domain;  // of the mail address
    int bank;            // index into DemoBanks()
    const char* account;
    SupplierTrade trade;
    int terms;    // index into DemoTermSets()
    int booking;  // index into the cost types and the counter accounts
    const char* documentPrefix;
    const char* article;
};

// One payment-term step: percent (0 = net) and days.
struct DemoTermStep {
    double percent;
    int days;
};

const std::array<DemoBank, 8>& DemoBanks();
const std::array<DemoSupplierRow, 30>& DemoSupplierRows();
const std::array<std::array<DemoTermStep, 3>, 6>& DemoTermSets();  // unused steps have 0 days

}  // namespace kwm::demo
