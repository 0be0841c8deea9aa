/*
 * Lays a print job out into pages of placed texts and fills page variables into form texts.
 * LayOutPages runs one Layouter, which applies the job's steps in order. Its state is the current
 * section, page number, parameters and header switch. It opens pages as areas need them and places
 * each area's rows line by line, moving a line to a new page when it would cross the body's
 * bottom. Heights come from textHeight, which measures with the font and flags used for painting.
 * After the last step, each page gets its section's last page number for PageText.
 */
#include "apps/kwm00002/PrintPages.h"

#include <QFontMetricsF>
#include <algorithm>

#include "apps/kwm00002/PrintFonts.h"

namespace kwm {

namespace {

constexpr double kHeaderGap = 15;  // between the area header and the first row
constexpr double kLineGap = 6;     // below every printed line
// Height limit for measuring, large enough that it never cuts off wrapped text.
constexpr double kTallText = 1e6;

double textHeight(const TPrintRowStyle& style, const QString& text, double width) {
    const QFontMetricsF metrics(PrintFont(style));
    // Empty text still takes one line of the font's height.
    if (text.isEmpty()) return metrics.height();
    return metrics
        .boundingRect(QRectF(0, 0, std::max(width, 1.0), kTallText), PrintTextFlags(style), text)
        .height();
}

// Lays the job's steps out page by page.
class Layouter {
public:
    Layouter(const TPrintJob& job, const TPrintForm& first, const TPrintForm& following)
        : job_(job), first_(first), following_(following) {}

    // A job without areas still yields one empty page. Section page counts are known only once
    // every page exists.
    std::vector<TPrintPage> Run() {
        for (const TPrintJobStep& step : job_.Steps) apply(step);
        if (pages_.empty()) newPage();
        countSectionPages();
        return std::move(pages_);
    }

private:
    void apply(const TPrintJobStep& step) {
        using Kind = TPrintJobStep::Kind;
        switch (step.kind) {
            case Kind::PageNumber:
                // Takes effect only when the next section starts; pages within a section continue
                // from the previous number.
                nextPageNumber_ = step.pageNumber;
                break;
            case Kind::AreaHeader:
                headerOn_ = step.headerEnabled;
                break;
            case Kind::PageParams:
                // Copied into each page opened later and used for rows placed from now on.
                params_ = step.params;
                break;
            case Kind::Address:
                break;  // the forms print the address through "$AdresseLang$"
            case Kind::ResetFirstPage:
                ++section_;
                // Closes the page, so the next area starts a new page with the first-page form.
                pageOpen_ = false;
                break;
            case Kind::Area:
                placeArea(step.area);
                break;
        }
    }

    // Valid only once a page exists.
    const TPrintForm& form() const { return *pages_.back().form; }

    void newPage() {
        // A page starts a section when it is the first page or the previous page belongs to
        // another section.
        const bool sectionStart = pages_.empty() || pages_.back().section != section_;
        TPrintPage& page = pages_.emplace_back();
        page.form = sectionStart ? &first_ : &following_;
        page.section = section_;
        // emplace_back has already added this page, so size() - 2 is the previous one: a section
        // begun at 5 numbers its pages 5, 6, 7.
        page.pageNumber = sectionStart ? nextPageNumber_ : pages_[pages_.size() - 2].pageNumber + 1;
        page.params = params_;
        page.title = job_.Title;
        pageOpen_ = true;
        y_ = form().bodyTop;
        rowsOnPage_ = 0;
        if (headerOn_) placeHeader();
    }

    void placeHeader() {
        // Header columns sit side by side from the body's left edge. Each caption is inset by its
        // margins, but x advances by the full column width.
        double x = form().bodyLeft;
        double height = 0;
        for (const TPrintHeaderColumn& column : job_.Header) {
            TPrintRowStyle style;
            style.fontStyle = column.style;
            style.align = column.align;
            const double width = column.width - column.marginLeft - column.marginRight;
            const double h = textHeight(style, column.caption, width);
            const QRectF rect(x + column.marginLeft, y_, width, h);
            pages_.back().texts.push_back({rect, rect, style, column.caption, column.underline});
            height = std::max(height, h);
            x += column.width;
        }
        // The header is as high as its tallest caption; the gap is added only when there are
        // header columns.
        y_ += height + (job_.Header.empty() ? 0 : kHeaderGap);
    }

    void placeArea(const TPrintJobArea& area) {
        // An area asking for a new page gets one only if the current page already holds lines, so
        // no page is left empty.
        if (!pageOpen_ || (area.newPage && rowsOnPage_ > 0)) newPage();
        y_ += area.marginTop;
        std::size_t lines = 0;
        // An area has as many lines as its longest column.
        for (const auto& column : area.columns) lines = std::max(lines, column.rows.size());
        for (std::size_t line = 0; line < lines; ++line) placeLine(area, line);
        y_ += area.marginBottom;
    }

    double columnWidth(const TPrintJobColumn& column, double x) const {
        // A width of zero or less stretches the column to the body's right edge: with x 1200,
        // bodyRight 1900 and margins of 20 each, the text is 660 wide.
        const double width = column.width > 0 ? column.width : form().bodyRight - x;
        return std::max(0.0, width - column.marginLeft - column.marginRight);
    }

    void placeLine(const TPrintJobArea& area, std::size_t line) {
        double height = measureLine(area, line);
        // A line that does not fit moves on only when the page already has lines; a line taller
        // than a fresh page's body is placed anyway and runs over.
        if (y_ + height > form().bodyBottom && rowsOnPage_ > 0) {
            newPage();
            // Measured again because the new page may use the other form, whose body edges change
            // the widths of stretched columns.
            height = measureLine(area, line);
        }
        double x = form().bodyLeft;
        for (const TPrintJobColumn& column : area.columns) {
            const double width = columnWidth(column, x);
            // A column without a row at this line leaves a gap but still moves x on, keeping later
            // columns in place.
            if (line < column.rows.size()) {
                const TPrintJobRow& row = column.rows[line];
                const double full = column.width > 0 ? column.width : width;
                pages_.back().texts.push_back({QRectF(x + column.marginLeft, y_, width, height),
                                               QRectF(x, y_, full, height), row.style, rowText(row),
                                               false});
            }
            // Must advance x the same way measureLine does, or measured and placed widths differ.
            x += column.width > 0 ? column.width : width;
        }
        y_ += height;
        ++rowsOnPage_;
    }

    double measureLine(const TPrintJobArea& area, std::size_t line) const {
        double height = 0;
        double x = form().bodyLeft;
        for (const TPrintJobColumn& column : area.columns) {
            const double width = columnWidth(column, x);
            if (line < column.rows.size()) {
                const TPrintJobRow& row = column.rows[line];
                double h = textHeight(row.style, rowText(row), width);
                // A forced free line adds its own height, or one empty line of the row's font when
                // no height is given.
                if (row.style.forceFreeLine)
                    h += row.style.forceFreeLineHeight > 0 ? row.style.forceFreeLineHeight
                                                           : textHeight(row.style, {}, width);
                height = std::max(height, h);
            }
            x += column.width > 0 ? column.width : width;
        }
        return height + kLineGap;
    }

    QString rowText(const TPrintJobRow& row) const {
        if (!row.style.replaceTextParam) return row.text;
        QString text = row.text;
        // Keys are replaced in the parameters' order, so text inserted by one pair can be replaced
        // again by a later key.
        for (const auto& [key, value] : params_) text.replace(key, value);
        return text;
    }

    void countSectionPages() {
        // This is the section's last page number, not a count: a section starting at 5 with three
        // pages gets 7. Every page is compared with every other page.
        for (TPrintPage& page : pages_)
            for (const TPrintPage& other : pages_)
                if (other.section == page.section)
                    page.sectionPages = std::max(page.sectionPages, other.pageNumber);
    }

    const TPrintJob& job_;
    const TPrintForm& first_;
    const TPrintForm& following_;
    std::vector<TPrintPage> pages_;
    std::vector<std::pair<QString, QString>> params_;
    int section_ = 0;
    int nextPageNumber_ = 1;
    bool headerOn_ = false;
    bool pageOpen_ = false;
    double y_ = 0;
    int rowsOnPage_ = 0;
};

}  // namespace

std::vector<TPrintPage> LayOutPages(const TPrintJob& job, const TPrintForm& first,
                                    const TPrintForm& following) {
    return Layouter(job, first, following).Run();
}

QString PageText(const QString& text, const TPrintPage& page) {
    // Text without '$' holds no variable and is returned unchanged.
    if (!text.contains(QLatin1Char('$'))) return text;
    QString result = text;
    result.replace(QStringLiteral("$Seite$"), QString::number(page.pageNumber));
    result.replace(QStringLiteral("$Seiten$"), QString::number(page.sectionPages));
    result.replace(QStringLiteral("$Dokument$"), page.title);
    // Page variables are replaced after the fixed three, so they cannot replace those.
    for (const auto& [key, value] : page.params) result.replace(key, value);
    return result;
}

}  // namespace kwm
