#pragma once

#include <QString>

namespace kwm {

class JournalStore;
class TERechnungsJConfig;

// The internal number of an invoice created without a dialog, asked for
// while the journal lock is held: with number ranges the first free value of
// the first range (the range is advanced past it and saved), otherwise the
// next free internal running number with the first configured prefix. Empty,
// with the German reason in `error`, when no free number was found.
QString NextImportNumber(JournalStore& journal, const TERechnungsJConfig& config, QString& error);

}  // namespace kwm
