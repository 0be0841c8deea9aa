/*
 * Builds and runs the program's modal message box. The constructor picks the title and the icon
 * from the dialog type, wraps the text to at most half the screen width, and adds one button per
 * set bit of `buttons` in the order of the button kinds. Each button except help ends the dialog
 * with its own result. Closing by the window's close box or by Escape both end it with mrCancel.
 * ExecMessageDialog creates the dialog over the active window, places it and waits for the result.
 */
#include "ui/common/MessageDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "core/Translate.h"

namespace kwm {

namespace {

QStyle::StandardPixmap iconOf(TMsgDlgType type) {
    switch (type) {
        case TMsgDlgType::mtWarning:
            return QStyle::SP_MessageBoxWarning;
        case TMsgDlgType::mtError:
            return QStyle::SP_MessageBoxCritical;
        case TMsgDlgType::mtInformation:
            return QStyle::SP_MessageBoxInformation;
        // Any other type, mtCustom included, maps to the question icon; mtCustom never asks for
        // one, because the constructor leaves the icon out for it.
        default:
            return QStyle::SP_MessageBoxQuestion;
    }
}

}  // namespace

QString MessageDialog::ButtonCaption(TMsgDlgBtn kind) {
    static const char* const captions[] = {
        "&Ja",         "&Nein", "&OK",        "&Abbrechen", "&Abbrechen", "&Wiederholen",
        "&Ignorieren", "&Alle", "A&lle Nein", "A&lle Ja",   "&Hilfe"};
    // The array is indexed directly by the button kind, so its order must follow TMsgDlgBtn; two
    // kinds share "&Abbrechen".
    return Tr(captions[kind]);
}

MessageDialog::MessageDialog(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                             QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(DialogTitle(type, QApplication::applicationDisplayName()));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* body = new QHBoxLayout;
    if (type != TMsgDlgType::mtCustom) {
        auto* icon = new QLabel(this);
        icon->setObjectName(QStringLiteral("icon"));
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        icon->setPixmap(style()->standardIcon(iconOf(type)).pixmap(size, size));
        icon->setAlignment(Qt::AlignTop);
        body->addWidget(icon);
    }
    auto* label = new QLabel(text, this);
    label->setObjectName(QStringLiteral("message"));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    if (const QScreen* screen = QApplication::primaryScreen())
        label->setMaximumWidth(screen->availableGeometry().width() / 2);
    body->addWidget(label, 1);

    auto* row = new QHBoxLayout;
    row->addStretch();
    QPushButton* first = nullptr;
    // The loop runs in the order of the kinds, not the order the caller named them, so the buttons
    // always appear in one fixed order; bit `kind` of `buttons` selects each one.
    for (int kind = mbYes; kind <= mbHelp; ++kind) {
        if (!(buttons & (1u << kind))) continue;
        auto* button = new QPushButton(ButtonCaption(static_cast<TMsgDlgBtn>(kind)), this);
        // With auto-default off, a focused button does not turn into the default button.
        button->setAutoDefault(false);
        button->setMinimumWidth(90);
        const int result = ButtonResult(static_cast<TMsgDlgBtn>(kind));
        // The help button gets no handler, so pressing it leaves the dialog open.
        if (kind != mbHelp)
            connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
        row->addWidget(button);
        if (!first) first = button;
    }
    row->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addSpacing(8);
    layout->addLayout(row);
    // The fixed-size constraint sizes the dialog to its layout, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (first) first->setFocus();
}

void MessageDialog::placeAt(int x, int y) {
    // If either coordinate is negative, the dialog keeps the position Qt would choose.
    if (x >= 0 && y >= 0) move(x, y);
}

void MessageDialog::closeEvent(QCloseEvent* event) {
    // Closing by the window's close box gives the same result as Escape, rather than the 0 that
    // QDialog would otherwise report.
    setResult(mrCancel);
    event->accept();
}

void MessageDialog::reject() { done(mrCancel); }

int ExecMessageDialog(const QString& text, TMsgDlgType type, TMsgDlgButtons buttons, int x, int y) {
    // The dialog lives on the stack, so it is destroyed once exec() returns.
    MessageDialog dialog(text, type, buttons, QApplication::activeWindow());
    dialog.placeAt(x, y);
    return dialog.exec();
}

}  // namespace kwm
