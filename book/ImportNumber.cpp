/*
 * Draws the internal number for an invoice created without a dialog, by one of two routes that the
 * journal configuration chooses with nkn. Both try at most kTries candidates against the journal
 * and, when all are taken, give up with an empty number and a German reason.
 */
#include "book/ImportNumber.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include "core/Translate.h"
#include "core/XmlWideStringStream.h"
#include "journal/JournalConfig.h"
#include "journal/JournalStore.h"
#include "journal/NumberRangeFile.h"

namespace kwm {

namespace {

constexpr int kTries = 100;

QString fromRange(JournalStore& journal, QString& error) {
    // the tenant's journal folder holds the range file; the tables lie below it
    const QString file = RangeFileName(QFileInfo(QDir::cleanPath(journal.Folder())).path());
    TNummernkreisObjectList ranges;
    LoadRanges(ranges, file, QStringLiteral("100000"));
    try {
        TNummernkreis& range = ranges.Ranges.front();
        for (int i = 0; i < kTries; ++i) {
            // Each candidate advances the range, taken ones included. The file is saved only once
            // a free value is found, so after a hundred taken values the advanced range is not
            // stored.
            const QString candidate = range.NextValue.trimmed().toUpper();
            range.Increment();
            if (journal.NumberTaken(candidate)) continue;
            SaveRanges(ranges, file);
            return candidate;
        }
    } catch (const ENumberRangeError& failure) {
        error = failure.message();
        return {};
    } catch (const EWriteError& failure) {
        error = QString::fromUtf8(failure.what());
        return {};
    }
    error = Tr("100 Versuche durchgefuehrt.") + QLatin1Char(' ') +
            Tr("Es kann keine neue freie Nummer ermittelt werden.");
    return {};
}

QString runningNumber(JournalStore& journal, const TERechnungsJConfig& config, QString& error) {
    // value(0) gives an empty prefix when no prefix is configured.
    const QString prefix = config.nk.value(0);
    // Starts from a number proposed from the last number with this prefix and the current year,
    // then steps with NextRunningNumber; nothing is reserved, the caller's lock keeps the journal
    // unchanged until its save.
    QString candidate = ProposeRunningNumber(prefix, journal.LastNumberWithPrefix(prefix),
                                             QDate::currentDate().year());
    for (int i = 0; i < kTries; ++i, candidate = NextRunningNumber(candidate))
        if (!journal.NumberTaken(candidate)) return candidate;
    error = Tr("100 Versuche durchgefuehrt.") + QLatin1Char(' ') +
            Tr("Es kann keine neue freie Nummer ermittelt werden.");
    return {};
}

}  // namespace

QString NextImportNumber(JournalStore& journal, const TERechnungsJConfig& config, QString& error) {
    return config.nkn ? fromRange(journal, error) : runningNumber(journal, config, error);
}

}  // namespace kwm
