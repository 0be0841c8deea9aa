#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <vector>

namespace kwm {

class IniFile;

// The edit order of a window: its input fields in order, each with a caption and
// an optional action, and the control that follows the last field. The user
// chooses which fields Enter visits; the choice is kept in the program's INI
// file in a section of its own. Entering a field by mouse or Tab makes it the
// current field, so the next move continues from there.
class TEditLineContainer : public QObject {
    Q_OBJECT
public:
    explicit TEditLineContainer(
        const QString& iniSection = QStringLiteral("Bearbeitungsreihenfolge"),
        QObject* parent = nullptr);

    // `caption` is the untranslated text: it names the field in the INI file and is
    // shown translated. A field with an action runs it when entered and moves on.
    void addField(const char* caption, QWidget* field, std::function<void()> action = {});
    void setAfterLast(QWidget* control) { afterLast_ = control; }

    int fieldCount() const { return static_cast<int>(fields_.size()); }
    QStringList captions() const;  // translated, in order
    bool isVisited(int index) const;
    void setVisited(int index, bool visited);
    // The field holding the focus or entered last; -1 before any.
    int currentIndex() const { return current_; }

    void readSettings(const IniFile& ini);
    void writeSettings(IniFile& ini) const;

    void focusFirst();
    void focusNext();

private:
    struct Field {
        const char* caption;
        QPointer<QWidget> widget;
        std::function<void()> action;
        bool visited = true;
    };
    void focusFrom(int index);
    bool canEnter(int index) const;
    void trackFocus(QWidget* now);

    QString section_;
    std::vector<Field> fields_;
    QPointer<QWidget> afterLast_;
    int current_ = -1;
};

}  // namespace kwm
