#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

namespace kwm {

// Asks for one line of text: a caption, a prompt above the edit and a default
// text that starts selected. "OK" or Enter accepts, "Abbrechen" or Escape cancels.
class InputBox : public QDialog {
    Q_OBJECT
public:
    // `maxLength` 0 leaves the length unlimited.
    InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
             int maxLength = 0, QWidget* parent = nullptr);
    QString text() const;

private:
    QLineEdit* edit_;
};

// Shows the box modally; the typed text on OK, nothing on cancel.
std::optional<QString> ExecInputBox(const QString& caption, const QString& prompt,
                                    const QString& defaultText, int maxLength = 0);

}  // namespace kwm
