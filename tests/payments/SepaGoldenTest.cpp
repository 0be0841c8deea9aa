/*
 * Compares the document written for each case of SepaCases byte for byte with a stored golden XML
 * file. A differing result is saved under sepa-actual in the test build folder, where it can be
 * inspected or taken as the new golden file.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "SepaCases.h"
#include "support/TestFolders.h"

namespace kwm::test {
namespace {

QString GoldenFile(const std::string& name) {
    // KWM_SEPA_GOLDEN_DIR is joined without a separator, so it must end with one.
    return QStringLiteral(KWM_SEPA_GOLDEN_DIR) + QString::fromStdString(name) +
           QStringLiteral(".xml");
}

// Keeps a differing result beside the build for inspection.
void KeepActual(const std::string& name, const QByteArray& bytes) {
    const QString folder = QStringLiteral(KWM_TEST_BIN_DIR "/sepa-actual/");
    QDir().mkpath(folder);
    QFile out(folder + QString::fromStdString(name) + QStringLiteral(".xml"));
    if (out.open(QIODevice::WriteOnly)) out.write(bytes);
}

class SepaGoldenTest : public ::testing::TestWithParam<SepaCase> {};

TEST_P(SepaGoldenTest, documentMatchesGoldenFileByteForByte) {
    const QByteArray actual = SepaCaseDocument(GetParam()).toUtf8();
    const QByteArray expected = ReadAll(GoldenFile(GetParam().name));
    // Saving comes before the assertion, so a case whose golden file is missing still leaves its
    // output behind.
    if (actual != expected) KeepActual(GetParam().name, actual);
    ASSERT_FALSE(expected.isEmpty()) << "missing golden file " << GetParam().name;
    EXPECT_EQ(actual.toStdString(), expected.toStdString());
}

// Each case's name becomes the gtest parameter name, so names must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Sepa, SepaGoldenTest, ::testing::ValuesIn(SepaCases()),
                         [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace kwm::test
