#pragma once

#include <vector>

#include "apps/kwm00002/PrintPages.h"

class QPagedPaintDevice;
class QPainter;

namespace kwm {

// Paints laid-out pages: the form's boxes, lines and texts, then the rows.
// `device` gets each page's size from its form; the painter must be active on it.
void PaintPages(QPainter& painter, QPagedPaintDevice& device, const std::vector<TPrintPage>& pages);

}  // namespace kwm
