#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

namespace kwm {

class IniFile;
struct TSplitbuchung;

// "Kostentraeger": one cost-carrier booking of an invoice, a job bearing a
// quantity times a unit price; both amounts take formulas.
class TKWM00607Form6 : public QDialog {
    Q_OBJECT
public:
    // `templatesFile` holds the article-group presets, `programIni` the position.
    TKWM00607Form6(TSplitbuchung& booking, IniFile& programIni, const QString& templatesFile,
                   const QString& etcDir, QWidget* parent = nullptr);
    ~TKWM00607Form6() override;

    // Shows the dialog modally; true when the booking was confirmed and filled.
    static bool Execute(TSplitbuchung& booking, IniFile& programIni, const QString& templatesFile,
                        const QString& etcDir, QWidget* parent = nullptr);

public slots:
    // Refuses a missing job, quantity or unit price with the focus on it.
    void accept() override;

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildControls(const QString& etcDir);
    void showBooking();
    void evaluate(QLineEdit* edit, bool price);
    void editPresets();
    void notYetThere(QWidget* focusAfter);
    bool refuse(const char* text, QWidget* field);

    TSplitbuchung& booking_;
    IniFile& programIni_;
    QString templatesFile_;
    QLineEdit* job_ = nullptr;
    QLineEdit* quantity_ = nullptr;
    QComboBox* unit_ = nullptr;
    QLineEdit* price_ = nullptr;
    QLineEdit* catalog_ = nullptr;
    QLineEdit* article_ = nullptr;
    QLineEdit* description_ = nullptr;
    QComboBox* group_ = nullptr;
};

}  // namespace kwm
