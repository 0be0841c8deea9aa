#pragma once

#include <QString>
#include <vector>

#include "apps/kwm00002/PrintPages.h"

class QPagedPaintDevice;

namespace kwm {

// Sizes the device for the first page (no margins: forms measure from the
// page's corner) and paints all pages on it; false when painting cannot start.
bool RenderPages(QPagedPaintDevice& device, const std::vector<TPrintPage>& pages);

// Writes the pages as a PDF to `fileName`: first to a temporary file beside
// it, which is renamed only when complete. The German failure text, empty on
// success.
QString WritePdf(const QString& fileName, const std::vector<TPrintPage>& pages,
                 const QString& title);

}  // namespace kwm
