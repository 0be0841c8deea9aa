/*
 * Builds a fixed-size one-line prompt dialog and runs it modally over the active window, returning
 * the text only when it is accepted.
 */
#include "ui/common/InputBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/common/DialogButtons.h"

namespace kwm {

InputBox::InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                   int maxLength, QWidget* parent)
    : QDialog(parent), edit_(new QLineEdit(defaultText, this)) {
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    if (!prompt.isEmpty()) {
        auto* label = new QLabel(prompt, this);
        // The buddy lets a mnemonic in the prompt move the focus to the edit.
        label->setBuddy(edit_);
        layout->addWidget(label);
    }
    // Zero or a negative value leaves QLineEdit's own limit.
    if (maxLength > 0) edit_->setMaxLength(maxLength);
    edit_->setMinimumWidth(300);
    // The default text starts selected, so typing replaces it.
    edit_->selectAll();
    layout->addWidget(edit_);
    layout->addSpacing(6);
    layout->addWidget(AddOkCancelButtons(this));
    // The dialog takes the size of its contents and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    edit_->setFocus();
}

QString InputBox::text() const { return edit_->text(); }

std::optional<QString> ExecInputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText, int maxLength) {
    InputBox box(caption, prompt, defaultText, maxLength, QApplication::activeWindow());
    if (box.exec() != QDialog::Accepted) return std::nullopt;
    // An accepted empty edit gives an empty string, which differs from the nullopt of a cancel.
    return box.text();
}

}  // namespace kwm
