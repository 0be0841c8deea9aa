#pragma once

#include <QByteArrayView>
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace kwm {

// One element of a parsed document: its namespace and local name, its
// attributes (unqualified ones only, by local name), its own text trimmed and
// its child elements in order.
struct XmlNode {
    QString ns;
    QString name;
    QString text;
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<std::unique_ptr<XmlNode>> children;

    // The value of the attribute; empty when absent.
    QString Attribute(const QString& localName) const;
};

// A document read into elements, or the German reason why it could not be.
struct XmlTree {
    std::unique_ptr<XmlNode> root;
    QString error;
};

// Reads an e-invoice document from outside, namespace-aware. A document type
// declaration is refused as a whole, so no entity is ever declared, expanded
// or fetched; nesting deeper than MaxXmlTreeDepth and documents larger than
// MaxXmlTreeBytes are refused as well.
XmlTree ParseXmlTree(QByteArrayView bytes);

constexpr int MaxXmlTreeDepth = 64;
constexpr qsizetype MaxXmlTreeBytes = 32 * 1024 * 1024;

}  // namespace kwm
