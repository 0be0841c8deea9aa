// Starts the program's main window on generated journals (100,000 and
// 1,000,000 invoices unless the arguments name other sizes) in bench
// installations, offscreen, drives the journal list as a user would, and
// prints for each step the median time until the window is painted again
// and then of the work the step left for the idle event loop,
// beside each word search the time of its search query alone, the ratio of
// the largest journal's time to the smallest's, and the peak memory.
// Goals: every step on 1,000,000 invoices within 1.5x of the same step on
// 100,000, each word search within 1.5x of its query alone, memory under
// 100 MB. KWM_BENCH_REPETITIONS sets the repetitions (default 5, after one
// unmeasured run); with KWM_LIST_SCREENSHOT set, the first painted window is
// saved as that image.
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
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>

#include "apps/kwm-demo-setup/DemoInstallation.h"
#include "bench/JournalGenerator.h"
#include "book/InvoiceBook.h"
#include "book/ProgramStart.h"
#include "core/IniFile.h"
#include "core/SqlDatabase.h"
#include "journal/JournalDB.h"
#include "journal/JournalDBRow.h"
#include "journal/JournalSearchIndex.h"
#include "journal/JournalServerSchema.h"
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

double msSince(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The demo tenant's "SYSDATA.INI" names the server keeping the journal.
void nameServer(const QString& root, const QString& connection) {
    IniFile sysdata(root + QStringLiteral("DATA/DEMO/ETC/SYSDATA.INI"));
    if (!sysdata.load()) throw std::runtime_error("SYSDATA.INI cannot be read");
    sysdata.writeString(QStringLiteral("Datenbank"), QStringLiteral("Typ"),
                        QStringLiteral("PostgreSQL"));
    sysdata.writeString(QStringLiteral("Datenbank"), QStringLiteral("Verbindung"), connection);
    if (!sysdata.save()) throw std::runtime_error("SYSDATA.INI cannot be written");
}

// The demo installation whose tenant's journal folder is the generated journal;
// with a server connection, one whose tenant keeps that journal on the server.
QString benchInstallation(const QString& journalFolder, int invoices, const QString& server) {
    const QString base = qEnvironmentVariable("KWM_BENCH_DATA", QDir::tempPath());
    const QString root = base + (server.isEmpty() ? QStringLiteral("/kwm-bench-install-%1/")
                                                  : QStringLiteral("/kwm-bench-install-pg-%1/"))
                                    .arg(invoices);
    const QString journalLink = root + QStringLiteral("DATA/DEMO/JOURNALE/ERECHNUNGEN");
    if (!server.isEmpty() && QFileInfo(journalLink).isSymLink()) {
        nameServer(root, bench::GeneratedServerJournal(invoices, server));
        return root;
    }
    if (QFileInfo(journalLink).isSymLink()) return root;
    QDir(root).removeRecursively();
    const QStringList problems = demo::CreateDemoInstallation(root);
    if (!problems.isEmpty()) throw std::runtime_error(qPrintable(problems.join('\n')));
    QFile::copy(journalLink + QStringLiteral("/CONFIG.XML"),
                journalFolder + QStringLiteral("CONFIG.XML"));
    QDir(journalLink).removeRecursively();
    if (!QFile::link(QDir::cleanPath(journalFolder), journalLink))
        throw std::runtime_error("journal link cannot be made");
    if (!server.isEmpty()) nameServer(root, bench::GeneratedServerJournal(invoices, server));
    return root;
}

const QString kIdleWork = QStringLiteral(" : idle work");

// The times of each step over the repetitions, in the order the steps ran,
// and what each step showed.
struct Timings {
    std::vector<QString> steps;
    std::map<QString, std::vector<double>> times;
    std::map<QString, QString> shown;

    void add(const QString& step, double ms, const QString& detail = {}) {
        if (!times.contains(step)) steps.push_back(step);
        times[step].push_back(ms);
        if (!detail.isEmpty()) shown[step] = detail;
    }
    double medianOf(const QString& step) const {
        const auto found = times.find(step);
        return found == times.end() ? 0 : median(found->second);
    }
};

// The search query alone: every found row counted through the trigram index
// and the search texts, as the journal finds them, without any list work.
// A server's trigram index serves LIKE tests of the search texts themselves.
double searchQueryAlone(TERechnungsjournalDB& journal, const QString& text) {
    const bool server = journal.Database->Engine() == SqlEngine::PostgreSQL;
    const QStringList words = journalrow::SearchWords(text);
    const QString trigrams = server ? QString() : searchindex::TrigramQuery(words);
    QStringList tests;
    for (qsizetype i = 0; i < words.size(); ++i)
        tests << (server ? QStringLiteral("SUCHTEXT LIKE ? ESCAPE '\\'")
                         : QStringLiteral("instr(SUCHTEXT, ?) > 0"));
    QString sql = QStringLiteral("SELECT count(*) FROM ERGJOURNALSUCHE WHERE ");
    if (!trigrams.isEmpty())
        sql += QStringLiteral("rowid IN (SELECT rowid FROM %1 WHERE %1 MATCH ?) AND ")
                   .arg(searchindex::kTable);
    QElapsedTimer timer;
    timer.start();
    auto query = journal.Database->prepare(sql + tests.join(QStringLiteral(" AND ")));
    int parameter = 1;
    if (!trigrams.isEmpty()) query.bind(parameter++, trigrams);
    for (const QString& word : words)
        query.bind(parameter++, server ? serverschema::ContainsPattern(word) : word);
    query.step();
    return msSince(timer);
}

// One program run on the journal: starts the window, drives the list and
// records each step until the window is painted again.
class ProgramRun {
public:
    ProgramRun(const QString& root, Timings& timings) : root_(root), timings_(timings) {}

    void run() {
        start();
        steps();
        window_->close();
        window_.reset();
        book_.reset();
    }

private:
    void start() {
        QElapsedTimer opening;
        opening.start();
        const QStringList arguments{QStringLiteral("KWM00607"), QStringLiteral("DEMO"),
                                    QStringLiteral("DEMO")};
        book_ = StartInvoiceBook(arguments, root_ + QStringLiteral("BIN"));
        if (!book_) throw std::runtime_error("the program did not start");
        window_ = std::make_unique<TKWM00607Form1>(*book_);
        window_->FormCreate(arguments);
        window_->resize(1280, 900);
        window_->show();
        window_->grab();
        frame_ = window_->journalFrame();
        timings_.add(QStringLiteral("start the program to the first painted window"),
                     msSince(opening),
                     QString::number(frame_->Model()->rowCount()) + QStringLiteral(" rows"));
        untilEditorShowsCurrent(QStringLiteral("  then the first invoice in the editor"));
        if (const QString shot = qEnvironmentVariable("KWM_LIST_SCREENSHOT"); !shot.isEmpty())
            window_->grab().save(shot);
    }

    void steps() {
        auto* supplierDocNo = child<QCheckBox>("FremdbelNr");
        auto* goTo = child<QLineEdit>("GeheZu");
        auto* search = child<QLineEdit>("Suchtext");
        auto* endSearch = child<QPushButton>("SucheBeenden");
        QTableView* grid = frame_->Grid();

        timed("Page Down x 20 in the list", [&] { pageDown(grid); });
        timed("Ctrl+End: jump to the last row",
              [&] { QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier); });
        timed("sort change: \"Lieferer\"", [&] { clickTitle(JournalListModel::colSupplier); });
        timed("sort change: \"Offener Betrag\"", [&] { clickTitle(JournalListModel::colOpen); });
        timed("sort change: \"Interne Nr.\"", [&] { clickTitle(JournalListModel::colNumber); });

        supplierDocNo->setChecked(false);
        goTo->setFocus();
        typeSlowestKey("\"Gehe zu\" er-2023-05: slowest key", goTo, "er-2023-05");
        goTo->clear();
        supplierDocNo->setChecked(true);
        typeSlowestKey("\"Gehe zu\" Fremdbel-Nr. re2024/5: slowest key", goTo, "re2024/5");

        wordSearch("müller 2024", search);
        timed("Page Down x 20 in the found rows", [&] { pageDown(grid); });
        // A word found in a third of the journal, searched while standing on its last invoice.
        QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
        wordSearch("gmbh", search);
        timed("Ctrl+End: jump to the last found row",
              [&] { QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier); });
        supplierDocNo->setChecked(false);
        goTo->clear();
        goTo->setFocus();
        typeSlowestKey("\"Gehe zu\" er-2023 in the found rows: slowest key", goTo, "er-2023");
        wordSearch("rückfrage köhler fracht", search);
        timed("\"Suche beenden\"", [&] { QTest::mouseClick(endSearch, Qt::LeftButton); });
        untilEditorShowsCurrent(QStringLiteral("  then the invoice in the editor"));
    }

    template <class T>
    T* child(const char* name) const {
        return frame_->findChild<T*>(QString::fromLatin1(name));
    }

    // Runs the step, paints the window and records the time both took; then
    // the time of the work the step left for the idle event loop.
    void timed(const char* step, const std::function<void()>& run) {
        QElapsedTimer timer;
        timer.start();
        run();
        window_->grab();
        timings_.add(QString::fromUtf8(step), msSince(timer), frame_->CurrentNumber());
        timer.restart();
        QCoreApplication::processEvents();
        window_->grab();
        timings_.add(QString::fromUtf8(step) + kIdleWork, msSince(timer));
    }

    // Waits until the editor shows the invoice the list stands on.
    void untilEditorShowsCurrent(const QString& step) {
        QElapsedTimer timer;
        timer.start();
        const QString wanted = frame_->CurrentNumber();
        while (window_->editor()->Invoice().rnr != wanted && timer.elapsed() < 10000)
            QTest::qWait(5);
        window_->grab();
        timings_.add(step, msSince(timer), QStringLiteral("after the 300 ms settle"));
    }

    void pageDown(QTableView* grid) {
        for (int i = 0; i < 20; ++i) QTest::keyClick(grid, Qt::Key_PageDown);
    }

    void clickTitle(int column) {
        QHeaderView* header = frame_->Grid()->horizontalHeader();
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
    }

    // Types the text key by key and records the slowest key (each key is a jump)
    // and the slowest idle work after a key.
    void typeSlowestKey(const char* step, QLineEdit* edit, const char* text) {
        double slowest = 0;
        double slowestIdle = 0;
        for (const QChar character : QString::fromUtf8(text)) {
            QElapsedTimer timer;
            timer.start();
            QTest::keyClicks(edit, QString(character));
            window_->grab();
            slowest = std::max(slowest, msSince(timer));
            timer.restart();
            QCoreApplication::processEvents();
            window_->grab();
            slowestIdle = std::max(slowestIdle, msSince(timer));
        }
        timings_.add(QString::fromUtf8(step), slowest, frame_->CurrentNumber());
        timings_.add(QString::fromUtf8(step) + kIdleWork, slowestIdle);
    }

    // The search in the window, and beside it its query alone.
    void wordSearch(const char* words, QLineEdit* search) {
        const QString text = QString::fromUtf8(words);
        const QString step = QStringLiteral("word search \"%1\"").arg(text);
        search->setText(text);
        timed(qPrintable(step),
              [&] { QTest::mouseClick(child<QPushButton>("SucheStarten"), Qt::LeftButton); });
        auto& journal = dynamic_cast<TERechnungsjournalDB&>(frame_->Journal());
        timings_.add(step + QStringLiteral(" : query alone"), searchQueryAlone(journal, text),
                     QString::number(frame_->Journal().RecordCount()) + QStringLiteral(" found"));
    }

    QString root_;
    Timings& timings_;
    std::unique_ptr<InvoiceBook> book_;
    std::unique_ptr<TKWM00607Form1> window_;
    TERechnungsjournalFrame1* frame_ = nullptr;
};

// Measures one journal in this process and prints each time as a line
// "step<TAB>ms<TAB>detail" and the peak memory as "peak<TAB>MB".
int measureOne(int invoices, int repetitions, const QString& server) {
    QElapsedTimer generation;
    generation.start();
    const QString folder = bench::GeneratedJournalFolder(invoices);
    std::fprintf(stderr, "journal of %d invoices ready in %.1f s: %s\n", invoices,
                 static_cast<double>(generation.elapsed()) / 1000, qPrintable(folder));
    const QString root = benchInstallation(folder, invoices, server);
    Timings warmUp;  // fills the file cache; every measured run starts alike
    ProgramRun(root, warmUp).run();
    Timings timings;
    for (int i = 0; i < repetitions; ++i) ProgramRun(root, timings).run();
    for (const QString& step : timings.steps)
        for (double ms : timings.times.at(step))
            std::printf("%s\t%f\t%s\n", qPrintable(step), ms,
                        qPrintable(timings.shown.count(step) ? timings.shown.at(step) : QString()));
    std::printf("peak\t%ld\n", peakMemoryMb());
    return 0;
}

// Each journal is measured by a program of its own, as each installation is
// started on its own: the settings of a start are process-wide.
Timings measure(int invoices, int repetitions, const QString& server, long& peakMb) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--one"), QString::number(invoices), QString::number(repetitions), server});
    if (!child.waitForFinished(-1) || child.exitCode() != 0)
        throw std::runtime_error("the measuring program failed");
    Timings timings;
    for (const QString& line : QString::fromUtf8(child.readAllStandardOutput()).split('\n')) {
        const QStringList fields = line.split('\t');
        if (fields.size() == 2 && fields.at(0) == QLatin1String("peak"))
            peakMb = std::max(peakMb, fields.at(1).toLong());
        else if (fields.size() == 3)
            timings.add(fields.at(0), fields.at(1).toDouble(), fields.at(2));
    }
    return timings;
}

void printTable(const std::vector<int>& sizes, const std::vector<Timings>& results, long peakMb) {
    std::printf("\n%-52s", "median of each step in ms");
    for (int size : sizes) std::printf(" %11d", size);
    std::printf("   ratio\n");
    const Timings& first = results.front();
    for (const QString& step : first.steps) {
        if (step.endsWith(QStringLiteral(" : query alone")) || step.endsWith(kIdleWork)) continue;
        std::printf("%-52s", qPrintable(step));
        for (const Timings& timings : results) std::printf(" %11.1f", timings.medianOf(step));
        std::printf("   %5.2f   %s\n", results.back().medianOf(step) / first.medianOf(step),
                    qPrintable(results.back().shown.count(step) ? results.back().shown.at(step)
                                                                : QString()));
        if (const QString idle = step + kIdleWork; first.times.contains(idle)) {
            std::printf("%-52s", "  then its idle work (painted again)");
            for (const Timings& timings : results) std::printf(" %11.1f", timings.medianOf(idle));
            std::printf("   %5.2f\n", results.back().medianOf(idle) / first.medianOf(idle));
        }
        const QString alone = step + QStringLiteral(" : query alone");
        if (!first.times.contains(alone)) continue;
        std::printf("%-52s", "  its search query alone");
        for (const Timings& timings : results) std::printf(" %11.1f", timings.medianOf(alone));
        std::printf("   %5.2f   %s\n", results.back().medianOf(alone) / first.medianOf(alone),
                    qPrintable(results.back().shown.at(alone)));
        std::printf("%-52s", "  the search in the window / its query alone");
        for (const Timings& timings : results)
            std::printf(" %11.2f", timings.medianOf(step) / timings.medianOf(alone));
        std::printf("\n");
    }
    std::printf("%-52s %11ld MB\n", "peak memory of the largest program (maxrss)", peakMb);
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int asked = qEnvironmentVariableIntValue("KWM_BENCH_REPETITIONS");
    const int repetitions = asked > 0 ? asked : 5;
    if (argc == 5 && qstrcmp(argv[1], "--one") == 0)
        return measureOne(std::atoi(argv[2]), std::atoi(argv[3]), QString::fromLocal8Bit(argv[4]));
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
    if (sizes.empty()) sizes = {100000, 1000000};
    // each engine in a table of its own: the SQLite file, and with KWM_BENCH_PG
    // the same journals on that PostgreSQL server
    QStringList servers{QString()};
    if (!qEnvironmentVariableIsEmpty("KWM_BENCH_PG"))
        servers << qEnvironmentVariable("KWM_BENCH_PG");
    for (const QString& server : servers) {
        std::vector<Timings> results;
        long peakMb = 0;
        for (int size : sizes) results.push_back(measure(size, repetitions, server, peakMb));
        std::printf("\n%s: median of %d repetitions each, after one unmeasured run",
                    server.isEmpty() ? "SQLite" : "PostgreSQL", repetitions);
        printTable(sizes, results, peakMb);
    }
    return 0;
}
