#pragma once

#include <QRectF>
#include <QString>
#include <utility>
#include <vector>

#include "print/PrintForms.h"
#include "print/PrintJob.h"

namespace kwm {

// One piece of text placed on a page, in tenths of a millimetre.
struct TPlacedText {
    QRectF rect;
    QRectF background;  // the whole column, margins included
    TPrintRowStyle style;
    QString text;
    bool lineBelow = false;  // a header caption with its line
};

struct TPrintPage {
    const TPrintForm* form = nullptr;
    int section = 0;
    int pageNumber = 1;
    int sectionPages = 1;  // pages of its section, known once all are laid out
    QString title;         // the job's document title
    std::vector<std::pair<QString, QString>> params;
    std::vector<TPlacedText> texts;
};

// Lays a job out on pages: the first-page form after each section start, the
// following-page form after it, the area header on top of each page's body
// while it is switched on, the rows of each area line by line (a line is as
// high as its tallest row) and a new page whenever a line does not fit.
std::vector<TPrintPage> LayOutPages(const TPrintJob& job, const TPrintForm& first,
                                    const TPrintForm& following);

// Replaces "$Seite$", "$Seiten$" (the last page number of the section),
// "$Dokument$" (the job's title) and the page variables in a form's text.
QString PageText(const QString& text, const TPrintPage& page);

}  // namespace kwm
