/*
 * Shows one PDF file in a QPdfView, with its pages one below the other, and a QStackedWidget
 * switches between that view and a grey placeholder label when there is no document or it cannot
 * be read. ShowDocument only records the file with its modification time and size. load reads the
 * file, at once when the pane is visible or else from showEvent, and the read is skipped when the
 * same unchanged file is already loaded. A tool bar zooms from the zoom currently shown, fits to
 * width again and shows the current page; it is disabled while the placeholder is shown.
 */
#include "ui/invoice/InvoiceDocumentPane.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Formats.h"
#include "core/Translate.h"

namespace kwm {

namespace {
// Each step multiplies or divides by 1.25: from 1.0 one step in gives 1.25, two give 1.5625;
// zoomBy clamps the result between 0.1 and 8.0.
constexpr double kZoomStep = 1.25;
constexpr double kSmallestZoom = 0.1;
constexpr double kLargestZoom = 8.0;
}  // namespace

TInvoiceDocumentPane::TInvoiceDocumentPane(QWidget* parent)
    : QWidget(parent), document_(new QPdfDocument(this)) {
    setObjectName(QStringLiteral("DocumentPane"));
    view_ = new QPdfView(this);
    view_->setObjectName(QStringLiteral("DocumentView"));
    view_->setPageMode(QPdfView::PageMode::MultiPage);
    view_->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    // A page fitted to the width would let the scroll bar come and go for ever.
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view_->setDocument(document_);
    placeholder_ = new QLabel(this);
    placeholder_->setObjectName(QStringLiteral("DocumentPlaceholder"));
    placeholder_->setAlignment(Qt::AlignCenter);
    placeholder_->setWordWrap(true);
    placeholder_->setStyleSheet(QStringLiteral("color: grey;"));
    pages_ = new QStackedWidget(this);
    pages_->addWidget(placeholder_);
    pages_->addWidget(view_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // buildToolBar must run before showPlaceholder below, which disables toolBar_ and clears
    // pageNumber_.
    layout->addWidget(buildToolBar());
    layout->addWidget(pages_, 1);
    connect(view_->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            &TInvoiceDocumentPane::showPageNumber);
    // loaded_ stays false here, so the first showEvent still calls load.
    showPlaceholder(Tr("Kein Dokument"));
}

TInvoiceDocumentPane::~TInvoiceDocumentPane() = default;

QWidget* TInvoiceDocumentPane::buildToolBar() {
    toolBar_ = new QWidget(this);
    auto* row = new QHBoxLayout(toolBar_);
    row->setContentsMargins(0, 0, 0, 0);
    // Each button gets an object name, a translated tool tip and an untranslated caption.
    const auto add = [this, row](const char* name, const QString& caption, const char* tip) {
        auto* button = new QToolButton(toolBar_);
        button->setObjectName(QString::fromLatin1(name));
        button->setText(caption);
        button->setToolTip(Tr(tip));
        button->setAutoRaise(true);
        row->addWidget(button);
        return button;
    };
    connect(add("ZoomOut", QStringLiteral("−"), "Verkleinern"), &QToolButton::clicked, this,
            [this] { zoomBy(1 / kZoomStep); });
    connect(add("ZoomIn", QStringLiteral("+"), "Vergroessern"), &QToolButton::clicked, this,
            [this] { zoomBy(kZoomStep); });
    connect(add("FitWidth", QStringLiteral("↔"), "Seitenbreite"), &QToolButton::clicked, this,
            &TInvoiceDocumentPane::fitToWidth);
    pageNumber_ = new QLabel(toolBar_);
    pageNumber_->setObjectName(QStringLiteral("PageNumber"));
    // The stretch pushes the page number to the right end of the row.
    row->addStretch(1);
    row->addWidget(pageNumber_);
    return toolBar_;
}

// The invoice is shown again after every save: a document that did not change
// keeps its page and zoom instead of being read anew.
void TInvoiceDocumentPane::ShowDocument(const QString& file) {
    const QFileInfo info(file);
    // For an empty or missing file the stamp holds an invalid time and size 0, so repeated calls
    // without a document also return early once loaded.
    const FileStamp stamp{info.lastModified(), info.size()};
    // A file rewritten under the same name changes its stamp and is read anew.
    if (loaded_ && file == file_ && stamp == stamp_) return;
    file_ = file;
    stamp_ = stamp;
    loaded_ = false;
    // A hidden pane leaves loaded_ false, and showEvent reads the file later.
    if (isVisible()) load();
}

void TInvoiceDocumentPane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!loaded_) load();
}

void TInvoiceDocumentPane::load() {
    // Set first, so a file that failed to load still counts as loaded and is not retried until its
    // name or stamp changes.
    loaded_ = true;
    // The old document is closed on every path, so no stale pages stay behind a placeholder.
    document_->close();
    if (file_.isEmpty()) {
        showPlaceholder(Tr("Kein Dokument"));
        return;
    }
    // The view lays the pages out for its own size: it is shown before it reads.
    pages_->setCurrentWidget(view_);
    // A file that loads but has no pages is treated as unreadable too.
    if (document_->load(file_) != QPdfDocument::Error::None || document_->pageCount() < 1) {
        document_->close();
        showPlaceholder(Tr("Das Dokument kann nicht angezeigt werden."));
        return;
    }
    toolBar_->setEnabled(true);
    // Every newly read file starts fitted to the width on its first page, dropping the zoom chosen
    // for the previous one.
    fitToWidth();
    view_->pageNavigator()->jump(0, {}, 0);
    // Called directly because the navigator may already stand on page 0, and then no change signal
    // fires.
    showPageNumber();
}

void TInvoiceDocumentPane::showPlaceholder(const QString& text) {
    placeholder_->setText(text);
    pages_->setCurrentWidget(placeholder_);
    toolBar_->setEnabled(false);
    pageNumber_->clear();
}

QString TInvoiceDocumentPane::Placeholder() const {
    return pages_->currentWidget() == placeholder_ ? placeholder_->text() : QString();
}

// A fitted page keeps no zoom factor of its own: zooming starts from the
// width it is shown at.
double TInvoiceDocumentPane::shownZoom() const {
    if (view_->zoomMode() == QPdfView::ZoomMode::Custom) return view_->zoomFactor();
    const double pageWidth =
        document_->pagePointSize(view_->pageNavigator()->currentPage()).width();
    const QMargins margins = view_->documentMargins();
    const double available = view_->viewport()->width() - margins.left() - margins.right();
    // Pixels at zoom 1 are points times dpi / 72: a 595-point page at 96 dpi is about 793 px, so
    // 820 px of usable viewport give about 1.03. A page width of 0 gives 1.0.
    return pageWidth > 0 ? available / (pageWidth * view_->logicalDpiX() / 72.0) : 1.0;
}

void TInvoiceDocumentPane::zoomBy(double factor) {
    const double zoom = std::clamp(shownZoom() * factor, kSmallestZoom, kLargestZoom);
    // Custom mode keeps the factor; fitToWidth switches back.
    view_->setZoomMode(QPdfView::ZoomMode::Custom);
    view_->setZoomFactor(zoom);
}

void TInvoiceDocumentPane::fitToWidth() { view_->setZoomMode(QPdfView::ZoomMode::FitToWidth); }

void TInvoiceDocumentPane::showPageNumber() {
    // Nothing to count while no document with pages is loaded.
    if (document_->pageCount() < 1) return;
    // The navigator counts from 0: page 0 of 3 reads "Seite 1 von 3".
    pageNumber_->setText(FormatText(Tr("Seite %s von %s"),
                                    {QString::number(view_->pageNavigator()->currentPage() + 1),
                                     QString::number(document_->pageCount())}));
}

}  // namespace kwm
