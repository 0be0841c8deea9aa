/*
 * Keeps an ordered list of input fields and moves the keyboard focus through those marked as
 * visited, skipping disabled, hidden or deleted widgets. A program-wide focusChanged hook records
 * which field the user is in, so focusNext continues from there rather than from the field it
 * chose last. The visited flags are stored under each raw caption in the INI section given at
 * construction.
 */
#include "ui/common/EditLineContainer.h"

#include <QApplication>
#include <QComboBox>

#include "core/IniFile.h"
#include "core/Translate.h"

namespace kwm {

TEditLineContainer::TEditLineContainer(const QString& iniSection, QObject* parent)
    : QObject(parent), section_(iniSection) {
    // focusChanged reports every focus move in the program; trackFocus ignores those outside the
    // fields.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { trackFocus(now); });
}

void TEditLineContainer::addField(const char* caption, QWidget* field,
                                  std::function<void()> action) {
    fields_.push_back({caption, field, std::move(action)});
}

QStringList TEditLineContainer::captions() const {
    QStringList texts;
    for (const Field& field : fields_) texts << Tr(field.caption);
    return texts;
}

bool TEditLineContainer::isVisited(int index) const {
    // Out-of-range indexes read as not visited.
    return index >= 0 && index < fieldCount() && fields_[static_cast<std::size_t>(index)].visited;
}

void TEditLineContainer::setVisited(int index, bool visited) {
    if (index >= 0 && index < fieldCount())
        fields_[static_cast<std::size_t>(index)].visited = visited;
}

void TEditLineContainer::readSettings(const IniFile& ini) {
    // A caption missing from the file defaults to visited, so newly added fields join the Enter
    // route.
    for (Field& field : fields_)
        field.visited = ini.readBool(section_, QString::fromUtf8(field.caption), true);
}

void TEditLineContainer::writeSettings(IniFile& ini) const {
    for (const Field& field : fields_)
        ini.writeBool(section_, QString::fromUtf8(field.caption), field.visited);
}

void TEditLineContainer::focusFirst() { focusFrom(0); }

// With no current field yet (-1) this starts at 0, like focusFirst.
void TEditLineContainer::focusNext() { focusFrom(current_ + 1); }

// Enters the first field at or after `index` that Enter visits; a field with an
// action runs it and the move goes on; after the last field the focus goes to
// the control after it.
void TEditLineContainer::focusFrom(int index) {
    for (; index < fieldCount(); ++index) {
        if (!canEnter(index)) continue;
        const Field& field = fields_[static_cast<std::size_t>(index)];
        current_ = index;
        field.widget->setFocus(Qt::OtherFocusReason);
        if (!field.action) {
            // A combo box entered this way also opens its drop-down list.
            if (auto* combo = qobject_cast<QComboBox*>(field.widget.data())) combo->showPopup();
            return;
        }
        // After the action the loop goes on with the next index, reading fieldCount() anew on each
        // pass.
        const auto action = field.action;  // the action may change the registration
        action();
    }
    // Reached only when no remaining field took the focus and stopped; a missing or disabled
    // follow-up control leaves the focus where it is.
    if (afterLast_ && afterLast_->isEnabled()) afterLast_->setFocus(Qt::OtherFocusReason);
}

bool TEditLineContainer::canEnter(int index) const {
    const Field& field = fields_[static_cast<std::size_t>(index)];
    // A deleted widget leaves a null QPointer and is skipped.
    return field.visited && field.widget && field.widget->isEnabled() && !field.widget->isHidden();
}

void TEditLineContainer::trackFocus(QWidget* now) {
    for (int index = 0; now && index < fieldCount(); ++index) {
        const QWidget* field = fields_[static_cast<std::size_t>(index)].widget;
        // A descendant counts too, such as the inner edit of an editable combo box: focus in a
        // child of field 2 sets current_ to 2. Focus outside all fields keeps current_ as it was.
        if (field && (field == now || field->isAncestorOf(now))) {
            current_ = index;
            return;
        }
    }
}

}  // namespace kwm
