/*
 * Checks a SEPA document held in memory with libxml2. The document is parsed first and, when a
 * schema name is given, validated against that file from the shared sepa-xsd folder. The deleter
 * structs let unique_ptr return every libxml2 object to its free function on each return path.
 * LoadedSchema keeps each successfully parsed schema in a static map until the program ends, and
 * CollectProblem gathers the validator's messages into the string handed back to the caller.
 */
#include "SepaSchemaValidator.h"

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cstdarg>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

#include "support/TestFolders.h"

namespace kwm::test {

namespace {

struct FreeSchema {
    void operator()(xmlSchemaPtr schema) const { xmlSchemaFree(schema); }
};
struct FreeParserContext {
    void operator()(xmlSchemaParserCtxtPtr context) const { xmlSchemaFreeParserCtxt(context); }
};
struct FreeValidationContext {
    void operator()(xmlSchemaValidCtxtPtr context) const { xmlSchemaFreeValidCtxt(context); }
};
struct FreeDocument {
    void operator()(xmlDocPtr document) const { xmlFreeDoc(document); }
};
using Schema = std::unique_ptr<xmlSchema, FreeSchema>;

// Appends libxml2's message to the std::string behind `context`.
void CollectProblem(void* context, const char* format, ...) {
    // vsnprintf cuts a message longer than 1023 characters and still ends it with a null byte.
    char message[1024];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
    *static_cast<std::string*>(context) += message;
}

xmlSchemaPtr LoadedSchema(const std::string& name) {
    static std::map<std::string, Schema> schemas;
    // operator[] inserts an empty entry on first use. A failed parse leaves that entry empty, so a
    // later call reads the file again instead of reusing a failure.
    Schema& schema = schemas[name];
    if (!schema) {
        const QByteArray path =
            SharedFile(QStringLiteral("sepa-xsd/") + QString::fromStdString(name)).toLocal8Bit();
        const std::unique_ptr<xmlSchemaParserCtxt, FreeParserContext> parser(
            xmlSchemaNewParserCtxt(path.constData()));
        // The parser context is freed when this block ends, while the parsed schema stays in the
        // map.
        schema.reset(parser ? xmlSchemaParse(parser.get()) : nullptr);
        if (!schema) throw std::runtime_error("cannot read the schema " + path.toStdString());
    }
    return schema.get();
}

}  // namespace

std::string SchemaProblems(const QByteArray& document, const std::string& schema) {
    const std::unique_ptr<xmlDoc, FreeDocument> parsed(
        xmlReadMemory(document.constData(), static_cast<int>(document.size()), "sepa.xml", nullptr,
                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!parsed) {
        const xmlError* error = xmlGetLastError();
        return std::string("not well-formed: ") + (error && error->message ? error->message : "");
    }
    if (schema.empty()) return {};
    std::string problems;
    const std::unique_ptr<xmlSchemaValidCtxt, FreeValidationContext> validation(
        xmlSchemaNewValidCtxt(LoadedSchema(schema)));
    xmlSchemaSetValidErrors(validation.get(), &CollectProblem, &CollectProblem, &problems);
    // A nonzero result with no collected text still yields a non-empty string, so callers can
    // treat an empty result as valid.
    if (xmlSchemaValidateDoc(validation.get(), parsed.get()) != 0 && problems.empty()) {
        problems = "invalid without a message";
    }
    return problems;
}

}  // namespace kwm::test
