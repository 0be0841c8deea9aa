/*
 * Builds and keeps up the reference row of the appointment dialog: a label for the document kind
 * and a flat, link-styled button that shows the number and tenant. Clicking the button opens a
 * menu whose choices call assignReference, which asks for a value and redraws the row through
 * showReference. The state in kind_, reference_ and tenant_ is shared with the rest of the dialog,
 * and a kind of 0 means no reference. buildReference must run before showReference or
 * referenceMenu, because both use the widgets it creates.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "core/Translate.h"
#include "core/UserInterface.h"
#include "journal/SiblingPrograms.h"
#include "planner/Appointment.h"
#include "planner/PlannerSession.h"
#include "ui/planner/AppointmentDialog.h"

// The reference ("Vorgang") of the appointment dialog: the document it points
// at, assigned and removed through a menu.
namespace kwm {

QWidget* TKWM00101Form3::buildReference() {
    referenceLabel_ = new QLabel;
    referenceLabel_->setObjectName(QStringLiteral("VorgangLabel"));
    referenceButton_ = new QPushButton;
    referenceButton_->setObjectName(QStringLiteral("Vorgang"));
    referenceButton_->setFlat(true);
    referenceButton_->setAutoDefault(false);
    referenceButton_->setCursor(Qt::PointingHandCursor);
    referenceButton_->setStyleSheet(QStringLiteral("text-align: left; color: palette(link);"));
    connect(referenceButton_, &QPushButton::clicked, this, &TKWM00101Form3::referenceMenu);
    auto* box = new QWidget;
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(referenceLabel_);
    layout->addWidget(referenceButton_, 1);
    return box;
}

void TKWM00101Form3::showReference() {
    // A reference counts as assigned only with a positive kind and a non-empty number; otherwise
    // the label is blanked and the button shows the prompt instead.
    const bool assigned = kind_ > 0 && !reference_.isEmpty();
    referenceLabel_->setText(assigned ? VorgangLabel(kind_) : QString());
    referenceButton_->setText(assigned
                                  ? reference_ + QStringLiteral("  (") + tenant_ + QLatin1Char(')')
                                  : Tr("Hier klicken, um einen Vorgang zuzuweisen."));
}

void TKWM00101Form3::referenceMenu() {
    QMenu menu(this);
    // Each choice's kind is captured by value, so every action assigns its own kind; the menu and
    // its actions live only for the length of this call.
    for (const TVorgangChoice& choice : VorgangChoices())
        connect(menu.addAction(choice.caption), &QAction::triggered, this,
                [this, kind = choice.kind] { assignReference(kind); });
    menu.addSeparator();
    QAction* open = menu.addAction(Tr("Vorgang oeffnen"));
    QAction* remove = menu.addAction(Tr("Zuweisung entfernen"));
    // Opening needs both a kind and a number, while removing needs only a kind, so a kind left
    // without a number can still be cleared.
    open->setEnabled(kind_ > 0 && !reference_.isEmpty());
    remove->setEnabled(kind_ > 0);
    connect(open, &QAction::triggered, this, &TKWM00101Form3::openReference);
    // Removing resets the kind and the number but keeps tenant_, which later assignments reuse.
    connect(remove, &QAction::triggered, this, [this] {
        kind_ = 0;
        reference_.clear();
        showReference();
    });
    // exec blocks until an action is chosen or the menu is closed; the menu pops up just below the
    // button's left edge.
    menu.exec(referenceButton_->mapToGlobal(QPoint(0, referenceButton_->height())));
}

// Kind 0 names the tenant of the reference; every other kind asks for the
// document's number.
void TKWM00101Form3::assignReference(int kind) {
    const QString caption = kind == 0 ? Tr("Mandant") : VorgangLabel(kind);
    const auto text =
        ActiveUserInterface().inputBox(caption, caption, kind == 0 ? tenant_ : reference_, 100);
    // No result, or a result of only whitespace, leaves every field and the display unchanged.
    if (!text || text->trimmed().isEmpty()) return;
    if (kind == 0) {
        tenant_ = text->trimmed();
    } else {
        kind_ = kind;
        reference_ = text->trimmed();
    }
    showReference();
}

void TKWM00101Form3::openReference() {
    ShowLinkedRecord(kind_, reference_, tenant_, session_.UserName());
}

}  // namespace kwm
