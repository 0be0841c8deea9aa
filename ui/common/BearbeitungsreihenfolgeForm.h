#pragma once

#include <QDialog>

class QListWidget;

namespace kwm {

class TEditLineContainer;

// Lets the user tick the fields of an edit order that Enter visits; "OK" hands
// the choice to the container, "Abbrechen" leaves it unchanged.
class TBearbeitungsreihenfolgeForm : public QDialog {
    Q_OBJECT
public:
    explicit TBearbeitungsreihenfolgeForm(TEditLineContainer& container, QWidget* parent = nullptr);
    void accept() override;

private:
    TEditLineContainer& container_;
    QListWidget* list_;
};

}  // namespace kwm
