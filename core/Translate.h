#pragma once

#include <QString>

namespace kwm {

// The one translation function for every text shown to the user. German is the
// source language, so without a catalogue the text comes back unchanged.
QString Tr(const char* sourceText);

// Switches to the catalogue "kwm_<language>.qm" in `folder`. German ("de_DE",
// "de" or empty) takes "kwm_de.qm", which spells the source texts' "ae", "oe",
// "ue" and "ss" as umlauts and "ß"; without `umlauts` it takes none and shows
// the source texts. Returns false when a catalogue was wanted but not found.
bool SwitchLanguage(const QString& language, const QString& folder, bool umlauts = true);

}  // namespace kwm
