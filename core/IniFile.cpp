#include "core/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <stdexcept>

#include "core/AtomicFile.h"
#include "core/Formats.h"
#include "core/Translate.h"

namespace kwm {

namespace {

// Windows-1252 differs from Latin-1 only in 0x80..0x9F.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QString decodeCp1252(const QByteArray& bytes) {
    QString text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        text += QChar(b >= 0x80 && b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

}  // namespace

QString DecodeEightBitText(const QByteArray& bytes) {
    QByteArray data = bytes;
    if (data.startsWith("\xEF\xBB\xBF")) data.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(data);
    return utf8.hasError() ? decodeCp1252(data) : text;
}

IniFile::IniFile(const QString& fileName) : fileName_(fileName) { load(); }

bool IniFile::load() {
    sections_.clear();
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly)) return false;
    parse(file.readAll());
    return true;
}

void IniFile::parse(const QByteArray& bytes) {
    sections_.clear();
    Section* current = nullptr;
    const QString text = DecodeEightBitText(bytes);
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = &sectionFor(line.mid(1, line.size() - 2).trimmed().toString());
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!current || eq <= 0) continue;
        const QString key = line.left(eq).trimmed().toString();
        bool known = false;
        for (auto& [k, v] : current->values)
            if (k.compare(key, Qt::CaseInsensitive) == 0) known = true;
        if (!known) current->values.emplace_back(key, line.mid(eq + 1).trimmed().toString());
    }
}

bool IniFile::save(QString* failure) const {
    QByteArray out;
    for (const auto& section : sections_) {
        out += '[' + section.name.toUtf8() + "]\r\n";
        for (const auto& [key, value] : section.values)
            out += key.toUtf8() + '=' + value.toUtf8() + "\r\n";
        out += "\r\n";
    }
    const QString error = SaveFileAtomically(fileName_, out);
    if (failure) *failure = error;
    return error.isEmpty();
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    for (const auto& section : sections_)
        if (section.name.compare(name, Qt::CaseInsensitive) == 0) return &section;
    return nullptr;
}

IniFile::Section& IniFile::sectionFor(const QString& name) {
    for (auto& section : sections_)
        if (section.name.compare(name, Qt::CaseInsensitive) == 0) return section;
    sections_.push_back({name, {}});
    return sections_.back();
}

bool IniFile::sectionExists(const QString& section) const {
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    if (!s) return false;
    for (const auto& [k, v] : s->values)
        if (k.compare(key, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QStringList IniFile::sections() const {
    QStringList names;
    for (const auto& section : sections_) names << section.name;
    return names;
}

QStringList IniFile::keys(const QString& section) const {
    QStringList names;
    if (const Section* s = findSection(section))
        for (const auto& [k, v] : s->values) names << k;
    return names;
}

QString IniFile::readString(const QString& section, const QString& key,
                            const QString& fallback) const {
    if (const Section* s = findSection(section))
        for (const auto& [k, v] : s->values)
            if (k.compare(key, Qt::CaseInsensitive) == 0) return v;
    return fallback;
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
    return TextToInt(readString(section, key), fallback);
}

double IniFile::readFloat(const QString& section, const QString& key, double fallback) const {
    return TextToFloat(readString(section, key), fallback);
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
    bool isInteger = false;
    const int number = TextToInt(readString(section, key), 0, &isInteger);
    if (isInteger) return number != 0;
    return TextToBool(readString(section, key), fallback);
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    Section& s = sectionFor(section);
    for (auto& [k, v] : s.values)
        if (k.compare(key, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    s.values.emplace_back(key, value);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::eraseSection(const QString& section) {
    std::erase_if(sections_, [&](const Section& s) {
        return s.name.compare(section, Qt::CaseInsensitive) == 0;
    });
}

PlainIniReader::PlainIniReader(const QString& fileName) : ini_(fileName) {
    if (QFileInfo::exists(fileName) && !QFileInfo(fileName).isReadable())
        throw std::runtime_error(
            FormatText(Tr("Datei \"%s\" kann nicht gelesen werden."), {fileName}).toStdString());
}

}  // namespace kwm
