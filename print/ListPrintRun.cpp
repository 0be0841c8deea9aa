/*
 * Drives one list print from layout to print program: begin loads the layout and opens the job,
 * startSection writes each supplier's head, outputRecord fills the row areas, and finish closes
 * the job and starts the preview, all called by subclasses inside guarded. areas_ and job_.Areas
 * are filled together, so index i of each names the same area.
 */
#include "print/ListPrintRun.h"

#include <QRegularExpression>

#include "address/AddressPool.h"
#include "address/CustomerAddress.h"
#include "core/Translate.h"
#include "core/XmlWideStringStream.h"
#include "journal/InvoiceItem.h"
#include "journal/SiblingPrograms.h"
#include "print/PrintFormFiles.h"
#include "print/PrintHelperAddress.h"
#include "print/PrintProgramStart.h"

namespace kwm {

namespace {

// The list prints open the print program's preview window.
constexpr int kPreviewMode = 1;

}  // namespace

// Control characters and the characters "/\:*?\"<>|" become "_", e.g. " a/b " gives "a_b"; "." and
// ".." give an empty name.
QString SafeFileName(const QString& text) {
    QString name = text.trimmed();
    for (QChar& c : name)
        if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
    return name == QLatin1String(".") || name == QLatin1String("..") ? QString() : name;
}

TListPrintRun::TListPrintRun(const TListPrintSettings& settings, const TListPrintPlace& place)
    : settings_(settings), place_(place) {}

TListPrintRun::~TListPrintRun() = default;

QString TListPrintRun::pdfFileName(const QString& docTitle) const {
    const QString name = SafeFileName(settings_.title);
    // An empty safe name, from a blank or "." title, falls back to the document title, so the PDF
    // is named after the document instead.
    return (name.isEmpty() ? docTitle : name) + QStringLiteral(".PDF");
}

bool TListPrintRun::begin(const QString& docTitle, const QString& docType,
                          const QStringList& areaNames) {
    layout_ = LoadPrintLayout(place_.formsDir, settings_.layoutName);
    if (!layout_) {
        result_.error =
            FormatText(Tr("Drucklayout \"%s\" nicht gefunden."), {settings_.layoutName});
        return false;
    }
    // Keeps the day of the chosen date but takes the current time of day.
    jobTime_ = DateOnly(settings_.date) + (Now() - DateOnly(Now()));
    variables_.Set(QStringLiteral("$BelegBezeichnung$"), settings_.title.trimmed());
    for (const QString& name : areaNames) {
        const TPrintLayoutArea* area = layout_->Area(name);
        // Areas the layout lacks are skipped in both lists at once, keeping areas_ and job_.Areas
        // at equal length and index.
        if (!area) continue;
        areas_.push_back(area);
        TPrintJobArea& rows = job_.Areas.emplace_back();
        rows.marginTop = area->marginTop;
        rows.marginBottom = area->marginBottom;
        rows.newPage = area->newPage;
        for (const TPrintLayoutColumn& column : area->columns)
            rows.columns.push_back({column.width, column.marginLeft, column.marginRight, {}});
    }
    result_.jobFile = ExchangeFileName(place_.tempDir, Now());
    if (!job_.OpenJob(result_.jobFile)) {
        result_.error = FormatText(Tr("Der Druckauftrag \"%s\" kann nicht angelegt werden."),
                                   {result_.jobFile});
        return false;
    }
    job_.WriteHeader(docType, docTitle, place_.pdfFolder, place_.usedFormFile,
                     pdfFileName(docTitle));
    job_.WritePageSet(settings_.form1, settings_.form2, layout_->header);
    job_.WritePageNr(QString::number(settings_.firstPageNumber));
    job_.WriteAddressSelection(QStringLiteral("0"));
    // Opens the header area here; finish closes it under the same condition.
    if (!layout_->header.empty()) job_.WriteAreaHeader(true);
    return true;
}

TCustomerAddress* TListPrintRun::startSection(const QString& key) {
    // Rows gathered so far go out first, so they stay with the previous section's page parameters.
    job_.FlushRowAreas();
    job_.WritePageNr(QString::number(settings_.firstPageNumber));
    address_ = place_.addresses ? place_.addresses->Get(key, false) : nullptr;
    if (!address_)
        result_.messages.add(plError, FormatText(Tr("Adresse \"%s\" nicht gefunden."), {key}));
    // A missing address is reported as an error but the section still prints, with empty address
    // variables and a null current address.
    const TCustomerAddress empty;
    const TCustomerAddress& shown = address_ ? *address_ : empty;
    variables_.Set(QStringLiteral("$BelegBezeichnung$"), settings_.title.trimmed());
    TPrintHelperAddress::SetVariables(variables_, shown);
    variables_.Set(QStringLiteral("$AdresseLang$"), TPrintHelperAddress::PostalLong(shown));
    variables_.Set(QStringLiteral("$AdresseKurz$"), TPrintHelperAddress::PostalShort(shown));
    variables_.Set(QStringLiteral("$Anschrifterweiterung$"), settings_.addressExtension);
    // Runs after the fixed variables, so the subclass's section variables can add to or override
    // them.
    if (sectionVariables_) sectionVariables_(variables_);
    job_.WritePageParams(variables_, jobTime_);
    job_.WriteCurrentAddress(address_);
    job_.WriteResetFirstPage();
    return address_;
}

QString TListPrintRun::cellText(const QString& text, int row,
                                const std::function<bool(TPrintRequest&)>& value) const {
    // Matches "[n]" for the record's value n and "[An]" for the address value n, e.g. "[12]" or
    // "[A3]".
    static const QRegularExpression variable(QStringLiteral(R"(\[(A?)(\d+)\])"));
    QString result;
    qsizetype last = 0;
    auto it = variable.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        result += text.mid(last, match.capturedStart() - last);
        last = match.capturedEnd();
        TPrintRequest request;
        request.id = match.captured(2).toInt();
        request.row = row;
        const bool fromAddress = !match.captured(1).isEmpty();
        const bool known = fromAddress
                               ? address_ && TPrintHelperAddress::GetValue(request, *address_)
                               : value(request);
        // An unknown value drops the placeholder from the text; e.g. "Nr. [5] x" with id 5 unknown
        // gives "Nr.  x".
        if (known) result += PrintValueText(request);
    }
    return result + text.mid(last);
}

void TListPrintRun::outputRecord(bool firstOfSection,
                                 const std::function<bool(TPrintRequest&)>& value,
                                 const std::function<int(const QString&)>& rowCount) {
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        const TPrintLayoutArea& area = *areas_[i];
        if (area.perSection && !firstOfSection) continue;
        // An empty row-count question means one row; otherwise the answer counts, e.g. 3 VAT
        // amounts for "VATRateCount" give rows 1 to 3, each cell text resolved with its row
        // number, and 0 gives none.
        const int rows = area.rowCount.isEmpty() ? 1 : rowCount(area.rowCount);
        for (int row = 1; row <= rows; ++row)
            for (std::size_t c = 0; c < area.columns.size(); ++c)
                for (const TPrintLayoutCell& cell : area.columns[c].cells)
                    job_.Areas[i].columns[c].rows.push_back(
                        {cell.style, cellText(cell.text, row, value)});
    }
}

void TListPrintRun::finish() {
    job_.FlushRowAreas();
    // Needs begin to have succeeded, since layout_ is dereferenced; closes the header area begin
    // opened.
    if (!layout_->header.empty()) job_.WriteAreaHeader(false);
    // When the job cannot be closed, the print program is not started and started stays false.
    if (!job_.CloseJob()) {
        result_.error = FormatText(Tr("Der Druckauftrag \"%s\" kann nicht geschrieben werden."),
                                   {result_.jobFile});
        return;
    }
    result_.started = StartPrintProgram(
        place_.binDir,
        PrintProgramArguments(place_.tenant, place_.formsDir, result_.jobFile, kPreviewMode));
}

int TListPrintRun::invoiceRowCount(const TERechnungsjournalItem& invoice, const QString& question) {
    if (question == QLatin1String("PaymentCount")) return invoice.zahlungen.Count();
    if (question != QLatin1String("VATRateCount")) return 1;
    if (invoice.mwstbetraege.IsEmpty())
        result_.messages.add(
            plWarning,
            FormatText(Tr("Der Rechnung \"%s\" ist kein MwSt-Betrag zugeordnet."), {invoice.rnr}));
    // With no VAT amounts this returns 0 after the warning, so the area gets no rows for the
    // invoice.
    return invoice.mwstbetraege.Count();
}

TListPrintResult TListPrintRun::guarded(const std::function<void()>& body) {
    try {
        body();
    } catch (const EWriteError&) {
        result_.error = FormatText(Tr("Der Druckauftrag \"%s\" kann nicht geschrieben werden."),
                                   {result_.jobFile});
    }
    return std::move(result_);
}

void TListPrintRun::progress(int done, int total) const {
    if (place_.progress) place_.progress(done, total);
}

}  // namespace kwm
