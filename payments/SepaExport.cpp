/*
 * Holds the settings and steps of the SEPA export: reading and writing the ordering account in INI
 * section "SEPA", checking the settings page, checking and trimming texts, and writing the file.
 * ExportSepaFile first advances and saves the message-id counter, then copies the lines and
 * settings into a TAFS_SEPA writer through fillWriter. It asks the writer for the document in the
 * chosen format and saves the document with a final CR LF. Format names pass through formatNamed,
 * which maps an unknown or blank name to the first entry of SepaTransferFormats.
 */
#include "payments/SepaExport.h"

#include <QDir>
#include <QFileInfo>

#include "core/AtomicFile.h"
#include "core/IniFile.h"
#include "core/Translate.h"
#include "payments/Iban.h"
#include "payments/SepaExportLines.h"
#include "payments/SepaWriter.h"

namespace kwm {

namespace {

const QString kSection = QStringLiteral("SEPA");
constexpr int kFirstMessageId = 1000;
constexpr int kMaxTextLength = 140;
constexpr int kMaxDaysAhead = 15;

const SepaTransferFormat& formatNamed(const QString& name) {
    for (const SepaTransferFormat& format : SepaTransferFormats())
        if (format.name == name) return format;
    // The fallback for an unknown name is the first listed format.
    return SepaTransferFormats().front();
}

void fillWriter(TAFS_SEPA& writer, const TSEPAExportItemObjectList& lines,
                const SepaExportSettings& settings, bool creditTransfer) {
    writer.Kontoinhaber = settings.name;
    writer.IBAN = settings.iban;
    writer.BIC = settings.bic;
    writer.GlaeubigerID = settings.creditorId;
    // Batch booking is always switched off for exported files.
    writer.Kontoauszug_Sammler = false;
    writer.Datum = settings.executionDate;
    // The default country is taken from the first two characters of the ordering IBAN.
    writer.Default_Land = settings.iban.left(2);
    writer.ISO2019 = formatNamed(settings.format).iso2019;
    writer.Clear();
    for (const auto& line : lines) {
        TSEPA entry;
        // Every entry is marked as having no mandate amendment.
        entry.AmdmntInd = QStringLiteral("false");
        if (!creditTransfer) {
            entry.Mandat = line->mandateId;
            entry.MandatDatum = line->mandateDate;
            entry.ID = line->lineId;
            // Only debits get mandate data; the sequence type is FRST for a first collection and
            // RCUR otherwise.
            entry.lArt = line->firstCollection ? QStringLiteral("FRST") : QStringLiteral("RCUR");
        }
        // Every entry shares the settings' execution date, so a transfer run forms one block and a
        // debit run at most two, FRST and RCUR.
        entry.Termin = settings.executionDate;
        entry.Name = line->accountHolder;
        entry.IBAN = line->iban;
        entry.BIC = line->bic;
        entry.Verwendungszweck = line->purpose;
        entry.Betrag = line->amount;
        writer.Add(entry);
    }
}

}  // namespace

const std::vector<SepaTransferFormat>& SepaTransferFormats() {
    static const std::vector<SepaTransferFormat> formats = {
        {QStringLiteral("pain.001.001.09"), false, true},
        {QStringLiteral("pain.001.003.03"), true, false},
        {QStringLiteral("pain.001.002.03"), false, false},
    };
    return formats;
}

void SepaExportSettings::Read(const IniFile& ini, const QString& documentsDir) {
    outputDir = ini.readString(kSection, QStringLiteral("Ausgabepfad"), documentsDir);
    // An IBAN or BIC that was never stored reads as "0".
    bic = ini.readString(kSection, QStringLiteral("bic"), QStringLiteral("0"));
    iban = ini.readString(kSection, QStringLiteral("iban"), QStringLiteral("0"));
    name = ini.readString(kSection, QStringLiteral("name"), QString());
    // Stored through formatNamed, so an unknown or missing stored name becomes the first listed
    // format.
    format = formatNamed(ini.readString(kSection, QStringLiteral("Format"), QString())).name;
}

void SepaExportSettings::Write(IniFile& ini) const {
    ini.writeString(kSection, QStringLiteral("Ausgabepfad"), outputDir);
    ini.writeString(kSection, QStringLiteral("bic"), bic);
    ini.writeString(kSection, QStringLiteral("iban"), iban);
    ini.writeString(kSection, QStringLiteral("name"), name);
    ini.writeString(kSection, QStringLiteral("Format"), format);
}

std::optional<QString> ValidateSepaSettings(const SepaExportSettings& settings, TDateTime today,
                                            bool creditTransfer) {
    // Only the dates are compared, so the time of day plays no part.
    const TDateTime day = DateOnly(settings.executionDate);
    // Accepts today + 1 through today + 15; tomorrow is the earliest and the fifteenth day ahead
    // the latest.
    if (day <= DateOnly(today)) return Tr("Das Ausfuehrungsdatum kann fruehestens morgen sein.");
    if (day > DateOnly(today) + kMaxDaysAhead)
        return Tr(
            "Das Ausfuehrungsdatum darf hoechstens 15 Tage ueber dem Erstellungsdatum "
            "liegen.");
    if (!creditTransfer && settings.creditorId.trimmed().isEmpty())
        return Tr("Glaeubiger-ID fehlt.");
    // An empty path is refused before QFileInfo is asked about it.
    if (settings.outputDir.isEmpty() || !QFileInfo(settings.outputDir).isDir())
        return FormatText(Tr("Verzeichnis \"%s\" nicht gefunden."), {settings.outputDir});
    if (!CheckIBAN(settings.iban))
        return Tr("IBAN-Nummer ist nicht gueltig.") + QLatin1Char(' ') + settings.iban;
    // The country test ignores case, but the message shows the two characters as they were typed.
    const QString country = settings.iban.left(2).toUpper();
    if (country != QLatin1String("DE") && country != QLatin1String("AT"))
        return FormatText(Tr("Das Land \"%s\" wird nicht unterstuetzt."), {settings.iban.left(2)});
    return std::nullopt;
}

QString SepaFileIn(const QString& outputDir) {
    return QDir(outputDir).filePath(QStringLiteral("sepa.xml"));
}

std::optional<QString> CheckPurposes(const TSEPAExportItemObjectList& lines) {
    for (int i = 0; i < lines.Count(); ++i)
        if (lines[i].purpose.trimmed().isEmpty())
            return FormatText(Tr("Buchung %d enthaelt keinen Verwendungszweck."),
                              {QString::number(i + 1)});
    return std::nullopt;
}

QString EditedSepaText(const QString& text, bool& cut) {
    const QString trimmed = text.trimmed();
    // A trimmed text of 150 characters comes back as its first 140, with `cut` set.
    cut = trimmed.size() > kMaxTextLength;
    return trimmed.left(kMaxTextLength);
}

SepaExportResult ExportSepaFile(const TSEPAExportItemObjectList& lines,
                                const SepaExportSettings& settings, IniFile& sepaIni,
                                bool creditTransfer, const QDateTime& now) {
    const QString file = SepaFileIn(settings.outputDir);
    // an empty file would be reported as a payment order the bank never gets
    if (lines.IsEmpty()) return {file, Tr("Es sind keine Buchungssaetze zum Exportieren da.")};
    // Counting starts at 1000 when no id has been stored yet.
    const int messageId =
        sepaIni.readInteger(kSection, QStringLiteral("NextMessageID"), kFirstMessageId);
    sepaIni.writeInteger(kSection, QStringLiteral("NextMessageID"), messageId + 1);
    // a message id is used once even when the export fails later
    QString failure;
    // The advanced id is saved before the document is built, so a later failure cannot reuse the
    // id. If saving fails, the save error is returned and no file is written.
    if (!sepaIni.save(&failure)) return {file, failure};

    // The writer's clock always returns `now`, so the creation time is fixed for the whole run.
    TAFS_SEPA writer([&now] { return now; });
    writer.MessageID = QString::number(messageId);
    fillWriter(writer, lines, settings, creditTransfer);
    const SepaTransferFormat& format = formatNamed(settings.format);
    try {
        const std::optional<QString> document = writer.CreateDocument(
            creditTransfer ? skCreditTransfer : skDirectDebitCOR1, format.newerVersion);
        // The final CR LF ends the document's last line, which LineWriter leaves open.
        const QString error = SaveFileAtomically(
            file, (document.value_or(QString()) + QStringLiteral("\r\n")).toUtf8());
        return {file, error};
    } catch (const ESEPAError& error) {
        return {file, QString::fromUtf8(error.what())};
    }
}

}  // namespace kwm
