#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace kwm {

// An INI file held in memory: sections and keys are matched ignoring case, as
// on the platform the suite comes from; values keep their order and spelling.
// Text is read as UTF-8, falling back to Windows-1252 for older 8-bit files,
// and always written as UTF-8.
class IniFile {
public:
    IniFile() = default;
    explicit IniFile(const QString& fileName);

    // Reads the file; false when it is missing or cannot be read (contents empty).
    bool load();
    // Writes the whole file or, keeping the old file, nothing; false on failure,
    // with the German text naming the file and the reason in `failure`.
    bool save(QString* failure = nullptr) const;
    void parse(const QByteArray& bytes);

    const QString& fileName() const { return fileName_; }
    bool sectionExists(const QString& section) const;
    bool valueExists(const QString& section, const QString& key) const;
    QStringList sections() const;
    QStringList keys(const QString& section) const;

    QString readString(const QString& section, const QString& key,
                       const QString& fallback = {}) const;
    int readInteger(const QString& section, const QString& key, int fallback) const;
    double readFloat(const QString& section, const QString& key, double fallback) const;
    bool readBool(const QString& section, const QString& key, bool fallback) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void eraseSection(const QString& section);

private:
    // Names are looked up by their case-folded form, in constant time, so that
    // loading and saving take time linear in the file's size.
    struct Section {
        QString name;
        std::vector<std::pair<QString, QString>> values;  // in the file's order
        QHash<QString, std::size_t> keyIndex;             // folded key -> position
        const QString* find(const QString& key) const;
        QString& valueFor(const QString& key);
    };
    const Section* findSection(const QString& name) const;
    Section& sectionFor(const QString& name);

    QString fileName_;
    std::vector<Section> sections_;             // in the file's order
    QHash<QString, std::size_t> sectionIndex_;  // folded name -> position
};

// Decodes 8-bit text: UTF-8 when valid (a byte-order mark is dropped), else Windows-1252.
QString DecodeEightBitText(const QByteArray& bytes);

// The suite's reader for the tenant and user settings files. Its files may be
// stored protected; this form reads plain INI files.
class ProtectedIniReader {
public:
    virtual ~ProtectedIniReader() = default;
    virtual QString fileName() const = 0;
    virtual bool sectionExists(const QString& section) const = 0;
    virtual bool valueExists(const QString& section, const QString& key) const = 0;
    virtual QString readString(const QString& section, const QString& key,
                               const QString& fallback) const = 0;
    virtual int readInteger(const QString& section, const QString& key, int fallback) const = 0;
    virtual double readFloat(const QString& section, const QString& key, double fallback) const = 0;
    virtual bool readBool(const QString& section, const QString& key, bool fallback) const = 0;
};

class PlainIniReader : public ProtectedIniReader {
public:
    // Throws std::runtime_error with a German text when the file exists but cannot be read.
    explicit PlainIniReader(const QString& fileName);
    QString fileName() const override { return ini_.fileName(); }
    bool sectionExists(const QString& section) const override {
        return ini_.sectionExists(section);
    }
    bool valueExists(const QString& section, const QString& key) const override {
        return ini_.valueExists(section, key);
    }
    QString readString(const QString& section, const QString& key,
                       const QString& fallback) const override {
        return ini_.readString(section, key, fallback);
    }
    int readInteger(const QString& section, const QString& key, int fallback) const override {
        return ini_.readInteger(section, key, fallback);
    }
    double readFloat(const QString& section, const QString& key, double fallback) const override {
        return ini_.readFloat(section, key, fallback);
    }
    bool readBool(const QString& section, const QString& key, bool fallback) const override {
        return ini_.readBool(section, key, fallback);
    }

private:
    IniFile ini_;
};

}  // namespace kwm
