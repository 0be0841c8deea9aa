// Cost of reading one XRechnung, and of importing a hundred e-invoice files into
// a fresh journal: half of them ZUGFeRD / Factur-X PDFs (the XML taken out of
// the PDF), half XML invoices (each rendered as a readable PDF), every file
// stored as a new invoice with its original kept.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <memory>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include "address/AddressBook.h"
#include "address/AddressPool.h"
#include "address/DBAddressBook.h"
#include "book/EInvoiceImport.h"
#include "book/InvoiceBook.h"
#include "core/IniFile.h"
#include "core/Settings.h"
#include "einvoice/EInvoiceReader.h"
#include "journal/JournalConfig.h"
#include "journal/JournalDB.h"
#include "payments/Iban.h"
#include "ui/einvoice/EInvoicePdf.h"

namespace {

using namespace kwm;

// The shared e-invoices lie beside the project; KWM_SHARED_DIR names another place.
QString einvoiceFolder(const char* relative) {
    // qEnvironmentVariableIsEmpty is true both when the variable is unset and when it is empty;
    // either way the folder given at build time as KWM_BENCH_SHARED_DIR is used.
    const QString shared = qEnvironmentVariableIsEmpty("KWM_SHARED_DIR")
                               ? QStringLiteral(KWM_BENCH_SHARED_DIR)
                               : qEnvironmentVariable("KWM_SHARED_DIR");
    // For example "kosit" gives "<shared>/einvoice/kosit".
    return shared + QStringLiteral("/einvoice/") + QLatin1String(relative);
}

// Full paths of the plain files matching one pattern, sorted by name; a missing folder gives an
// empty list.
QStringList filesOf(const char* relative, const char* pattern) {
    const QDir dir(einvoiceFolder(relative));
    QStringList files;
    for (const QString& name : dir.entryList({QLatin1String(pattern)}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

// Reads the invoice number, then looks for it as the whole text of an element, ">old<", and
// replaces only the first such occurrence. For old "RE-7" and number "BENCH-3", "<ID>RE-7</ID>"
// becomes "<ID>BENCH-3</ID>"; when the number is not found that way the result is empty.
QByteArray withNumber(const QByteArray& xml, const QByteArray& number) {
    const QByteArray old = ReadEInvoiceXml(xml).invoice.number.toUtf8();
    QByteArray changed = xml;
    const qsizetype at = changed.indexOf('>' + old + '<');
    // at + 1 steps over the '>' so only the number itself is replaced.
    return at < 0 ? QByteArray() : changed.replace(at + 1, old.size(), number);
}

// The PDF again with its embedded invoice under another number; empty when that failed.
QByteArray pdfWithNumber(const QString& file, const QByteArray& number) {
    QPDF pdf;
    pdf.processFile(QFile::encodeName(file).constData());
    // Every embedded file is rewritten; if any one of them cannot be renumbered, the whole copy is
    // given up.
    for (const auto& [key, attachment] : QPDFEmbeddedFileDocumentHelper(pdf).getEmbeddedFiles()) {
        QPDFObjectHandle stream = attachment->getEmbeddedFileStream();
        // Generalized decoding undoes the stream's common filters, so withNumber sees the XML
        // bytes, not compressed data.
        const auto data = stream.getStreamData(qpdf_dl_generalized);
        const QByteArray xml =
            withNumber(QByteArray(reinterpret_cast<const char*>(data->getBuffer()),
                                  static_cast<qsizetype>(data->getSize())),
                       number);
        if (xml.isEmpty()) return {};
        // Null filter and decode parameters: the new bytes are given as already decoded.
        stream.replaceStreamData(xml.toStdString(), QPDFObjectHandle::newNull(),
                                 QPDFObjectHandle::newNull());
    }
    QPDFWriter writer(pdf);
    // The PDF is written into memory instead of a file; the buffer is taken only after write().
    writer.setOutputMemory();
    writer.write();
    const auto written = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(written->getBuffer()),
                      static_cast<qsizetype>(written->getSize()));
}

// A hundred files of distinct invoice numbers: the shared XML invoices and
// ZUGFeRD PDFs in turn, each copy under its own number.
QStringList hundredInvoices(const QString& folder) {
    // XML sources from two folders, one list; PDFs from one folder.
    const QStringList xmls = filesOf("kosit", "*.xml") + filesOf("corpus/UBL", "*.xml");
    const QStringList pdfs = filesOf("corpus/FX", "*.pdf");
    QStringList files;
    // Stops at once when either kind is missing, leaving fewer than a hundred files, which the
    // caller's size check catches.
    for (int i = 0; i < 100 && !xmls.isEmpty() && !pdfs.isEmpty(); ++i) {
        const QByteArray number = "BENCH-" + QByteArray::number(i);
        // Even i take an XML, odd i a PDF, and i / 2 walks each list: i = 0 takes xml[0], 1
        // pdf[0], 2 xml[1], 3 pdf[1]. With fewer than fifty files of a kind sources repeat, but
        // each copy gets its own number BENCH-i.
        const bool pdf = i % 2 == 1;
        const QString source = pdf ? pdfs.at(i / 2 % pdfs.size()) : xmls.at(i / 2 % xmls.size());
        QFile xml(source);
        const QByteArray bytes = pdf                             ? pdfWithNumber(source, number)
                                 : xml.open(QIODevice::ReadOnly) ? withNumber(xml.readAll(), number)
                                                                 : QByteArray();
        // Three-digit names such as 007.pdf, so sorting by name keeps the order of i.
        QFile out(folder + QStringLiteral("/%1.%2")
                               .arg(i, 3, 10, QLatin1Char('0'))
                               .arg(pdf ? QStringLiteral("pdf") : QStringLiteral("xml")));
        // Any failure returns an empty list, never a partial one.
        if (bytes.isEmpty() || !out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
            return {};
        files << out.fileName();
    }
    return files;
}

// A journal and an address folder of their own, and the import over them.
struct FreshBook {
    // The journal, the address pool and the address table all live under the one root, so each
    // FreshBook starts with no invoices and no addresses.
    explicit FreshBook(const QString& root) {
        auto journal = std::make_unique<TERechnungsjournalDB>();
        journal->Open(root + QStringLiteral("/ERECHNUNGEN/"));
        book = std::make_unique<InvoiceBook>(
            std::move(journal), std::make_unique<TERechnungsJConfig>(),
            std::make_unique<TCustomerAddressPool>(root + QStringLiteral("/ADRESSEN/")),
            std::make_unique<IniFile>(root + QStringLiteral("/KWM00607.INI")),
            QStringLiteral("BENCH"));
        auto table = std::make_unique<TDBAddressBook>();
        table->Open(root + QStringLiteral("/ADRESSEN/"));
        addresses = std::make_unique<AddressBook>(std::move(table), QStringLiteral("L"),
                                                  QStringLiteral("LIEF"), QStringLiteral("BENCH"),
                                                  &CheckIBAN);
        import = std::make_unique<EInvoiceImport>(*book, *addresses, &RenderEInvoicePdf);
    }
    std::unique_ptr<InvoiceBook> book;
    std::unique_ptr<AddressBook> addresses;
    std::unique_ptr<EInvoiceImport> import;
};

void BM_ReadXRechnung(benchmark::State& state) {
    // Argument 0 reads the UBL form of the test invoice, argument 1 the CII (UN/CEFACT) form.
    const QString file = einvoiceFolder(state.range(0) == 0 ? "kosit/01.10a-INVOICE_ubl.xml"
                                                            : "kosit/01.10a-INVOICE_uncefact.xml");
    for (auto _ : state) {
        const EInvoiceRead read = ReadEInvoiceFile(file);
        if (!read.Ok()) state.SkipWithError(qPrintable(read.error));
        benchmark::DoNotOptimize(read);
    }
    state.SetLabel(state.range(0) == 0 ? "UBL" : "CII");
}
BENCHMARK(BM_ReadXRechnung)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The hundred source files are made once, outside the timed loop; each iteration times only the
// imports into a new, empty book.
void BM_ImportHundredFiles(benchmark::State& state) {
    QTemporaryDir sources;
    const QStringList files = hundredInvoices(sources.path());
    if (files.size() != 100) state.SkipWithError("the hundred invoice files could not be made");
    for (auto _ : state) {
        state.PauseTiming();
        auto root = std::make_unique<QTemporaryDir>();
        auto fresh = std::make_unique<FreshBook>(root->path());
        state.ResumeTiming();
        int imported = 0;
        // Sums Imported() over all files, so the check below compares with the number of files.
        for (const QString& file : files) imported += fresh->import->Import(file).Imported();
        if (imported != files.size()) state.SkipWithError("not every file was imported");
        state.PauseTiming();
        // fresh is reset before root, so the journal closes before its folder is deleted.
        fresh.reset();  // the journal closes before its folder goes
        root.reset();
        state.ResumeTiming();
    }
    // Items are files imported: 100 per iteration when all files could be made.
    state.SetItemsProcessed(state.iterations() * files.size());
}
// Three iterations, each with its own new book.
BENCHMARK(BM_ImportHundredFiles)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    // Uses the offscreen platform unless the caller chose one, so no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);  // the readable PDF needs fonts
    // Settings exist before any benchmark runs and are released only after all have finished; EUR
    // is set as the home currency for the imports.
    CreateSettings();
    SystemSettings()->HomeCurrencyShort = QStringLiteral("EUR");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    ReleaseSettings();
    return 0;
}
