#pragma once

#include <QDialog>

#include "ui/scanner/ScanPages.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace kwm {

class ScanJob;

// The scan program's window: scans pages one after another through SANE,
// shows them, turns or removes them and saves them as one PDF to the
// document file the caller named, and nowhere else. Without a scanner it says
// so and offers to take an existing PDF or image file instead.
class TKWM00110Form1 : public QDialog {
    Q_OBJECT
public:
    explicit TKWM00110Form1(const QString& documentFile, QWidget* parent = nullptr);
    ~TKWM00110Form1() override;

    // Looks for scanners; false (the window says so) when there is none.
    bool FindScanners();
    // Scans one page with the chosen scanner; the page or a message follows.
    void Scan();
    // Takes an existing file: a PDF becomes the document as it is (the window
    // closes), an image is added as a page. False (with a message) otherwise.
    bool AddFile(const QString& fileName);
    void RotateCurrent();
    void RemoveCurrent();
    // Writes the pages as the document and closes; false (with a message) when not.
    bool Save();
    const ScanPages& Pages() const { return pages_; }
    QString Status() const;

signals:
    void scanEnded();

private:
    QWidget* buildScanRow();
    QWidget* buildPageButtons();
    void pageScanned(const QByteArray& png);
    void scanFailed(const QString& reason);
    void showPages(int current);
    void showCurrent();
    bool writeDocument(const QByteArray& pdf);

    QString documentFile_;
    ScanPages pages_;
    ScanJob* job_;
    QComboBox* device_ = nullptr;
    QSpinBox* resolution_ = nullptr;
    QComboBox* mode_ = nullptr;
    QPushButton* scan_ = nullptr;
    QLabel* status_;
    QListWidget* pageList_;
    QLabel* preview_;
};

}  // namespace kwm
