#pragma once

#include <QStringList>

namespace kwm {

class InvoiceBook;

// "-IMPORT <file or folder>": imports the file, or every XML and PDF file of
// the folder, without a window and prints one line per file to standard
// output: the file and "importiert" with the internal number, or the reason.
// Returns 0 when every file was imported, 1 otherwise.
int RunUnattendedImport(InvoiceBook& book, const QString& fileOrFolder);

}  // namespace kwm
