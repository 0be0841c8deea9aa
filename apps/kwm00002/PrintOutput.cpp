/*
 * Paints laid-out pages on a paged device and writes them as a PDF through a save file, so a
 * failed write never replaces the existing file.
 */
#include "apps/kwm00002/PrintOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "apps/kwm00002/PagePainter.h"
#include "core/Formats.h"
#include "core/Translate.h"

namespace kwm {

namespace {

constexpr int kPdfResolution = 254;  // one device pixel per tenth of a millimetre

}  // namespace

bool RenderPages(QPagedPaintDevice& device, const std::vector<TPrintPage>& pages) {
    // Pages must not be empty. Only the first page's form sizes the device, so every page gets
    // that size.
    const TPrintForm& form = *pages.front().form;
    device.setPageLayout(
        QPageLayout(QPageSize(QSizeF(form.width / 10.0, form.height / 10.0), QPageSize::Millimeter),
                    QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&device)) return false;
    PaintPages(painter, device, pages);
    return painter.end();
}

QString WritePdf(const QString& fileName, const std::vector<TPrintPage>& pages,
                 const QString& title) {
    // Built before opening so every failure path reports the same file name.
    const QString failure =
        FormatText(Tr("Die PDF-Datei \"%s\" kann nicht geschrieben werden."), {fileName});
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return failure + QLatin1Char('\n') + file.errorString();
    {
        QPdfWriter writer(&file);
        writer.setResolution(kPdfResolution);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("KWM00002"));
        if (!RenderPages(writer, pages)) {
            // Drops the partly written temporary file; the target keeps its previous content.
            file.cancelWriting();
            return failure;
        }
    }
    if (!file.commit()) return failure + QLatin1Char('\n') + file.errorString();
    return {};
}

}  // namespace kwm
