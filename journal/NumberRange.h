#pragma once

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

namespace kwm {

// A failed advance of a number range; what() is the German message (UTF-8).
class ENumberRangeError : public std::runtime_error {
public:
    explicit ENumberRangeError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// One number range: a template of B (character kept) and N (counter digit)
// and the next number to hand out.
class TNummernkreis {
public:
    QString Template;      // "templ"
    QString NextValue;     // "nextval"
    QString Description;   // "descr"
    int DocType = 1;       // "doctype"
    QString TextTemplate;  // "txttempl"

    void Clear();
    // Advances NextValue: every run of N is a counter of its own, increased by
    // one without carry into the next run. Throws ENumberRangeError and leaves
    // NextValue alone when the range cannot be advanced.
    void Increment();
};

class TNummernkreisObjectList {
public:
    std::vector<TNummernkreis> Ranges;
    bool shownotvergabedialog = false;
    bool shownotmanuellevergabe = false;
};

// One line per range: "description (template)", or the template alone; CR LF after each.
QString RangeTexts(const TNummernkreisObjectList& list);
// One range per comma-separated default value, template N for each character;
// the first is described as "Standard".
void AddDefaultRanges(TNummernkreisObjectList& list, const QString& defaults);
// True when the text (trailing blanks removed) holds a character that a folder
// name must not contain: ! " * / : < > ? \ |
bool HasInvalidFileNameChars(const QString& text);

// The next internal running number after `startValue`: its trailing digit run
// increased by one and padded to the run's length; without trailing digits a
// four-digit counter 0001 is appended.
QString NextRunningNumber(const QString& startValue);
// The start value when no number with the prefix exists yet: prefix + year + "-00000".
QString FirstRunningNumber(const QString& prefix, int year);
// The proposed internal running number: the one after the journal's highest
// number with the prefix, or after the year's start value when there is none.
QString ProposeRunningNumber(const QString& prefix, const QString& highestNumber, int year);
// The index of a prefix chosen by its key character; -1 when the key names none
// of `count` prefixes (a cancelled choice gives a blank key and so -1).
int PrefixIndexFromKey(const QString& key, int count);

}  // namespace kwm
