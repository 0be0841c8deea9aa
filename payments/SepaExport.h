#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "core/Formats.h"

namespace kwm {

class IniFile;
class TSEPAExportItemObjectList;

// A bank file format the export can write for credit transfers.
struct SepaTransferFormat {
    QString name;  // "pain.001.001.09"
    bool newerVersion;
    bool iso2019;
};
// The formats offered, the default (the ISO 2019 version German banks expect) first.
const std::vector<SepaTransferFormat>& SepaTransferFormats();

// The ordering account and the run's choices, kept in "SEPA.INI".
struct SepaExportSettings {
    QString outputDir;
    QString name;  // the ordering party
    QString iban;
    QString bic;
    QString creditorId;  // direct debits only, not kept
    QString format;
    TDateTime executionDate = 0;  // not kept

    // Reads section "SEPA"; `documentsDir` is the output folder by default.
    void Read(const IniFile& ini, const QString& documentsDir);
    void Write(IniFile& ini) const;
};

// Why the settings page cannot go on (German); nothing when it can. An existing
// "sepa.xml" is not refused here: the page asks whether to overwrite it.
std::optional<QString> ValidateSepaSettings(const SepaExportSettings& settings, TDateTime today,
                                            bool creditTransfer);
// The file the export writes into the settings' folder.
QString SepaFileIn(const QString& outputDir);

// The first line without a purpose, as "Buchung %d enthaelt keinen Verwendungszweck.".
std::optional<QString> CheckPurposes(const TSEPAExportItemObjectList& lines);
// An edited name or purpose: trimmed, cut to 140 characters; `cut` says when it was cut.
QString EditedSepaText(const QString& text, bool& cut);

struct SepaExportResult {
    QString file;   // written when `error` is empty
    QString error;  // German
};
// Writes "sepa.xml" of the lines: takes the next message id from "SEPA.INI"
// and saves the advanced id first, then replaces the file atomically. Nothing
// is written for an empty list. `now` is the creation time written in the file.
SepaExportResult ExportSepaFile(const TSEPAExportItemObjectList& lines,
                                const SepaExportSettings& settings, IniFile& sepaIni,
                                bool creditTransfer, const QDateTime& now);

}  // namespace kwm
