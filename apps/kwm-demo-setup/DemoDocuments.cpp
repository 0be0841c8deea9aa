/*
 * Draws one-page A4 PDF invoices for demo data. CreateDemoDocuments opens the invoice journal,
 * takes the newest invoices, finds each one's supplier among the demo suppliers and lets
 * writeDocument paint letterhead, invoice head, items, sums and payment footer through PageCanvas.
 * The drawing steps run in a fixed order and pass the vertical position on, so the sums start
 * below the last item and the payment text below the sums. Problems come back as messages instead
 * of stopping the run.
 */
#include "apps/kwm-demo-setup/DemoDocuments.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>

#include "book/InvoiceDocument.h"
#include "core/Formats.h"
#include "journal/JournalDB.h"

namespace kwm::demo {

namespace {

// At most this many invoices get a document.
constexpr int kDocumentCount = 8;
constexpr double kLeftEdge = 20;  // millimetres
constexpr double kRightEdge = 190;
const QStringList kRecipient = {QStringLiteral("Demo Handel GmbH"), QStringLiteral("Einkauf"),
                                QStringLiteral("Hafenstraße 12"), QStringLiteral("20457 Hamburg")};

// Millimetres on the page, whatever the writer's resolution.
class PageCanvas {
public:
    explicit PageCanvas(QPdfWriter& writer)
        : painter_(&writer), dotsPerMm_(writer.resolution() / 25.4) {}
    bool isActive() const { return painter_.isActive(); }

    // Left-aligned text starts at `x`, right-aligned text ends there.
    void text(double x, double y, const QString& line, double points = 9, bool bold = false,
              Qt::Alignment align = Qt::AlignLeft) {
        QFont font(QStringLiteral("Sans Serif"));
        font.setPointSizeF(points);
        font.setBold(bold);
        painter_.setFont(font);
        // Left-aligned text gets a box from x to the right edge, right-aligned text one from the
        // left edge to x; x 190 right-aligned gives a box from 20 to 190 mm whose text ends at
        // 190.
        const bool right = align & Qt::AlignRight;
        const double left = right ? kLeftEdge : x;
        // y is the line's middle: the box is as many millimetres high as the font has points,
        // starts half that above y, and AlignVCenter centres the line in it.
        const QRectF box(mm(left), mm(y - points / 2), mm((right ? x : kRightEdge) - left),
                         mm(points));
        painter_.drawText(box, static_cast<int>(align | Qt::AlignVCenter), line);
    }
    void line(double x1, double y, double x2, double width = 0.2) {
        painter_.setPen(QPen(Qt::black, mm(width)));
        painter_.drawLine(QPointF(mm(x1), mm(y)), QPointF(mm(x2), mm(y)));
    }
    void band(double y, double height, const QColor& colour) {
        painter_.fillRect(QRectF(mm(20), mm(y), mm(170), mm(height)), colour);
    }

private:
    double mm(double value) const { return value * dotsPerMm_; }
    QPainter painter_;
    double dotsPerMm_;
};

const TCustomerAnschrift* postalAddress(const TCustomerAddress& address) {
    return address.anschriften.IsEmpty() ? nullptr : &address.anschriften[0];
}

QString companyName(const TCustomerAddress& supplier) {
    const TCustomerAnschrift* post = postalAddress(supplier);
    // The name1 of the first postal address names the company; without one the display text is
    // used.
    return post && !post->name1.isEmpty() ? post->name1 : supplier.displaytxt;
}

void drawLetterhead(PageCanvas& page, const TCustomerAddress& supplier) {
    const TCustomerAnschrift* post = postalAddress(supplier);
    page.text(20, 20, companyName(supplier), 16, true);
    if (post) {
        page.text(190, 18, post->strasse, 9, false, Qt::AlignRight);
        page.text(190, 23, post->plz + QLatin1Char(' ') + post->ort, 9, false, Qt::AlignRight);
        // A small one-line sender line above the recipient block, whose lines follow at 55, 60, 65
        // and 70 mm.
        page.text(20, 47,
                  companyName(supplier) + QStringLiteral(" · ") + post->strasse +
                      QStringLiteral(" · ") + post->plz + QLatin1Char(' ') + post->ort,
                  6.5);
    }
    page.line(20, 30, 190, 0.6);
    for (int i = 0; i < kRecipient.size(); ++i) page.text(20, 55 + 5 * i, kRecipient.at(i), 10);
}

void drawInvoiceHead(PageCanvas& page, const TERechnungsjournalItem& invoice,
                     const TCustomerAddress& supplier) {
    const QList<std::pair<QString, QString>> facts = {
        {QStringLiteral("Rechnungsnummer"), invoice.fremdbelegnr},
        {QStringLiteral("Rechnungsdatum"), FormatDate(invoice.rdatum)},
        {QStringLiteral("Lieferdatum"), FormatDate(invoice.vdatum)},
        {QStringLiteral("USt-IdNr."), supplier.ustidnr}};
    for (int i = 0; i < facts.size(); ++i) {
        // Captions start at 125 mm and values end at 190 mm, on the same rows as the recipient
        // block.
        page.text(125, 55 + 5 * i, facts.at(i).first, 8.5);
        page.text(190, 55 + 5 * i, facts.at(i).second, 8.5, false, Qt::AlignRight);
    }
    page.text(20, 95, QStringLiteral("Rechnung ") + invoice.fremdbelegnr, 14, true);
    page.text(20, 103, QStringLiteral("Sehr geehrte Damen und Herren,"), 10);
    page.text(20, 108, QStringLiteral("für unsere Lieferung berechnen wir Ihnen:"), 10);
}

// One item per VAT row, so that the sums below add up as on a real invoice.
double drawItems(PageCanvas& page, const TERechnungsjournalItem& invoice) {
    double y = 118;
    page.band(y - 3.5, 7, QColor(230, 234, 240));
    page.text(22, y, QStringLiteral("Pos."), 9, true);
    page.text(35, y, QStringLiteral("Bezeichnung"), 9, true);
    page.text(150, y, QStringLiteral("USt."), 9, true, Qt::AlignRight);
    page.text(188, y, QStringLiteral("Betrag EUR"), 9, true, Qt::AlignRight);
    const auto item = [&](int position, const QString& text, double rate, Currency net) {
        y += 8;
        page.text(22, y, QString::number(position), 9);
        page.text(35, y, text, 9);
        page.text(150, y, FormatNumber(rate, 0) + QStringLiteral(" %"), 9, false, Qt::AlignRight);
        page.text(188, y, FormatAmount(net), 9, false, Qt::AlignRight);
    };
    // Without VAT rows a single item at rate 0 carries the net amount; otherwise each VAT row
    // becomes an item with its taxable amount, all under the invoice's at text.
    if (invoice.mwstbetraege.IsEmpty()) item(1, invoice.at, 0, invoice.rgnetto);
    for (int i = 0; i < invoice.mwstbetraege.Count(); ++i)
        item(i + 1, invoice.at, invoice.mwstbetraege[i].satz, invoice.mwstbetraege[i].zuverst);
    page.line(20, y + 5, 190);
    // The returned position is the rule under the items: with two VAT rows the items sit at 126
    // and 134 mm and the rule at 139.
    return y + 5;
}

double drawSums(PageCanvas& page, const TERechnungsjournalItem& invoice, double y) {
    const auto sum = [&](const QString& caption, Currency amount, bool bold = false) {
        y += 6;
        page.text(120, y, caption, 9, bold);
        page.text(188, y, FormatAmount(amount), 9, bold, Qt::AlignRight);
    };
    sum(QStringLiteral("Nettobetrag"), invoice.rgnetto);
    for (int i = 0; i < invoice.mwstbetraege.Count(); ++i) {
        const TMwStBetrag& vat = invoice.mwstbetraege[i];
        sum(QStringLiteral("zzgl. USt. ") + FormatNumber(vat.satz, 0) + QStringLiteral(" %"),
            vat.betrag);
    }
    page.line(120, y + 3.5, 190, 0.4);
    // The rule lies 3.5 mm below the last VAT line and these 2 mm put the bold total 8 mm below
    // that line: from 139, net at 145, one VAT line at 151, rule at 154.5, total at 159.
    y += 2;
    sum(QStringLiteral("Rechnungsbetrag EUR"), invoice.rgbrutto, true);
    // Returns the total's position; the payment text goes 14 mm below it.
    return y;
}

void drawPaymentAndFooter(PageCanvas& page, const TERechnungsjournalItem& invoice,
                          const TCustomerAddress& supplier, double y) {
    page.text(20, y + 14,
              QStringLiteral("Bitte überweisen Sie den Betrag bis zum ") +
                  FormatDate(invoice.rfaellig) +
                  QStringLiteral(" ohne Abzug unter Angabe der Rechnungsnummer."),
              9);
    page.text(20, y + 24, QStringLiteral("Mit freundlichen Grüßen"), 9);
    page.text(20, y + 29, companyName(supplier), 9);
    // The footer rule and bank line sit at fixed heights near the page bottom, whatever y is.
    page.line(20, 272, 190);
    if (!supplier.zahlungswege.IsEmpty()) {
        // Bank details come from the supplier's first payment way; without one no bank line is
        // printed.
        const TPaymentWay& way = supplier.zahlungswege[0];
        page.text(20, 277,
                  way.institute + QStringLiteral(" · IBAN ") + way.iban +
                      QStringLiteral(" · BIC ") + way.bic,
                  7);
    }
    page.text(190, 277, QStringLiteral("Seite 1 von 1"), 7, false, Qt::AlignRight);
}

QString writeDocument(const QString& file, const TERechnungsjournalItem& invoice,
                      const TCustomerAddress& supplier) {
    QPdfWriter writer(file);
    writer.setPageSize(QPageSize(QPageSize::A4));
    // Zero margins make the millimetre coordinates count from the paper's edge.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(300);
    writer.setTitle(QStringLiteral("Rechnung ") + invoice.fremdbelegnr);
    writer.setCreator(companyName(supplier));
    PageCanvas page(writer);
    // The painter is not active when the file cannot be opened for writing; the message is
    // returned instead of drawing.
    if (!page.isActive()) return QStringLiteral("Kann Datei nicht schreiben: ") + file;
    drawLetterhead(page, supplier);
    drawInvoiceHead(page, invoice, supplier);
    const double itemsEnd = drawItems(page, invoice);
    drawPaymentAndFooter(page, invoice, supplier, drawSums(page, invoice, itemsEnd));
    // The PDF is finished when the canvas and writer go out of scope; an empty string means
    // success.
    return {};
}

const TCustomerAddress* supplierOf(const TERechnungsjournalItem& invoice,
                                   const std::vector<DemoSupplier>& suppliers) {
    const auto found = std::find_if(suppliers.begin(), suppliers.end(), [&](const auto& supplier) {
        return supplier.address->id == invoice.lieferer.Key;
    });
    // An invoice whose supplier key matches no demo supplier gets nullptr and no document.
    return found == suppliers.end() ? nullptr : found->address.get();
}

// The invoices with the highest numbers, the newest ones.
std::vector<std::unique_ptr<TERechnungsjournalItem>> newestInvoices(TERechnungsjournalDB& journal) {
    std::vector<std::unique_ptr<TERechnungsjournalItem>> invoices;
    for (bool row = journal.Cursor().First(); row; row = journal.Cursor().Next()) {
        invoices.push_back(std::make_unique<TERechnungsjournalItem>());
        journal.LoadFromRow(*invoices.back());
    }
    // Higher invoice numbers count as newer; every journal row is loaded before sorting and the
    // list is then cut to kDocumentCount.
    std::sort(invoices.begin(), invoices.end(),
              [](const auto& a, const auto& b) { return a->rnr > b->rnr; });
    invoices.resize(std::min<std::size_t>(invoices.size(), kDocumentCount));
    return invoices;
}

}  // namespace

QStringList CreateDemoDocuments(const QString& journalDir,
                                const std::vector<DemoSupplier>& suppliers) {
    TERechnungsjournalDB journal;
    if (!journal.Open(journalDir))
        return {QStringLiteral("Kann Journal nicht oeffnen: ") + journalDir};
    QStringList problems;
    for (const auto& invoice : newestInvoices(journal)) {
        const QString file = InvoiceDocumentFile(journal.Folder(), invoice->rnr);
        // Invoices without a document path or with an existing file are skipped, so running again
        // keeps documents already written.
        if (file.isEmpty() || QFileInfo::exists(file)) continue;
        if (const TCustomerAddress* supplier = supplierOf(*invoice, suppliers)) {
            const QString problem = writeDocument(file, *invoice, *supplier);
            if (!problem.isEmpty()) problems << problem;
        }
    }
    return problems;
}

}  // namespace kwm::demo
