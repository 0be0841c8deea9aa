#pragma once

#include <QWidget>

#include "core/UserInterface.h"

class QLabel;
class QPushButton;

namespace kwm {

// A small frameless window with a text ("Bitte warten...") and, when the wait can
// be given up, "Abbrechen".
class WaitWindow : public QWidget, public WaitIndicator {
    Q_OBJECT
public:
    WaitWindow(const QString& text, bool cancellable, QWidget* parent = nullptr);
    void setText(const QString& text) override;
    void processEvents() override;
    bool cancelled() const override { return cancelled_; }

private:
    QLabel* label_;
    QPushButton* cancelButton_ = nullptr;
    bool cancelled_ = false;
};

}  // namespace kwm
