/*
 * Paints laid-out pages onto a paged device in tenths of a millimetre. For each page it sets the
 * paper size from the page's form, scales the painter from device dots to tenths, shifts the
 * origin so form coordinates count from the paper's corner rather than the printable area's, then
 * draws the form's elements and after them the page's placed texts, so rows lie on top.
 */
#include "apps/kwm00002/PagePainter.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include "apps/kwm00002/PrintFonts.h"

namespace kwm {

namespace {

constexpr double kTenthMillimetresPerInch = 254.0;

void paintText(QPainter& painter, const QRectF& rect, const QRectF& background,
               const TPrintRowStyle& style, const QString& text) {
    if (style.background != TPrintRowStyle::White)
        painter.fillRect(background, PrintColor(style.background));
    painter.setFont(PrintFont(style));
    painter.setPen(PrintColor(style.fontColor));
    painter.drawText(rect, PrintTextFlags(style), text);
}

void paintForm(QPainter& painter, const TPrintPage& page) {
    for (const TPrintFormElement& e : page.form->elements) {
        const QRectF rect(e.left, e.top, e.width, e.height);
        switch (e.kind) {
            case TPrintFormElement::Kind::Box:
                painter.fillRect(rect, PrintColor(e.style.background));
                break;
            case TPrintFormElement::Kind::Line:
                // Width 3 is in scaled units, so 0.3 mm; the line runs corner to corner of the
                // element's rect.
                painter.setPen(QPen(PrintColor(e.color), 3));
                painter.drawLine(rect.topLeft(), rect.bottomRight());
                break;
            case TPrintFormElement::Kind::Text:
                paintText(painter, rect, rect, e.style, PageText(e.text, page));
                break;
        }
    }
}

void paintRows(QPainter& painter, const TPrintPage& page) {
    for (const TPlacedText& text : page.texts) {
        paintText(painter, text.rect, text.background, text.style, text.text);
        if (!text.lineBelow) continue;
        painter.setPen(QPen(Qt::black, 3));
        painter.drawLine(text.rect.bottomLeft() + QPointF(0, 5),
                         text.rect.bottomRight() + QPointF(0, 5));
    }
}

}  // namespace

void PaintPages(QPainter& painter, QPagedPaintDevice& device,
                const std::vector<TPrintPage>& pages) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const TPrintPage& page = pages[i];
        // The first page keeps the size the device already has.
        if (i > 0) {
            device.setPageSize(QPageSize(QSizeF(page.form->width / 10.0, page.form->height / 10.0),
                                         QPageSize::Millimeter));
            device.newPage();
        }
        painter.save();
        painter.resetTransform();
        // At 300 dpi the scale is 300 / 254 ≈ 1.18 dots per tenth millimetre, so a form 2100
        // tenths wide spans about 2480 dots.
        const double scale = device.logicalDpiX() / kTenthMillimetresPerInch;
        painter.scale(scale, device.logicalDpiY() / kTenthMillimetresPerInch);
        const QPointF origin = device.pageLayout().paintRectPixels(device.logicalDpiX()).topLeft();
        // The origin is the printable area's corner in dots; dividing by the scale turns it into
        // tenths, the unit the painter now works in.
        painter.translate(-origin / scale);
        paintForm(painter, page);
        paintRows(painter, page);
        painter.restore();
    }
}

}  // namespace kwm
