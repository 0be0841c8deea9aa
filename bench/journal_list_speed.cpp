// Drives the journal list on a generated journal (1,000,000 invoices unless the
// first argument names another size) offscreen, as a user would, and prints how
// long each step takes until the list is painted again, and the peak memory.
// Goals: every step under one second, memory under 300 MB. With
// KWM_LIST_SCREENSHOT set, the first painted list is also saved as that image.
#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <cstdio>
#include <functional>

#include "bench/JournalGenerator.h"
#include "journal/JournalDB.h"
#include "ui/JournalListFrame.h"
#include "ui/JournalListModel.h"

using namespace kwm;

namespace {

// getrusage reports the largest resident set this process has reached so far. On Linux ru_maxrss
// is in kilobytes, so dividing by 1024 gives whole megabytes, rounded down: 307,700 KB prints as
// 300 MB.
long peakMemoryMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Runs the step, paints the list and prints the time both took.
double timed(const char* step, TERechnungsjournalFrame1& frame, const std::function<void()>& run) {
    QElapsedTimer timer;
    timer.start();
    run();
    // grab renders the frame into a pixmap, which forces the paint the step caused, so the
    // measured time runs until the list is painted again.
    frame.grab();
    // Nanoseconds divided by 1e6 keep fractions of a millisecond: 1,234,567 ns prints as 1.2 ms.
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    // The current number shows where the list stands after the step.
    std::printf("%-46s %9.1f ms   (%s)\n", step, ms, qPrintable(frame.CurrentNumber()));
    return ms;
}

void clickTitle(TERechnungsjournalFrame1& frame, int column) {
    // The click goes to the header's viewport, 10 px right of the column's left edge there and
    // halfway down. This lands on the title even when the header is scrolled.
    QHeaderView* header = frame.Grid()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(column) + 10, header->height() / 2));
}

// Types the text key by key and returns the slowest key (each key is a jump).
double typeSlowestKey(TERechnungsjournalFrame1& frame, QLineEdit* edit, const QString& text) {
    double slowest = 0;
    // Each character is sent and painted on its own, so every keystroke's jump is timed alone.
    // Only the maximum is kept.
    for (const QChar character : text) {
        QElapsedTimer timer;
        timer.start();
        QTest::keyClicks(edit, QString(character));
        frame.grab();
        slowest = std::max(slowest, static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return slowest;
}

}  // namespace

int main(int argc, char** argv) {
    // The platform must be chosen before QApplication is built. An offscreen one lets the bench
    // run without a display; a platform the caller already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // atoi gives 0 for an argument that is not a number.
    const int invoices = argc > 1 ? std::atoi(argv[1]) : 1000000;

    QElapsedTimer generation;
    generation.start();
    const QString folder = bench::GeneratedJournalFolder(invoices);
    std::printf("journal of %d invoices ready in %.1f s: %s\n", invoices,
                static_cast<double>(generation.elapsed()) / 1000, qPrintable(folder));

    std::unique_ptr<TERechnungsjournalFrame1> frame;
    QElapsedTimer opening;
    opening.start();
    frame = std::make_unique<TERechnungsjournalFrame1>(nullptr, folder);
    // A fixed size keeps the number of visible rows, and so the painting work, the same from run
    // to run.
    frame->resize(1200, 700);
    frame->show();
    // The opening time covers everything from building the frame to this first forced paint.
    const QPixmap firstPainted = frame->grab();
    std::printf("%-46s %9.1f ms   (%d rows)\n", "open the journal to the first painted list",
                static_cast<double>(opening.nsecsElapsed()) / 1e6, frame->Model()->rowCount());
    if (const QString shot = qEnvironmentVariable("KWM_LIST_SCREENSHOT"); !shot.isEmpty())
        firstPainted.save(shot);

    // The widgets are looked up by object name.
    auto* supplierDocNo = frame->findChild<QCheckBox*>(QStringLiteral("FremdbelNr"));
    auto* goTo = frame->findChild<QLineEdit*>(QStringLiteral("GeheZu"));
    auto* search = frame->findChild<QLineEdit*>(QStringLiteral("Suchtext"));
    auto* startSearch = frame->findChild<QPushButton*>(QStringLiteral("SucheStarten"));
    auto* endSearch = frame->findChild<QPushButton*>(QStringLiteral("SucheBeenden"));
    TERechnungsjournalFrame1& list = *frame;

    timed("Page Down x 20 in the list", list, [&] {
        for (int i = 0; i < 20; ++i) QTest::keyClick(list.Grid(), Qt::Key_PageDown);
    });
    timed("Ctrl+End: jump to the last row", list,
          [&] { QTest::keyClick(list.Grid(), Qt::Key_End, Qt::ControlModifier); });
    timed("sort change: \"Lieferer\"", list,
          [&] { clickTitle(list, JournalListModel::colSupplier); });
    timed("sort change: \"Offener Betrag\"", list,
          [&] { clickTitle(list, JournalListModel::colOpen); });
    timed("sort change: \"Interne Nr.\"", list,
          [&] { clickTitle(list, JournalListModel::colNumber); });

    // The two typing runs below differ only in this box's state.
    supplierDocNo->setChecked(false);
    // Focus goes to the field as a user's click would give it.
    goTo->setFocus();
    const double numberKey = typeSlowestKey(list, goTo, QStringLiteral("er-2023-05"));
    std::printf("%-46s %9.1f ms   (%s)\n", "\"Gehe zu\" er-2023-05: slowest key", numberKey,
                qPrintable(list.CurrentNumber()));
    // Clearing the field makes the second text start from empty.
    goTo->clear();
    supplierDocNo->setChecked(true);
    const double docKey = typeSlowestKey(list, goTo, QStringLiteral("re2024/5"));
    std::printf("%-46s %9.1f ms   (%s)\n", "\"Gehe zu\" Fremdbel-Nr. re2024/5: slowest key", docKey,
                qPrintable(list.CurrentNumber()));

    // Setting the search text is not timed; only the click that starts the search is.
    search->setText(QStringLiteral("müller 2024"));
    timed("word search \"müller 2024\"", list,
          [&] { QTest::mouseClick(startSearch, Qt::LeftButton); });
    // The row count after a search is the number of found rows.
    std::printf("%-46s %9d rows\n", "  found", list.Model()->rowCount());
    timed("Page Down x 20 in the found rows", list, [&] {
        for (int i = 0; i < 20; ++i) QTest::keyClick(list.Grid(), Qt::Key_PageDown);
    });
    search->setText(QStringLiteral("rückfrage köhler fracht"));
    timed("word search \"rückfrage köhler fracht\"", list,
          [&] { QTest::mouseClick(startSearch, Qt::LeftButton); });
    std::printf("%-46s %9d rows\n", "  found", list.Model()->rowCount());
    timed("\"Suche beenden\"", list, [&] { QTest::mouseClick(endSearch, Qt::LeftButton); });

    // ru_maxrss is a peak, so destroying the frame first does not lower the printed figure.
    frame.reset();
    std::printf("%-46s %9ld MB\n", "peak memory (maxrss)", peakMemoryMb());
    return 0;
}
