#pragma once

#include <QByteArrayView>
#include <QString>

namespace kwm {

// Saves a file as a whole or not at all: the bytes go to a new file beside it,
// which is written, synced to disk and renamed over the old one, taking over
// the old file's permissions. Whatever fails, the old file keeps its bytes and
// nothing else is left behind.
// Returns the German failure text naming the file and the system's reason;
// empty when the file was saved.
[[nodiscard]] QString SaveFileAtomically(const QString& fileName, QByteArrayView bytes);

// Writes every byte at the open file's position and syncs them to disk; the
// error number of the first failure, 0 when all is on disk.
[[nodiscard]] int WriteAllAndSync(int fd, QByteArrayView bytes);

}  // namespace kwm
