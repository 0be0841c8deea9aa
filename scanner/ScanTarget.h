#pragma once

#include <QString>

namespace kwm {

// Why the scanned document may not be written to the file the caller named.
enum class ScanTargetRefusal {
    None,
    NoPdfName,  // the name does not end in ".PDF" (any case)
    NoFolder,   // its folder does not exist
    NotAFile,   // something other than a regular file (a link, a folder) has the name
};

ScanTargetRefusal CheckScanTarget(const QString& file);

}  // namespace kwm
