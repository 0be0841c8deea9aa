// Starts the program's main window on a generated journal (1,000,000 invoices
// unless the first argument names another size) in a bench installation,
// offscreen, drives the journal list as a user would, and prints how long each
// step takes until the window is painted again, and the peak memory.
// Goals: every step under one second, memory under 300 MB. With
// KWM_LIST_SCREENSHOT set, the first painted window is also saved as that image.
#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <functional>

#include "apps/kwm-demo-setup/DemoInstallation.h"
#include "bench/JournalGenerator.h"
#include "book/InvoiceBook.h"
#include "book/ProgramStart.h"
#include "ui/invoice/InvoiceEditor.h"
#include "ui/journal/JournalListFrame.h"
#include "ui/journal/JournalListModel.h"
#include "ui/main/MainWindow.h"

using namespace kwm;

namespace {

long peakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// The demo installation whose tenant's journal folder is the generated journal.
QString benchInstallation(const QString& journalFolder, int invoices) {
    const QString base = qEnvironmentVariable("KWM_BENCH_DATA", QDir::tempPath());
    const QString root = base + QStringLiteral("/kwm-bench-install-%1/").arg(invoices);
    const QString journalLink = root + QStringLiteral("DATA/DEMO/JOURNALE/ERECHNUNGEN");
    if (QFileInfo(journalLink).isSymLink()) return root;
    QDir(root).removeRecursively();
    const QStringList problems = demo::CreateDemoInstallation(root);
    if (!problems.isEmpty()) throw std::runtime_error(qPrintable(problems.join('\n')));
    QFile::copy(journalLink + QStringLiteral("/CONFIG.XML"),
                journalFolder + QStringLiteral("CONFIG.XML"));
    QDir(journalLink).removeRecursively();
    if (!QFile::link(QDir::cleanPath(journalFolder), journalLink))
        throw std::runtime_error("journal link cannot be made");
    return root;
}

void printStep(const char* step, double ms, const QString& detail) {
    std::printf("%-46s %9.1f ms   (%s)\n", step, ms, qPrintable(detail));
}

// Runs the step, paints the window and prints the time both took.
double timed(const char* step, TKWM00607Form1& window, const std::function<void()>& run) {
    QElapsedTimer timer;
    timer.start();
    run();
    window.grab();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    printStep(step, ms, window.journalFrame()->CurrentNumber());
    return ms;
}

// Waits until the editor shows the invoice the list stands on.
double untilEditorShowsCurrent(TKWM00607Form1& window) {
    QElapsedTimer timer;
    timer.start();
    const QString wanted = window.journalFrame()->CurrentNumber();
    while (window.editor()->Invoice().rnr != wanted && timer.elapsed() < 10000) QTest::qWait(5);
    window.grab();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void clickTitle(TERechnungsjournalFrame1& frame, int column) {
    QHeaderView* header = frame.Grid()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
}

// Types the text key by key and returns the slowest key (each key is a jump).
double typeSlowestKey(TKWM00607Form1& window, QLineEdit* edit, const QString& text) {
    double slowest = 0;
    for (const QChar character : text) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClicks(edit, QString(character));
        window.grab();
        slowest = std::max(slowest, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return slowest;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int invoices = argc > 1 ? std::atoi(argv[1]) : 1000000;

    QElapsedTimer generation;
    generation.start();
    const QString folder = bench::GeneratedJournalFolder(invoices);
    std::printf("journal of %d invoices ready in %.1f s: %s\n", invoices,
                static_cast<double>(generation.elapsed()) / 1000, qPrintable(folder));

    const QString root = benchInstallation(folder, invoices);

    QElapsedTimer opening;
    opening.start();
    const QStringList arguments{QStringLiteral("KWM00607"), QStringLiteral("DEMO"),
                                QStringLiteral("DEMO")};
    const auto book = StartInvoiceBook(arguments, root + QStringLiteral("BIN"));
    if (!book) return 1;
    auto window = std::make_unique<TKWM00607Form1>(*book);
    window->FormCreate(arguments);
    window->resize(1280, 900);
    window->show();
    window->grab();
    TERechnungsjournalFrame1* frame = window->journalFrame();
    printStep("start the program to the first painted window",
              static_cast<double>(opening.nsecsElapsed()) / 1e6,
              QString::number(frame->Model()->rowCount()) + QStringLiteral(" rows"));
    printStep("  then the first invoice in the editor", untilEditorShowsCurrent(*window),
              QStringLiteral("the load waits for the 300 ms settle"));
    if (const QString shot = qEnvironmentVariable("KWM_LIST_SCREENSHOT"); !shot.isEmpty())
        window->grab().save(shot);

    auto* supplierDocNo = frame->findChild<QCheckBox*>(QStringLiteral("FremdbelNr"));
    auto* goTo = frame->findChild<QLineEdit*>(QStringLiteral("GeheZu"));
    auto* search = frame->findChild<QLineEdit*>(QStringLiteral("Suchtext"));
    auto* startSearch = frame->findChild<QPushButton*>(QStringLiteral("SucheStarten"));
    auto* endSearch = frame->findChild<QPushButton*>(QStringLiteral("SucheBeenden"));
    TERechnungsjournalFrame1& list = *frame;
    TKWM00607Form1& shown = *window;

    timed("Page Down x 20 in the list", shown, [&] {
        for (int i = 0; i < 20; ++i) QTest::keyClick(list.Grid(), Qt::Key_PageDown);
    });
    timed("Ctrl+End: jump to the last row", shown,
          [&] { QTest::keyClick(list.Grid(), Qt::Key_End, Qt::ControlModifier); });
    timed("sort change: \"Lieferer\"", shown,
          [&] { clickTitle(list, JournalListModel::colSupplier); });
    timed("sort change: \"Offener Betrag\"", shown,
          [&] { clickTitle(list, JournalListModel::colOpen); });
    timed("sort change: \"Interne Nr.\"", shown,
          [&] { clickTitle(list, JournalListModel::colNumber); });

    supplierDocNo->setChecked(false);
    goTo->setFocus();
    const double numberKey = typeSlowestKey(shown, goTo, QStringLiteral("er-2023-05"));
    printStep("\"Gehe zu\" er-2023-05: slowest key", numberKey, list.CurrentNumber());
    goTo->clear();
    supplierDocNo->setChecked(true);
    const double docKey = typeSlowestKey(shown, goTo, QStringLiteral("re2024/5"));
    printStep("\"Gehe zu\" Fremdbel-Nr. re2024/5: slowest key", docKey, list.CurrentNumber());

    search->setText(QStringLiteral("müller 2024"));
    timed("word search \"müller 2024\"", shown,
          [&] { QTest::mouseClick(startSearch, Qt::LeftButton); });
    std::printf("%-46s %9d rows\n", "  found", list.Model()->rowCount());
    timed("Page Down x 20 in the found rows", shown, [&] {
        for (int i = 0; i < 20; ++i) QTest::keyClick(list.Grid(), Qt::Key_PageDown);
    });
    // A word found in a third of the journal, searched while standing on its last invoice.
    QTest::keyClick(list.Grid(), Qt::Key_End, Qt::ControlModifier);
    search->setText(QStringLiteral("gmbh"));
    timed("word search \"gmbh\" from the last row", shown,
          [&] { QTest::mouseClick(startSearch, Qt::LeftButton); });
    timed("Ctrl+End: jump to the last found row", shown,
          [&] { QTest::keyClick(list.Grid(), Qt::Key_End, Qt::ControlModifier); });
    std::printf("%-46s %9d rows\n", "  found", list.Model()->rowCount());
    supplierDocNo->setChecked(false);
    goTo->clear();
    goTo->setFocus();
    const double foundKey = typeSlowestKey(shown, goTo, QStringLiteral("er-2023"));
    printStep("\"Gehe zu\" er-2023 in the found rows: slowest key", foundKey, list.CurrentNumber());
    search->setText(QStringLiteral("rückfrage köhler fracht"));
    timed("word search \"rückfrage köhler fracht\"", shown,
          [&] { QTest::mouseClick(startSearch, Qt::LeftButton); });
    std::printf("%-46s %9d rows\n", "  found", list.Model()->rowCount());
    timed("\"Suche beenden\"", shown, [&] { QTest::mouseClick(endSearch, Qt::LeftButton); });

    printStep("  then the invoice in the editor", untilEditorShowsCurrent(shown),
              QStringLiteral("the load waits for the 300 ms settle"));
    window->close();
    window.reset();
    std::printf("%-46s %9ld MB\n", "peak memory (maxrss)", peakMemoryMb());
    return 0;
}
