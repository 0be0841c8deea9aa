#pragma once

#include <QPushButton>

namespace kwm {

// A command-bar button that shows its shortcut key as a small grey hint.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(const QString& caption, const QString& keyHint, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont smallFont() const;
    QString keyHint_;
};

}  // namespace kwm
