#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

#include "core/XmlWideStringStream.h"

class QIODevice;

namespace kwm {

// Raised by a record's handler to abandon a load; the loaders pass it on.
class EXMLCancelException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The attributes of one opening tag, looked up by qualified name.
class TXMLAttributes {
public:
    explicit TXMLAttributes(const char* const* namesAndValues);
    int Count() const { return count_; }
    // Index of the attribute with this qualified name, -1 when absent.
    int IndexOf(const char* qualifiedName) const;
    QString QualifiedName(int index) const;
    // The (unescaped) value; empty for an index out of range.
    QString Value(int index) const;

private:
    const char* const* pairs_;
    int count_ = 0;
};

// Base of every persistent record. A record writes itself as a line-oriented
// UTF-16LE document (byte-order mark, declaration, CR LF line ends) through the
// write operations, and reads such a document back through the SAX callbacks
// StartElement, Characters and EndElement, which the expat parser drives.
// Every load starts from the cleared record; parse errors are collected in
// HasError/ErrorText and reported through the protocol, never thrown.
class TDBXMLCoreObject {
public:
    TDBXMLCoreObject();
    virtual ~TDBXMLCoreObject();
    TDBXMLCoreObject(const TDBXMLCoreObject&) = delete;
    TDBXMLCoreObject& operator=(const TDBXMLCoreObject&) = delete;

    virtual void StartElement(const QString& name, const TXMLAttributes& attributes) = 0;
    virtual void Characters(QStringView text) = 0;
    virtual void EndElement(const QString& name) = 0;
    virtual void Clear() = 0;
    virtual void WriteXML(bool full) = 0;

    // A missing file leaves the record cleared and reports nothing.
    virtual void LoadFromFile(const QString& fileName);
    // Writes the full form as a whole or, keeping the old file, not at all; a
    // failure is thrown as EWriteError with the German text naming the file.
    virtual void SaveToFile(const QString& fileName);
    virtual void LoadFromStream(QIODevice* stream);
    virtual void SaveToStream(QIODevice* stream);
    // True when the text was parsed without an error; false for an empty text.
    bool LoadFromString(const QString& text);
    // Parses `count` bytes from the stream's current position.
    bool LoadFromStreamPart(QIODevice* stream, qint64 count);

    void BuildXML(bool full);
    // The built document as text; its first character is U+FEFF.
    QString GetXML(bool full);

    bool HasError() const { return hasError_; }
    const QString& ErrorText() const { return errorText_; }
    const QByteArray& OutBuffer() const { return outBuffer_; }
    // The record's class name as error texts show it.
    virtual QString ClassName() const;

    // Deeper element nesting than this stops the parse with an error.
    static constexpr int MaxElementDepth = 256;

protected:
    // An empty text writes nothing, not even the line break.
    void WriteLine(QStringView text);
    // Always writes at least the line break.
    void WriteLineFmt(const QString& format, const QStringList& args);
    void Write(QStringView text);
    void WriteFmt(const QString& format, const QStringList& args);

    // Parser diagnostics with their position; the base records and reports them.
    virtual void Warning(const QString& message, qint64 line, qint64 column);
    virtual void Error(const QString& message, qint64 line, qint64 column);
    virtual void FatalError(const QString& message, qint64 line, qint64 column);

    QIODevice* SourceStream = nullptr;
    std::array<int, 3> Counters{};  // reset by LoadFromStream, free for records
    QString CurrentElement;
    TDBXMLWideStringStream ValueBuffer{10000};
    QString FileName;

private:
    void resetForLoad();
    bool parseGuarded(const std::function<void()>& parse);
    void parseBytes(const std::function<qint64(char*, qint64)>& read);
    QString positionText(const QString& message, qint64 line, qint64 column) const;
    void appendUtf16(QStringView text);

    QByteArray outBuffer_;
    QString errorText_;
    bool hasError_ = false;
};

// Streams a document straight into a file, for large outputs.
class TDBXMLCoreWriter {
public:
    TDBXMLCoreWriter(QIODevice* stream, bool ownsStream);
    ~TDBXMLCoreWriter();
    TDBXMLCoreWriter(const TDBXMLCoreWriter&) = delete;
    TDBXMLCoreWriter& operator=(const TDBXMLCoreWriter&) = delete;

    // Replaces the file and writes the byte-order mark and the declaration line;
    // nothing (after a fatal protocol entry) when an existing file cannot be deleted.
    static std::unique_ptr<TDBXMLCoreWriter> CreateForFile(const QString& fileName);

    void WriteLine(QStringView text);
    void WriteLineFmt(const QString& format, const QStringList& args);

    bool OwnsStream() const { return ownsStream_; }
    QIODevice* Stream() const { return stream_; }

private:
    void writeUtf16(QStringView text);

    QIODevice* stream_;
    bool ownsStream_;
};

}  // namespace kwm
