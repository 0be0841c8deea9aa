/*
 * Shows a stay-on-top list of log messages with an icon for each level, check boxes filtering
 * errors, warnings and infos, and printing. Each added message goes into entries_ and into a list
 * row at the same index, which the filter relies upon. The free functions give the sequence of
 * use: CreateLogList, AddEntry for each message, then ShowAndFree, which enables Close, shows the
 * error note if an error was logged, runs the dialog only when it holds entries, and deletes it.
 */
#include "ui/common/LogMsgListForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "core/Translate.h"

namespace kwm {

namespace {

QIcon levelIcon(const QStyle* style, std::uint8_t level) {
    // Fatal and error share the critical icon; levels other than the four listed get none.
    switch (level) {
        case plFatal:
        case plError:
            return style->standardIcon(QStyle::SP_MessageBoxCritical);
        case plWarning:
            return style->standardIcon(QStyle::SP_MessageBoxWarning);
        case plInformation:
            return style->standardIcon(QStyle::SP_MessageBoxInformation);
        default:
            return {};
    }
}

}  // namespace

TLogMsgListForm::TLogMsgListForm(const QString& caption, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint),
      list_(new QListWidget(this)),
      showErrors_(new QCheckBox(Tr("Fehler anzeigen"), this)),
      showWarnings_(new QCheckBox(Tr("Warnungen anzeigen"), this)),
      showInfos_(new QCheckBox(Tr("Infos anzeigen"), this)),
      errorImage_(new QLabel(this)),
      errorLabel_(new QLabel(Tr("Die Liste enthaelt Fehler."), this)),
      closeButton_(new QPushButton(Tr("Schliessen"), this)) {
    setObjectName(QStringLiteral("LogMsgListForm"));
    setWindowTitle(caption);
    list_->setWordWrap(true);
    list_->setUniformItemSizes(false);
    errorImage_->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(16, 16));
    errorImage_->hide();
    errorLabel_->hide();
    // Close stays disabled until prepareForShow enables it.
    closeButton_->setEnabled(false);
    auto* printButton = new QPushButton(Tr("Drucken"), this);

    auto* filters = new QHBoxLayout;
    for (QCheckBox* box : {showErrors_, showWarnings_, showInfos_}) {
        // All levels start visible.
        box->setChecked(true);
        connect(box, &QCheckBox::toggled, this, &TLogMsgListForm::applyFilter);
        filters->addWidget(box);
    }
    filters->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(errorImage_);
    bottom->addWidget(errorLabel_);
    bottom->addStretch();
    bottom->addWidget(printButton);
    bottom->addWidget(closeButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_, 1);
    layout->addLayout(filters);
    layout->addLayout(bottom);

    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(printButton, &QPushButton::clicked, this, &TLogMsgListForm::print);
    resize(500, 400);
    // Placed relative to the primary screen's available area; without a primary screen the default
    // position stays.
    if (const QScreen* screen = QApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move((area.width() - 700) / 2, (area.height() - 400) / 2);
    }
}

void TLogMsgListForm::addEntry(const QString& text, std::uint8_t level) {
    entries_.add(level, text);
    auto* item = new QListWidgetItem(levelIcon(style(), level), text, list_);
    item->setToolTip(text);
    // Row height grows with the line count: two newlines give 3 lines, 3 * 12 + 6 = 42 pixels.
    item->setSizeHint(QSize(0, (static_cast<int>(text.count(QLatin1Char('\n'))) + 1) * 12 + 6));
    // The new entry's index, count - 1, is also its list row, so it follows the current filter.
    item->setHidden(!isEntryVisible(entries_.count() - 1));
    list_->scrollToItem(item);
}

bool TLogMsgListForm::isEntryVisible(int index) const {
    // Levels outside the four known ones are always shown.
    switch (entries_.at(index).Level) {
        case plFatal:
        case plError:
            return showErrors_->isChecked();
        case plWarning:
            return showWarnings_->isChecked();
        case plInformation:
            return showInfos_->isChecked();
        default:
            return true;
    }
}

void TLogMsgListForm::applyFilter() {
    // Row i of the list and entry i of entries_ are the same message.
    for (int i = 0; i < entries_.count(); ++i) list_->item(i)->setHidden(!isEntryVisible(i));
    if (QListWidgetItem* current = list_->currentItem()) list_->scrollToItem(current);
}

void TLogMsgListForm::prepareForShow() {
    closeButton_->setEnabled(true);
    const bool errors = entries_.ErrorCount() > 0;
    errorLabel_->setVisible(errors);
    errorImage_->setVisible(errors);
}

// isHidden reads the label's own flag, so this tells whether errors were found even before the
// window is shown.
bool TLogMsgListForm::errorLabelShown() const { return !errorLabel_->isHidden(); }

void TLogMsgListForm::PrintList(QPrinter& printer) const {
    QPainter painter(&printer);
    QFont font(QStringLiteral("Monospace"), 11);
    font.setStyleHint(QFont::TypeWriter);
    painter.setFont(font);
    const int lineHeight = painter.fontMetrics().lineSpacing();
    const QRect page = painter.viewport();
    // y is a text baseline, so the first line sits one line height down.
    int y = lineHeight;
    for (const QString& entry : entries_.PrintLines()) {
        // Multi-line entries are printed line by line, so a page break can fall inside an entry.
        for (const QString& line : entry.split(QLatin1Char('\n'))) {
            // A new page starts when the next line would pass the page bottom: with a 1000-pixel
            // page and 20-pixel lines, lines go at 20 through 980, 49 per page.
            if (y > page.height() - lineHeight) {
                printer.newPage();
                y = lineHeight;
            }
            painter.drawText(0, y, line);
            y += lineHeight;
        }
    }
}

void TLogMsgListForm::print() {
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    // Nothing is printed when the print dialog is cancelled.
    if (dialog.exec() != QDialog::Accepted) return;
    PrintList(printer);
}

// No parent: the caller owns the window until ShowAndFree deletes it.
TLogMsgListForm* CreateLogList(const QString& caption) { return new TLogMsgListForm(caption); }

void AddEntry(TLogMsgListForm* window, const QString& text, std::uint8_t level) {
    // A fatal message is also passed to MessageDlg as an error with OK at once, before it joins
    // the list.
    if (level == plFatal) MessageDlg(text, TMsgDlgType::mtError, Buttons({mbOK}));
    window->addEntry(text, level);
}

void ShowAndFree(TLogMsgListForm*& window) {
    if (!window) return;
    window->prepareForShow();
    // An empty list is freed without being shown.
    if (window->entries().count() > 0) window->exec();
    delete window;
    // Nulling the caller's pointer makes a second ShowAndFree do nothing.
    window = nullptr;
}

}  // namespace kwm
