/*
 * Feeds many generated payment runs to the SEPA writer. Each document it writes must pass every
 * schema of its format and state counts and sums that match its amounts, and each refusal must
 * carry a message. The fixed seed makes the runs repeatable. Tallies of written, refused, split
 * and invalid runs are printed and checked, to show that the sample reaches each outcome.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "SepaCases.h"
#include "SepaDocumentFigures.h"
#include "SepaRandomRuns.h"
#include "SepaSchemaValidator.h"

namespace kwm::test {
namespace {

constexpr unsigned kSeed = 20240503;
// 40 runs for each of the 32 formats gives 1280, because consecutive indexes cycle through every
// format.
constexpr int kRuns = 40 * SepaRunGenerator::kFormats;

// What the schemas of the run's format find wrong with `document`; counts how often
// each schema was asked.
std::string SchemaProblemsOf(const SepaRandomRun& run, const QByteArray& document,
                             std::map<std::string, int>& validations) {
    const QString version =
        SepaSchemaFor(run.kind, run.newerVersion, run.writer.Default_Land, run.writer.ISO2019)
            ->Version;
    // The document is checked once without a schema name and then against each schema of its
    // version, and validations records which schemas were exercised.
    std::string problems = SchemaProblems(document, {});
    for (const std::string& schema : SchemasOfVersion(version)) {
        const std::string found = SchemaProblems(document, schema);
        if (!found.empty()) problems += schema + ": " + found;
        ++validations[schema];
    }
    return problems;
}

// Counts and control sums that differ from the amounts written.
std::string FigureProblems(const SepaRandomRun& run, const SepaDocumentFigures& figures) {
    std::string problems;
    SepaBlockFigures total;
    for (const SepaBlockFigures& block : figures.blocks) {
        // statedCount and statedSum default to -1, so a block that states no figure never matches
        // what it holds, which is zero or more. For example, a block holding 100.00 and 50.00 must
        // state 2 and 15000 cents.
        if (block.statedCount != block.transactions || block.statedSum != block.amounts) {
            problems += "a block states other counts or sums than it holds\n";
        }
        total.transactions += block.transactions;
        total.amounts += block.amounts;
    }
    // The header must match the sums over all blocks, and those sums must match what the writer
    // was given through Count() and ControlSum().
    if (figures.header.statedCount != total.transactions ||
        total.transactions != run.writer.Count() || figures.header.statedSum != total.amounts ||
        Currency::fromCents(total.amounts) != run.writer.ControlSum()) {
        problems += "the header's count or control sum differs from the transactions written\n";
    }
    return problems;
}

// Every document the writer returns satisfies every schema of its format and states
// the count and sum of what it holds; a run it cannot write that way it refuses.
TEST(SepaRandomRuns, everyDocumentWrittenIsValidOrTheRunIsRefused) {
    SepaRunGenerator generator(kSeed);
    std::map<std::string, int> validations;
    int written = 0, refused = 0, invalid = 0, split = 0;
    for (int index = 0; index < kRuns; ++index) {
        const SepaRandomRun run = generator.run(index);
        QString document;
        try {
            document = run.writer.CreateDocument(run.kind, run.newerVersion).value();
        } catch (const ESEPAError& error) {
            EXPECT_STRNE(error.what(), "");
            ++refused;
            continue;
        }
        ++written;
        const SepaDocumentFigures figures = ReadSepaFigures(document);
        if (figures.blocks.size() > 1) ++split;
        const std::string problems =
            SchemaProblemsOf(run, document.toUtf8(), validations) + FigureProblems(run, figures);
        // Every invalid run is counted, but only the first three are reported, cut to 2000
        // characters of problems and 6000 of document.
        if (!problems.empty() && ++invalid <= 3) {
            ADD_FAILURE() << "run " << index << " (" << run.format() << "):\n"
                          << problems.substr(0, 2000) << "\n"
                          << document.toStdString().substr(0, 6000);
        }
    }
    std::cout << kRuns << " runs: " << written << " written (" << split << " in several blocks), "
              << refused << " refused, " << invalid << " invalid\n";
    EXPECT_EQ(invalid, 0) << "of " << written << " documents written";
    // More than 640 of the 1280 runs must be written. At least one refusal and one split document
    // show that those paths were reached.
    EXPECT_GT(written, kRuns / 2) << "the runs should mostly be writable";
    EXPECT_GT(refused, 0);
    EXPECT_GT(split, 0);
    // Every schema named by a golden case must have been asked at least once.
    for (const SepaCase& c : SepaCases()) {
        for (const std::string& schema : c.schemas) EXPECT_GT(validations[schema], 0) << schema;
    }
}

}  // namespace
}  // namespace kwm::test
