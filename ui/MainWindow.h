#pragma once

#include "core/Formats.h"
#include "core/IniFile.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>

class QTabWidget;
class QLabel;

namespace kwm {

class CommandButton;

// The invoice book's main window: the journal list across the top, the four
// invoice tabs below it and the command bar at the bottom.
class TKWM00607Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TKWM00607Form1(QWidget* parent = nullptr);
    ~TKWM00607Form1() override;

    // Start-up from the program in `executableFolder`: folders, login and the
    // window's set-up. False when the program must end before the window is shown.
    bool FormCreate(const QStringList& arguments, const QString& executableFolder);

    QWidget* journalPanel() const { return journalPanel_; }
    QTabWidget* pageControl() const { return pageControl_; }
    IniFile* programIni() const { return programIni_.get(); }
    TDateTime startDate() const { return startDate_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildFrame();
    QWidget* buildCommandBar();
    void setUpAfterLogin();
    void FormClose();

    QWidget* journalPanel_ = nullptr;
    QTabWidget* pageControl_ = nullptr;
    QLabel* statusCaption_ = nullptr;
    CommandButton* closeButton_ = nullptr;
    std::unique_ptr<IniFile> programIni_;
    TDateTime startDate_ = 0;
    QString lastOpenDir_;
    QStringList templateDescriptions_;
    bool closed_ = false;
};

}  // namespace kwm
