/*
 * Turns a record into UTF-16LE XML and back. Writing fills outBuffer_ with a byte-order mark, the
 * declaration and what the subclass's WriteXML appends; TDBXMLCoreWriter writes the same encoding
 * straight to a stream. Loading clears the record, then parseGuarded runs a parse that pulls bytes
 * through parseBytes into a reused expat parser, where XmlParseRun forwards element and text
 * events to StartElement, EndElement and Characters. Handler exceptions are parked and rethrown
 * after expat returns; parse errors become FatalError, and parseGuarded turns every failure into a
 * logged false.
 */
#include "core/XmlCoreObject.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QtEndian>

#include "core/AtomicFile.h"
#include "core/Formats.h"
#include "core/Protocol.h"
#include "core/Translate.h"

// The system library is built with DTD support; this shows its entity-expansion
// limits, which expat declares only for such builds.
#ifndef XML_DTD
#define XML_DTD
#endif
#include <expat.h>

#include <cstring>
#include <exception>

namespace kwm {

namespace {

const QString& documentHead() {
    // U+FEFF written little-endian makes the output start with bytes FF FE, matching the UTF-16
    // declaration.
    static const QString head =
        QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n");
    return head;
}

const QString& lineEnd() {
    static const QString crlf = QStringLiteral("\r\n");
    return crlf;
}

// UTF-16LE bytes of the text, whatever the host's byte order.
void appendUtf16Le(QByteArray& out, QStringView text) {
    const qsizetype start = out.size();
    // Two bytes per unit: "A" appends 41 00 on either byte order.
    out.resize(start + text.size() * 2);
    if constexpr (Q_BYTE_ORDER == Q_LITTLE_ENDIAN)
        std::memcpy(out.data() + start, text.utf16(), text.size() * 2);
    else
        qToLittleEndian<char16_t>(text.utf16(), text.size(), out.data() + start);
}

struct ParserDeleter {
    void operator()(XML_ParserStruct* parser) const noexcept { XML_ParserFree(parser); }
};
using ParserPtr = std::unique_ptr<XML_ParserStruct, ParserDeleter>;

// Records are loaded one after another; one idle parser per thread is kept and
// reset instead of creating a parser per record. A load started from inside a
// handler finds no idle parser and gets a fresh one.
thread_local ParserPtr idleParser;

ParserPtr acquireParser() {
    if (idleParser) {
        ParserPtr parser = std::move(idleParser);
        // A null encoding keeps detection from the document's own mark and declaration.
        XML_ParserReset(parser.get(), nullptr);
        return parser;
    }
    // May be null when memory runs out; parseBytes then throws bad_alloc.
    return ParserPtr(XML_ParserCreate(nullptr));
}

void releaseParser(ParserPtr parser) {
    // When the slot is already filled by a nested load, this parser is freed instead.
    if (!idleParser) idleParser = std::move(parser);
}

constexpr int kReadChunk = 64 * 1024;

}  // namespace

TXMLAttributes::TXMLAttributes(const char* const* namesAndValues) : pairs_(namesAndValues) {
    while (pairs_ && pairs_[2 * count_]) ++count_;
}

int TXMLAttributes::IndexOf(const char* qualifiedName) const {
    for (int i = 0; i < count_; ++i)
        if (std::strcmp(pairs_[2 * i], qualifiedName) == 0) return i;
    return -1;
}

QString TXMLAttributes::QualifiedName(int index) const {
    return index >= 0 && index < count_ ? QString::fromUtf8(pairs_[2 * index]) : QString();
}

QString TXMLAttributes::Value(int index) const {
    return index >= 0 && index < count_ ? QString::fromUtf8(pairs_[2 * index + 1]) : QString();
}

// One parse: routes expat's events to the record and keeps what must not cross
// the C library (exceptions) until the parse has returned.
struct XmlParseRun {
    XmlParseRun(TDBXMLCoreObject& target, XML_Parser xmlParser)
        : record(target), parser(xmlParser) {}

    TDBXMLCoreObject& record;
    XML_Parser parser;
    // Nesting level of the open element, checked against MaxElementDepth.
    int depth = 0;
    // Set when the depth limit stops the parse; reported as a fatal error afterwards.
    QString stopMessage;
    // The first handler exception, rethrown once expat has returned, since it must not unwind
    // through C frames.
    std::exception_ptr exception;
    QString text;
    QStringDecoder decoder{QStringDecoder::Utf8};

    template <class Event>
    void guarded(Event&& event) {
        // After the first failure or stop, no further event reaches the record.
        if (exception || !stopMessage.isEmpty()) return;
        try {
            event();
        } catch (...) {
            exception = std::current_exception();
            XML_StopParser(parser, XML_FALSE);
        }
    }

    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        auto& run = *static_cast<XmlParseRun*>(data);
        // With MaxElementDepth N, the element opening at depth N+1 stops the parse before its
        // StartElement runs.
        if (++run.depth > TDBXMLCoreObject::MaxElementDepth) {
            run.stopMessage = QStringLiteral("element nesting too deep");
            XML_StopParser(run.parser, XML_FALSE);
            return;
        }
        run.guarded(
            [&] { run.record.StartElement(QString::fromUtf8(name), TXMLAttributes(attributes)); });
    }

    static void XMLCALL onEnd(void* data, const XML_Char* name) {
        auto& run = *static_cast<XmlParseRun*>(data);
        --run.depth;
        run.guarded([&] { run.record.EndElement(QString::fromUtf8(name)); });
    }

    static void XMLCALL onCharacters(void* data, const XML_Char* chars, int length) {
        auto& run = *static_cast<XmlParseRun*>(data);
        run.guarded([&] {
            // UTF-16 never needs more code units than the UTF-8 text has bytes.
            run.text.resize(length);
            QChar* end = run.decoder.appendToBuffer(run.text.data(), QByteArrayView(chars, length));
            // Only the units written are passed: "ä" is 2 bytes but 1 unit. expat may split one
            // text node over several calls.
            run.record.Characters(QStringView(run.text.constData(), end - run.text.constData()));
        });
    }

    void configure() {
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, onStart, onEnd);
        XML_SetCharacterDataHandler(parser, onCharacters);
        // Records never use a document type. No handler for external entities is
        // installed, so expat never reads one; parameter entities stay off and
        // entity expansion is bounded by the amplification limit.
        XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
        // Expanded output may reach at most 100 times the input bytes; the check starts once 1 MiB
        // has been produced.
        XML_SetBillionLaughsAttackProtectionMaximumAmplification(parser, 100.0f);
        XML_SetBillionLaughsAttackProtectionActivationThreshold(parser, 1024 * 1024);
    }
};

TDBXMLCoreObject::TDBXMLCoreObject() = default;
TDBXMLCoreObject::~TDBXMLCoreObject() = default;

QString TDBXMLCoreObject::ClassName() const { return QStringLiteral("TDBXMLCoreObject"); }

void TDBXMLCoreObject::appendUtf16(QStringView text) { appendUtf16Le(outBuffer_, text); }

void TDBXMLCoreObject::WriteLine(QStringView text) {
    // Empty text writes nothing, not even a line end; WriteLineFmt always ends the line.
    if (text.isEmpty()) return;
    appendUtf16(text);
    appendUtf16(lineEnd());
}

void TDBXMLCoreObject::WriteLineFmt(const QString& format, const QStringList& args) {
    appendUtf16(FormatText(format, args));
    appendUtf16(lineEnd());
}

void TDBXMLCoreObject::Write(QStringView text) { appendUtf16(text); }

void TDBXMLCoreObject::WriteFmt(const QString& format, const QStringList& args) {
    appendUtf16(FormatText(format, args));
}

void TDBXMLCoreObject::BuildXML(bool full) {
    // Starts from an empty buffer each time, so a second call does not append to the first.
    outBuffer_.resize(0);
    appendUtf16(documentHead());
    WriteXML(full);
}

QString TDBXMLCoreObject::GetXML(bool full) {
    BuildXML(full);
    // The text keeps the mark as its first character; its length is half the byte count.
    QString text(outBuffer_.size() / 2, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(outBuffer_.constData(), text.size(), text.data());
    return text;
}

void TDBXMLCoreObject::resetForLoad() {
    // Also empties outBuffer_, which string loads reuse as their input copy, and calls Clear so a
    // failed load leaves an empty record.
    CurrentElement.clear();
    ValueBuffer.Seek(0, TSeekOrigin::soBeginning);
    ValueBuffer.SetSize(0);
    hasError_ = false;
    errorText_.clear();
    outBuffer_.resize(0);
    Clear();
}

QString TDBXMLCoreObject::positionText(const QString& message, qint64 line, qint64 column) const {
    return message + QStringLiteral(" Line ") + QString::number(line) + QStringLiteral(" Column ") +
           QString::number(column) + QLatin1Char('\n') + ClassName() + QLatin1Char(' ');
}

void TDBXMLCoreObject::Warning(const QString& message, qint64 line, qint64 column) {
    Protocol(plWarning, positionText(message, line, column) + FileName);
}

void TDBXMLCoreObject::Error(const QString& message, qint64 line, qint64 column) {
    errorText_ = positionText(message, line, column) + FileName;
    // hasError_ makes parseGuarded return false although the parse itself ran.
    hasError_ = true;
    Protocol(plError, errorText_);
}

// The parser's own words (English) follow the German line that names the file,
// or without one the record, and where reading stopped.
void TDBXMLCoreObject::FatalError(const QString& message, qint64 line, qint64 column) {
    errorText_ = positionText(message, line, column) + FileName;
    hasError_ = true;
    const QStringList place{FileName.isEmpty() ? ClassName() : FileName, QString::number(line),
                            QString::number(column)};
    const QString unreadable = FileName.isEmpty()
                                   ? Tr("Die Daten \"%s\" sind fehlerhaft (Zeile %s, Spalte %s).")
                                   : Tr("Die Datei \"%s\" ist fehlerhaft (Zeile %s, Spalte %s).");
    Protocol(plFatal, FormatText(unreadable, place) + QLatin1Char('\n') + errorText_);
}

void TDBXMLCoreObject::parseBytes(const std::function<qint64(char*, qint64)>& read) {
    ParserPtr parser = acquireParser();
    if (!parser) throw std::bad_alloc();
    XmlParseRun run{*this, parser.get()};
    run.configure();
    XML_Status status = XML_STATUS_OK;
    // Each pass reads up to 64 KiB straight into expat's buffer; a count of 0 or below (end or
    // read error) makes the final call with no bytes. A stop from a handler turns status into an
    // error and ends the loop.
    for (bool last = false; !last && status == XML_STATUS_OK;) {
        void* buffer = XML_GetBuffer(parser.get(), kReadChunk);
        if (!buffer) break;
        const qint64 count = read(static_cast<char*>(buffer), kReadChunk);
        last = count <= 0;
        status = XML_ParseBuffer(parser.get(), last ? 0 : static_cast<int>(count), last);
    }
    // Position and code are read before the parser is handed back, since the move empties parser;
    // expat counts columns from 0, hence the +1.
    const qint64 line = static_cast<qint64>(XML_GetCurrentLineNumber(parser.get()));
    const qint64 column = static_cast<qint64>(XML_GetCurrentColumnNumber(parser.get())) + 1;
    const XML_Error code = XML_GetErrorCode(parser.get());
    releaseParser(std::move(parser));
    // A handler exception outranks the depth stop, which outranks expat's own error.
    if (run.exception) std::rethrow_exception(run.exception);
    if (!run.stopMessage.isEmpty())
        FatalError(run.stopMessage, line, column);
    else if (status != XML_STATUS_OK || code != XML_ERROR_NONE)
        FatalError(QString::fromUtf8(XML_ErrorString(code)), line, column);
}

bool TDBXMLCoreObject::parseGuarded(const std::function<void()>& parse) {
    try {
        parse();
        // Error, or FatalError from parseBytes, during the parse makes the result false.
        return !hasError_;
    } catch (const EXMLCancelException&) {
        throw;
    } catch (const std::exception& exception) {
        QString text = Tr("XML-Analysefehler.") + QLatin1Char('\n') + ClassName();
        if (!FileName.isEmpty()) text += QLatin1Char('\n') + FileName;
        Protocol(plError, text, exception);
    } catch (...) {
        Protocol(plError, Tr("XML-Analysefehler.") + QLatin1Char('\n') + ClassName());
    }
    return false;
}

void TDBXMLCoreObject::LoadFromFile(const QString& fileName) {
    resetForLoad();
    if (!QFileInfo(fileName).isFile()) return;
    FileName = fileName;
    parseGuarded([&] {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            throw EStreamError(
                ("Cannot open file " + fileName + ": " + file.errorString()).toStdString());
        parseBytes([&](char* buffer, qint64 size) { return file.read(buffer, size); });
    });
    FileName.clear();
}

void TDBXMLCoreObject::SaveToFile(const QString& fileName) {
    BuildXML(true);
    const QString failure = SaveFileAtomically(fileName, outBuffer_);
    // SaveFileAtomically returns an empty text on success and the reason otherwise.
    if (!failure.isEmpty()) throw EWriteError(failure.toStdString());
}

void TDBXMLCoreObject::LoadFromStream(QIODevice* stream) {
    resetForLoad();
    if (!stream || stream->size() == 0) return;
    parseGuarded([&] {
        // Reads from the start whatever the stream's position; SourceStream and Counters are set
        // anew for each parse.
        stream->seek(0);
        SourceStream = stream;
        Counters = {};
        parseBytes([&](char* buffer, qint64 size) { return stream->read(buffer, size); });
    });
}

void TDBXMLCoreObject::SaveToStream(QIODevice* stream) {
    BuildXML(true);
    if (stream->write(outBuffer_) != outBuffer_.size())
        throw EWriteError(("Cannot write stream: " + stream->errorString()).toStdString());
}

bool TDBXMLCoreObject::LoadFromString(const QString& text) {
    resetForLoad();
    if (text.isEmpty()) return false;
    // The text is parsed from its UTF-16LE bytes, as a saved file would be.
    appendUtf16(text);
    return parseGuarded([&] {
        qint64 offset = 0;
        parseBytes([&](char* buffer, qint64 size) {
            // Hands out the next slice; at the end the count is 0, which makes the final parse
            // call.
            const qint64 count = std::min(size, outBuffer_.size() - offset);
            std::memcpy(buffer, outBuffer_.constData() + offset, count);
            offset += count;
            return count;
        });
    });
}

bool TDBXMLCoreObject::LoadFromStreamPart(QIODevice* stream, qint64 count) {
    resetForLoad();
    return parseGuarded([&] {
        // Thrown inside the guard, so a null stream is logged and gives false.
        if (!stream) throw EStreamError("No stream to read from");
        // Reads up to count bytes from the current position, without seeking; a negative count
        // reads nothing, and empty input fails as a document with no element.
        outBuffer_ = stream->read(std::max<qint64>(count, 0));
        qint64 offset = 0;
        parseBytes([&](char* buffer, qint64 size) {
            const qint64 part = std::min(size, outBuffer_.size() - offset);
            std::memcpy(buffer, outBuffer_.constData() + offset, part);
            offset += part;
            return part;
        });
    });
}

TDBXMLCoreWriter::TDBXMLCoreWriter(QIODevice* stream, bool ownsStream)
    : stream_(stream), ownsStream_(ownsStream) {}

TDBXMLCoreWriter::~TDBXMLCoreWriter() {
    if (ownsStream_) delete stream_;
}

std::unique_ptr<TDBXMLCoreWriter> TDBXMLCoreWriter::CreateForFile(const QString& fileName) {
    if (QFileInfo::exists(fileName) && !QFile::remove(fileName)) {
        // A file that cannot be removed gets owner write permission and one more try; a second
        // failure is logged and gives nullptr.
        QFile::setPermissions(fileName, QFile::permissions(fileName) | QFileDevice::WriteOwner);
        if (!QFile::remove(fileName)) {
            Protocol(plFatal, FormatText(Tr("Kann Datei \"%s\" nicht loeschen."), {fileName}));
            return nullptr;
        }
    }
    auto file = std::make_unique<QFile>(fileName);
    // NewOnly fails if a file of that name appeared again since the removal.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw EWriteError(
            ("Cannot create file " + fileName + ": " + file->errorString()).toStdString());
    // The writer takes the QFile before the head is written, so a failed write still leaves it
    // closed and deleted.
    auto writer = std::make_unique<TDBXMLCoreWriter>(file.release(), true);
    writer->writeUtf16(documentHead());
    return writer;
}

void TDBXMLCoreWriter::writeUtf16(QStringView text) {
    QByteArray bytes;
    appendUtf16Le(bytes, text);
    if (stream_->write(bytes) != bytes.size())
        throw EWriteError(("Cannot write: " + stream_->errorString()).toStdString());
}

void TDBXMLCoreWriter::WriteLine(QStringView text) {
    if (text.isEmpty()) return;
    writeUtf16(text);
    writeUtf16(lineEnd());
}

void TDBXMLCoreWriter::WriteLineFmt(const QString& format, const QStringList& args) {
    // Text and line end go out in one write.
    writeUtf16(FormatText(format, args) + lineEnd());
}

}  // namespace kwm
