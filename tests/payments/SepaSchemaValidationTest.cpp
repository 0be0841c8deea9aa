/*
 * Validates each SEPA sample document against every schema its case lists by running the external
 * xmllint tool. SchemaChecks flattens the cases into one (document, schema) pair per listed
 * schema, and CheckName derives each instance's test name. The parameterized test writes the
 * document into a temporary folder and expects xmllint to exit normally with code 0.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "SepaCases.h"
#include "support/TestFolders.h"

namespace kwm::test {
namespace {

struct SchemaCheck {
    SepaCase document;
    std::string schema;
};

std::vector<SchemaCheck> SchemaChecks() {
    std::vector<SchemaCheck> checks;
    for (const SepaCase& c : SepaCases()) {
        // A case listing two schemas yields two checks, and a case listing none is never validated
        // here.
        for (const std::string& schema : c.schemas) checks.push_back({c, schema});
    }
    return checks;
}

std::string CheckName(const SchemaCheck& check) {
    std::string name = check.document.name + "_" + check.schema;
    for (char& c : name) {
        // gtest allows only letters, digits and underscores in parameter names, so case "a-b" with
        // schema "x.xsd" becomes "a_b_x_xsd". The cast keeps a negative char away from isalnum.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

class SepaSchemaValidationTest : public ::testing::TestWithParam<SchemaCheck> {};

// The file as the export stores it: the document's lines, each ending with CR LF.
TEST_P(SepaSchemaValidationTest, documentIsValidAgainstPublishedSchema) {
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    ASSERT_FALSE(xmllint.isEmpty()) << "xmllint is missing; scripts/install-deps installs it";
    const QString schema =
        SharedFile(QStringLiteral("sepa-xsd/") + QString::fromStdString(GetParam().schema));
    ASSERT_TRUE(QFile::exists(schema)) << schema.toStdString();

    TestFolder folder;
    const QString document = SepaCaseDocument(GetParam().document);
    ASSERT_FALSE(document.isEmpty());
    const QString file = folder.write(QStringLiteral("sepa.xml"), (document + "\r\n").toUtf8());

    QProcess lint;
    lint.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), schema, file});
    // A run longer than 60 seconds fails here instead of hanging the suite.
    ASSERT_TRUE(lint.waitForFinished(60000));
    EXPECT_EQ(lint.exitStatus(), QProcess::NormalExit);
    // xmllint's stderr names the offending element when validation fails.
    EXPECT_EQ(lint.exitCode(), 0) << lint.readAllStandardError().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Sepa, SepaSchemaValidationTest, ::testing::ValuesIn(SchemaChecks()),
                         [](const auto& p) { return CheckName(p.param); });

}  // namespace
}  // namespace kwm::test
