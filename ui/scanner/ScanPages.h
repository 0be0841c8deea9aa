#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>

namespace kwm {

// The pages of a document being scanned, in order, each with the resolution
// it was scanned at; written as one PDF with a page per image.
class ScanPages {
public:
    struct Page {
        QImage image;
        int dotsPerInch = 150;
    };

    // Appends a page from image file bytes (PNG, JPEG ...); false when they are no image.
    bool Add(const QByteArray& imageBytes, int dotsPerInch);
    void RotateRight(int index);
    void Remove(int index);
    int Count() const { return static_cast<int>(pages_.size()); }
    const Page& At(int index) const { return pages_.at(index); }

    // The PDF of all pages, each page the size of its image at its resolution.
    QByteArray Pdf() const;

private:
    QList<Page> pages_;
};

}  // namespace kwm
