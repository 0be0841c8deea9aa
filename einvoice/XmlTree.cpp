/*
 * Turns a byte buffer into an owned element tree using expat in namespace mode, and refuses
 * documents that are too large, nest too deep or carry a DOCTYPE. ParseXmlTree sets up one parser
 * and hands it a TreeBuilder as user data. Expat then calls onStart, onText and onEnd, which keep
 * a stack of open elements; the top of the stack receives text and new children. A refusal stops
 * the parser, and its reason takes precedence over expat's own error; only a clean parse hands
 * over the root.
 */
#include "einvoice/XmlTree.h"

#include <expat.h>

#include "core/Formats.h"
#include "core/Translate.h"

namespace kwm {

namespace {

// Separates the namespace from the local name in expat's element names.
constexpr char kSeparator = '\x01';

// Lets unique_ptr free the expat parser on every return path of ParseXmlTree.
struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const noexcept { XML_ParserFree(parser); }
};

// In namespace mode expat passes a name as namespace, separator, local name; a name without the
// separator has no namespace and comes back with an empty first part.
std::pair<QString, QString> splitName(const XML_Char* name) {
    const QString full = QString::fromUtf8(name);
    const qsizetype at = full.indexOf(QLatin1Char(kSeparator));
    if (at < 0) return {QString(), full};
    return {full.left(at), full.mid(at + 1)};
}

// One parse: builds the elements and stops at the first refused construct.
struct TreeBuilder {
    XML_Parser parser = nullptr;
    std::unique_ptr<XmlNode> root;
    std::vector<XmlNode*> open;
    QString refusal;

    // Only the first reason is kept, so a later refusal cannot replace it.
    void refuse(const QString& reason) {
        if (refusal.isEmpty()) refusal = reason;
        XML_StopParser(parser, XML_FALSE);
    }

    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& b = *static_cast<TreeBuilder*>(data);
        // open holds one entry per open element, so with 64 elements open the next start element
        // is refused before a node is made.
        if (static_cast<int>(b.open.size()) >= MaxXmlTreeDepth) {
            b.refuse(Tr("Die Elemente sind zu tief verschachtelt."));
            return;
        }
        auto node = std::make_unique<XmlNode>();
        std::tie(node->ns, node->name) = splitName(name);
        // Expat gives attributes as a null-terminated array of name/value pairs; namespaced
        // attributes are dropped, so Attribute can look up by local name alone.
        for (int i = 0; attributes[i]; i += 2) {
            auto [ns, local] = splitName(attributes[i]);
            if (ns.isEmpty())
                node->attributes.emplace_back(local, QString::fromUtf8(attributes[i + 1]));
        }
        // The raw pointer is taken before the move hands ownership to the root or to the parent's
        // children.
        XmlNode* raw = node.get();
        if (b.open.empty())
            b.root = std::move(node);
        else
            b.open.back()->children.push_back(std::move(node));
        b.open.push_back(raw);
    }

    static void XMLCALL onEnd(void* data, const XML_Char*) {
        auto& b = *static_cast<TreeBuilder*>(data);
        // Text can arrive in several onText calls, so it is trimmed only once, when the element
        // ends.
        b.open.back()->text = b.open.back()->text.trimmed();
        b.open.pop_back();
    }

    static void XMLCALL onText(void* data, const XML_Char* text, int length) {
        auto& b = *static_cast<TreeBuilder*>(data);
        // Text outside any element is ignored; text on both sides of a child element is joined
        // into the parent's text.
        if (!b.open.empty()) b.open.back()->text += QString::fromUtf8(text, length);
    }

    static void XMLCALL onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*,
                                  int) {
        // Refusing at the very start of a DOCTYPE means no internal or external subset is
        // processed.
        static_cast<TreeBuilder*>(data)->refuse(
            Tr("Das Dokument enthaelt eine Dokumenttyp-Deklaration (DOCTYPE); solche "
               "Dokumente werden nicht gelesen."));
    }
};

}  // namespace

QString XmlNode::Attribute(const QString& localName) const {
    for (const auto& [key, value] : attributes)
        if (key == localName) return value;
    return {};
}

XmlTree ParseXmlTree(QByteArrayView bytes) {
    XmlTree tree;
    // The size check comes first; it also keeps the cast to int for XML_Parse in range, since 32
    // MiB fits.
    if (bytes.size() > MaxXmlTreeBytes) {
        tree.error = Tr("Die Datei ist zu gross fuer eine E-Rechnung.");
        return tree;
    }
    std::unique_ptr<XML_ParserStruct, ParserDeleter> parser(
        XML_ParserCreateNS(nullptr, kSeparator));
    TreeBuilder builder;
    builder.parser = parser.get();
    XML_SetUserData(parser.get(), &builder);
    XML_SetElementHandler(parser.get(), TreeBuilder::onStart, TreeBuilder::onEnd);
    XML_SetCharacterDataHandler(parser.get(), TreeBuilder::onText);
    XML_SetStartDoctypeDeclHandler(parser.get(), TreeBuilder::onDoctype);
    // Parameter entities are never parsed, as a second barrier besides the DOCTYPE refusal.
    XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
    // The whole buffer is parsed in one call and marked as final.
    const auto status =
        XML_Parse(parser.get(), bytes.data(), static_cast<int>(bytes.size()), XML_TRUE);
    // A stopped parser also makes XML_Parse fail, so the refusal is checked first to report its
    // reason instead of expat's abort error.
    if (!builder.refusal.isEmpty()) {
        tree.error = builder.refusal;
    } else if (status != XML_STATUS_OK) {
        tree.error =
            FormatText(Tr("Die Datei ist kein gueltiges XML-Dokument (%s, Zeile %d, Spalte %d)."),
                       {QString::fromUtf8(XML_ErrorString(XML_GetErrorCode(parser.get()))),
                        QString::number(XML_GetCurrentLineNumber(parser.get())),
                        QString::number(XML_GetCurrentColumnNumber(parser.get()))});
    } else {
        tree.root = std::move(builder.root);
    }
    return tree;
}

}  // namespace kwm
