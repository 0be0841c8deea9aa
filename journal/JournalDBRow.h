#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <span>

#include "core/DatabaseTable.h"
#include "journal/InvoiceItem.h"

// How an invoice maps onto a row of ERGJOURNAL and onto its search text.
namespace kwm::journalrow {

struct Column {
    const char* name;
    TFieldType type;
    int size;
    bool required;
};

// The columns of ERGJOURNAL in their designed order.
std::span<const Column> Columns();
// The designed index of each sort order: "001" to "005" with their field.
struct IndexField {
    const char* index;
    const char* field;
};
std::span<const IndexField> Indexes();
QString FieldOfIndex(const QString& indexName);  // empty for an unknown index

// The row's values in column order, as a save writes them (building the XML
// uses the item's output buffer). Texts longer than their column are cut to
// its size, except the invoice number; the XML keeps them whole.
QVariantList Values(TERechnungsjournalItem& item);
// A fingerprint of a stored row: equal for equal column values.
QByteArray Revision(const std::function<QVariant(const char*)>& value);
// Fills the item from a row: XMLDATA first, then the marks and the columns,
// then the VAT shares of the payments.
void FillItem(TERechnungsjournalItem& item, const std::function<QVariant(const char*)>& value);

// The text the word filter searches: the upper-cased invoice number,
// description, document number + state + supplier key + supplier text, marks
// (each escaped as XML text) and the raw XMLDATA, one per line.
QString SearchText(const QVariantList& rowValues);
// The search words of a filter text: upper-cased, escaped as XML text, split at blanks.
QStringList SearchWords(const QString& text);

}  // namespace kwm::journalrow
