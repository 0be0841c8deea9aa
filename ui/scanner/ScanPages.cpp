/*
 * Collects scanned page images with their resolutions and writes them into one PDF held in memory.
 * Add decodes the image bytes, while RotateRight and Remove edit pages by index and ignore indices
 * out of range. Pdf sizes each page from the image's pixels and dots per inch, so every page keeps
 * the size of the scanned paper.
 */
#include "ui/scanner/ScanPages.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTransform>

namespace kwm {

bool ScanPages::Add(const QByteArray& imageBytes, int dotsPerInch) {
    QImage image;
    if (!image.loadFromData(imageBytes) || image.isNull()) return false;
    // A missing or non-positive resolution falls back to 150 dpi; at that value, 1240 by 1754
    // pixels give a page of about 8.27 by 11.69 inches.
    pages_.append({image, dotsPerInch > 0 ? dotsPerInch : 150});
    return true;
}

void ScanPages::RotateRight(int index) {
    if (index < 0 || index >= pages_.size()) return;
    // Rotates by 90 degrees clockwise; width and height swap, and the page's dpi stays unchanged.
    pages_[index].image = pages_[index].image.transformed(QTransform().rotate(90));
}

void ScanPages::Remove(int index) {
    if (index >= 0 && index < pages_.size()) pages_.removeAt(index);
}

QByteArray ScanPages::Pdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setCreator(QStringLiteral("KWM00110"));
    // writer.width() and height() are then device units at 300 dpi, and drawImage scales the image
    // to that rectangle whatever its own resolution.
    writer.setResolution(300);
    QPainter painter;
    for (int i = 0; i < pages_.size(); ++i) {
        const Page& page = pages_.at(i);
        const QSizeF inches(double(page.image.width()) / page.dotsPerInch,
                            double(page.image.height()) / page.dotsPerInch);
        // Page size and margins are set before begin or newPage, so that the page about to open
        // takes them; the painter begins only on the first page, because begin opens that page
        // itself.
        writer.setPageSize(QPageSize(inches, QPageSize::Inch));
        writer.setPageMargins({});
        if (i == 0)
            painter.begin(&writer);
        else
            writer.newPage();
        // the image fills its page, whose size it gave
        painter.drawImage(QRectF(0, 0, writer.width(), writer.height()), page.image);
    }
    painter.end();
    return bytes;
}

}  // namespace kwm
