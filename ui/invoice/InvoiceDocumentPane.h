#pragma once

#include <QDateTime>
#include <QWidget>

class QLabel;
class QPdfDocument;
class QPdfView;
class QStackedWidget;

namespace kwm {

// The current invoice's PDF document beside its fields, so that the clerk types
// from the document without switching windows: the pages one below the other,
// zoom and fit to width, and "Kein Dokument" when the invoice has none.
class TInvoiceDocumentPane : public QWidget {
    Q_OBJECT
public:
    explicit TInvoiceDocumentPane(QWidget* parent = nullptr);
    ~TInvoiceDocumentPane() override;

    // Shows `file`, or "Kein Dokument" when it is empty. A hidden pane only
    // remembers the file and reads it when it is shown.
    void ShowDocument(const QString& file);

    QPdfDocument* Document() const { return document_; }
    // The text shown in place of the pages, empty while pages are shown.
    QString Placeholder() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildToolBar();
    void load();
    void showPlaceholder(const QString& text);
    double shownZoom() const;
    void zoomBy(double factor);
    void fitToWidth();
    void showPageNumber();

    QPdfDocument* document_ = nullptr;
    QPdfView* view_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    QLabel* placeholder_ = nullptr;
    QLabel* pageNumber_ = nullptr;
    QWidget* toolBar_ = nullptr;
    struct FileStamp {
        QDateTime modified;
        qint64 size = 0;
        bool operator==(const FileStamp&) const = default;
    };
    QString file_;
    FileStamp stamp_;
    bool loaded_ = false;
};

}  // namespace kwm
