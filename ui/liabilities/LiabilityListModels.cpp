/*
 * Provides table models for the open-liabilities window, each reading straight from a list it only
 * references, so a model must not outlive its list. TitledListModel gives the row and column
 * counts and the translated header from a fixed title array and leaves the row count to rows().
 * Callers change the list first and then call Reset so that views reread everything. Each cell is
 * formatted by the subclass's text(), which data() uses for both display and tooltips.
 */
#include "ui/liabilities/LiabilityListModels.h"

#include <QBrush>
#include <QColor>

#include "core/Translate.h"
#include "journal/ERgZbReferenz.h"
#include "journal/PaymentTerm.h"
#include "payments/OpenLiabilities.h"

namespace kwm {

namespace {

// These titles are untranslated keys that headerData passes through Tr. Their count is the column
// count, so the nine titles here match ColumnCount and the cases 0 to 8 in text().
const char* const kOpenTitles[] = {"Interne Nr.",  "Rechnung-Nr.",   "Lieferant",
                                   "Beschreibung", "Rechnungsdatum", "Valuta-Datum",
                                   "faellig am",   "Offener Betrag", "Skonto"};
const char* const kPaymentTitles[] = {"Interne Nr.", "Rechnung-Nr.",  "Beschreibung",
                                      "Kosten",      "Skonto",        "Gewaehrleistung",
                                      "Sonstiges",   "Offener Betrag"};

const QColor kLate(0xC8, 0xF0, 0xC8);
const QColor kDuplicate(0xFF, 0xD8, 0xA8);

// Amounts are right-aligned and text is left-aligned, and all cells are vertically centred.
QVariant alignment(bool right) {
    return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
}

}  // namespace

TitledListModel::TitledListModel(std::span<const char* const> titles, QObject* parent)
    : QAbstractTableModel(parent), titles_(titles) {}

int TitledListModel::rowCount(const QModelIndex& parent) const {
    // The table is flat: any valid parent index has no child rows.
    return parent.isValid() ? 0 : rows();
}

int TitledListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(titles_.size());
}

QVariant TitledListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= columnCount())
        return {};
    return Tr(titles_[section]);
}

void TitledListModel::Reset() {
    // Nothing happens between begin and end because the list was already changed by the caller.
    // The reset makes views drop their indexes and reread every row and count.
    beginResetModel();
    endResetModel();
}

OpenLiabilitiesModel::OpenLiabilitiesModel(const OpenLiabilities& list, QObject* parent)
    : TitledListModel(kOpenTitles, parent), list_(list) {}

int OpenLiabilitiesModel::rows() const { return list_.Count(); }

QString OpenLiabilitiesModel::text(int row, int column) const {
    const OpenLiability& entry = list_[row];
    const TERechnungsjournalItem& invoice = *entry.invoice;
    switch (column) {
        case 0:
            return invoice.rnr;
        case 1:
            return invoice.fremdbelegnr;
        case 2:
            return invoice.lieferer.Key;
        case 3:
            return invoice.at;
        case 4:
            return FormatDate(invoice.rdatum);
        case 5:
            return FormatDate(invoice.vdatum);
        case 6:
            return FormatDate(invoice.rfaellig);
        case 7:
            return FormatAmountWithCurrency(invoice.rgoffen, invoice.waehrk);
        default:
            // Column 8, the discount column, stays empty without a discount or with a zero
            // discount. Otherwise the discount step writes its due text from the currency,
            // rounding, value date and open amount.
            if (!entry.discount || entry.discount->discount.isZero()) return {};
            return entry.discount->step->DueText(invoice.waehrk, invoice.roundcurr, invoice.vdatum,
                                                 invoice.rgoffen);
    }
}

QVariant OpenLiabilitiesModel::data(const QModelIndex& index, int role) const {
    // The row check guards against an index that is older than the last change to the list.
    if (!index.isValid() || index.row() >= list_.Count()) return {};
    const OpenLiability& entry = list_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            return text(index.row(), index.column());
        case Qt::ToolTipRole:
            // For a duplicate, the warning comes before the cell's own text in the tooltip.
            if (entry.duplicate)
                return Tr("Der Lieferant hat diese Rechnung-Nr. mehrfach verwendet: Vorsicht vor "
                          "doppelter Zahlung.") +
                       QLatin1Char('\n') + text(index.row(), index.column());
            return text(index.row(), index.column());
        case Qt::BackgroundRole:
            // The duplicate colour wins over the late colour when both apply.
            if (entry.duplicate) return QBrush(kDuplicate);
            if (entry.late) return QBrush(kLate);
            return {};
        case Qt::TextAlignmentRole:
            // Columns 7 and 8 hold the open amount and the discount.
            return alignment(index.column() == 7 || index.column() == 8);
        default:
            return {};
    }
}

PaymentListModel::PaymentListModel(const TERgZbReferenzObjectList& payments, QObject* parent)
    : TitledListModel(kPaymentTitles, parent), payments_(payments) {}

int PaymentListModel::rows() const { return payments_.Count(); }

QString PaymentListModel::text(int row, int column) const {
    const TERgZbReferenz& entry = payments_[row];
    // All amounts are shown in the payment's own currency.
    const auto money = [&entry](Currency amount) {
        return FormatAmountWithCurrency(amount, entry.waehrk);
    };
    switch (column) {
        case 0:
            return entry.rnr;
        case 1:
            return entry.fremdbelegnr;
        case 2:
            return entry.beschreibung;
        case 3:
            return money(entry.zahlung.fvbetrag);
        case 4:
            return money(entry.zahlung.skonto);
        case 5:
            return money(entry.zahlung.gewaehr);
        case 6:
            return money(entry.zahlung.sonst);
        // Column 7 and any higher column show the amount still open.
        default:
            return money(entry.restOffen);
    }
}

QVariant PaymentListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= payments_.Count()) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return text(index.row(), index.column());
    // Every column from 3 on holds an amount.
    if (role == Qt::TextAlignmentRole) return alignment(index.column() >= 3);
    return {};
}

}  // namespace kwm
