/*
 * Holds an INI file in memory and converts it between bytes and text. Loading decodes the bytes as
 * UTF-8 or, when that fails, as Windows-1252, then fills sections in file order. Each section
 * keeps its key/value pairs in a vector plus a hash from case-folded key to position, and the file
 * keeps the same vector-and-hash pair for its sections. Reads go through findSection and
 * Section::find; writes go through sectionFor and Section::valueFor, which append names they don't
 * know. Saving writes every section back as UTF-8 in one atomic replacement.
 */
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

// Bytes 0x80..0x9F go through the table, and every other byte becomes the code point of the same
// value, so the result has exactly one character per byte.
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
    // One invalid sequence anywhere switches the whole text to Windows-1252. The byte-order mark
    // has been dropped in either case.
    return utf8.hasError() ? decodeCp1252(data) : text;
}

IniFile::IniFile(const QString& fileName) : fileName_(fileName) { load(); }

bool IniFile::load() {
    // Cleared before opening, so a missing or unreadable file leaves no stale contents.
    sections_.clear();
    sectionIndex_.clear();
    QFile file(fileName_);
    if (!file.open(QIODevice::ReadOnly)) return false;
    parse(file.readAll());
    return true;
}

void IniFile::parse(const QByteArray& bytes) {
    sections_.clear();
    sectionIndex_.clear();
    Section* current = nullptr;
    const QString text = DecodeEightBitText(bytes);
    // Splitting on "\n" alone also works for CRLF files, because trimming removes the "\r".
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            current = &sectionFor(line.mid(1, line.size() - 2).trimmed().toString());
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // Skips lines before the first section header, lines without "=", and lines that begin
        // with "=".
        if (!current || eq <= 0) continue;
        const QString key = line.left(eq).trimmed().toString();
        // When a key repeats within a section, the first value wins. Headers that differ only in
        // case merge: "[A] x=1" followed by "[a] X=2" keeps x=1 under "A".
        if (!current->find(key)) current->valueFor(key) = line.mid(eq + 1).trimmed().toString();
    }
}

bool IniFile::save(QString* failure) const {
    QByteArray out;
    for (const auto& section : sections_) {
        // Lines end in CRLF and each section ends with a blank line. Values are written as stored,
        // and a section without keys still gets its header.
        out += '[' + section.name.toUtf8() + "]\r\n";
        for (const auto& [key, value] : section.values)
            out += key.toUtf8() + '=' + value.toUtf8() + "\r\n";
        out += "\r\n";
    }
    // An empty error text from SaveFileAtomically means success.
    const QString error = SaveFileAtomically(fileName_, out);
    if (failure) *failure = error;
    return error.isEmpty();
}

const QString* IniFile::Section::find(const QString& key) const {
    const auto at = keyIndex.constFind(key.toCaseFolded());
    // The pointer points into the values vector and stays valid only until valueFor appends to
    // this section.
    return at == keyIndex.cend() ? nullptr : &values[*at].second;
}

QString& IniFile::Section::valueFor(const QString& key) {
    const QString folded = key.toCaseFolded();
    auto at = keyIndex.constFind(folded);
    if (at == keyIndex.cend()) {
        // The index is taken before the append, so it equals the new pair's position. The key
        // keeps the spelling of its first write.
        at = keyIndex.insert(folded, values.size());
        values.emplace_back(key, QString());
    }
    return values[*at].second;
}

const IniFile::Section* IniFile::findSection(const QString& name) const {
    const auto at = sectionIndex_.constFind(name.toCaseFolded());
    return at == sectionIndex_.cend() ? nullptr : &sections_[*at];
}

IniFile::Section& IniFile::sectionFor(const QString& name) {
    const QString folded = name.toCaseFolded();
    auto at = sectionIndex_.constFind(folded);
    if (at == sectionIndex_.cend()) {
        at = sectionIndex_.insert(folded, sections_.size());
        // Works like Section::valueFor. Sections returned earlier may move in memory when this
        // appends.
        sections_.push_back({name, {}, {}});
    }
    return sections_[*at];
}

bool IniFile::sectionExists(const QString& section) const {
    return findSection(section) != nullptr;
}

bool IniFile::valueExists(const QString& section, const QString& key) const {
    const Section* s = findSection(section);
    return s && s->find(key);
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
    const Section* s = findSection(section);
    const QString* value = s ? s->find(key) : nullptr;
    return value ? *value : fallback;
}

int IniFile::readInteger(const QString& section, const QString& key, int fallback) const {
    return TextToInt(readString(section, key), fallback);
}

double IniFile::readFloat(const QString& section, const QString& key, double fallback) const {
    return TextToFloat(readString(section, key), fallback);
}

bool IniFile::readBool(const QString& section, const QString& key, bool fallback) const {
    bool isInteger = false;
    // A number decides first, and any nonzero integer means true, so "2" is true. Only non-numeric
    // text such as "ja" falls through to TextToBool.
    const int number = TextToInt(readString(section, key), 0, &isInteger);
    if (isInteger) return number != 0;
    return TextToBool(readString(section, key), fallback);
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value) {
    sectionFor(section).valueFor(key) = value;
}

void IniFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value) {
    // Stored as "1" or "0", which readBool reads back through its integer path.
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::eraseSection(const QString& section) {
    const auto at = sectionIndex_.constFind(section.toCaseFolded());
    if (at == sectionIndex_.cend()) return;
    // Erasing shifts every later section down one place, so the whole name index is rebuilt rather
    // than patched.
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(*at));
    sectionIndex_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i)
        sectionIndex_.insert(sections_[i].name.toCaseFolded(), i);
}

PlainIniReader::PlainIniReader(const QString& fileName) : ini_(fileName) {
    // ini_'s constructor has already loaded the file. A missing file is not an error and gives
    // empty contents; an existing file that cannot be read throws.
    if (QFileInfo::exists(fileName) && !QFileInfo(fileName).isReadable())
        throw std::runtime_error(
            FormatText(Tr("Datei \"%s\" kann nicht gelesen werden."), {fileName}).toStdString());
}

}  // namespace kwm
