#include "ui/liabilities/LiabilityListModels.h"

#include <QBrush>
#include <QColor>

#include "core/Translate.h"
#include "journal/ERgZbReferenz.h"
#include "journal/PaymentTerm.h"
#include "payments/OpenLiabilities.h"

namespace kwm {

namespace {

const char* const kOpenTitles[] = {"Interne Nr.",  "Rechnung-Nr.",   "Lieferant",
                                   "Beschreibung", "Rechnungsdatum", "Valuta-Datum",
                                   "faellig am",   "Offener Betrag", "Skonto"};
const char* const kPaymentTitles[] = {"Interne Nr.", "Rechnung-Nr.",  "Beschreibung",
                                      "Kosten",      "Skonto",        "Gewaehrleistung",
                                      "Sonstiges",   "Offener Betrag"};

const QColor kLate(0xC8, 0xF0, 0xC8);
const QColor kDuplicate(0xFF, 0xD8, 0xA8);

QVariant header(const char* const* titles, int count, int section, Qt::Orientation orientation,
                int role) {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= count)
        return {};
    return Tr(titles[section]);
}

QVariant alignment(bool right) {
    return QVariant::fromValue(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
}

}  // namespace

OpenLiabilitiesModel::OpenLiabilitiesModel(const OpenLiabilities& list, QObject* parent)
    : QAbstractTableModel(parent), list_(list) {}

int OpenLiabilitiesModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : list_.Count();
}

int OpenLiabilitiesModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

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
            if (!entry.discount || entry.discount->discount.isZero()) return {};
            return entry.discount->step->DueText(invoice.waehrk, invoice.roundcurr, invoice.vdatum,
                                                 invoice.rgoffen);
    }
}

QVariant OpenLiabilitiesModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= list_.Count()) return {};
    const OpenLiability& entry = list_[index.row()];
    switch (role) {
        case Qt::DisplayRole:
            return text(index.row(), index.column());
        case Qt::ToolTipRole:
            if (entry.duplicate)
                return Tr("Der Lieferant hat diese Rechnung-Nr. mehrfach verwendet: Vorsicht vor "
                          "doppelter Zahlung.") +
                       QLatin1Char('\n') + text(index.row(), index.column());
            return text(index.row(), index.column());
        case Qt::BackgroundRole:
            if (entry.duplicate) return QBrush(kDuplicate);
            if (entry.late) return QBrush(kLate);
            return {};
        case Qt::TextAlignmentRole:
            return alignment(index.column() == 7 || index.column() == 8);
        default:
            return {};
    }
}

QVariant OpenLiabilitiesModel::headerData(int section, Qt::Orientation orientation,
                                          int role) const {
    return header(kOpenTitles, ColumnCount, section, orientation, role);
}

void OpenLiabilitiesModel::Reset() {
    beginResetModel();
    endResetModel();
}

PaymentListModel::PaymentListModel(const TERgZbReferenzObjectList& payments, QObject* parent)
    : QAbstractTableModel(parent), payments_(payments) {}

int PaymentListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : payments_.Count();
}

int PaymentListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString PaymentListModel::text(int row, int column) const {
    const TERgZbReferenz& entry = payments_[row];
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
        default:
            return money(entry.restOffen);
    }
}

QVariant PaymentListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= payments_.Count()) return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
        return text(index.row(), index.column());
    if (role == Qt::TextAlignmentRole) return alignment(index.column() >= 3);
    return {};
}

QVariant PaymentListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    return header(kPaymentTitles, ColumnCount, section, orientation, role);
}

void PaymentListModel::Reset() {
    beginResetModel();
    endResetModel();
}

}  // namespace kwm
