#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <stdexcept>

namespace kwm {

// Errors of the stream classes and of file output.
class EStreamError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class EWriteError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

enum class TSeekOrigin { soBeginning = 0, soCurrent = 1, soEnd = 2 };

// A growable in-memory stream of UTF-16 text. Sizes and positions are in bytes;
// the size is always even. Growing reserves at least a quarter more, so long
// element texts are collected without repeated reallocation.
class TDBXMLWideStringStream {
public:
    explicit TDBXMLWideStringStream(std::int64_t initialCapacity = 0);
    explicit TDBXMLWideStringStream(const QString& text);

    std::int64_t Size() const { return size_; }
    std::int64_t Capacity() const { return capacity_; }
    std::int64_t Position() const { return position_; }
    const char* Memory() const { return memory_.get(); }

    // The contents as text of Size div 2 characters.
    QString DataString() const;
    // Appends the text's code units at the position (which must be even).
    void WriteWideString(QStringView text);

    std::int64_t Read(void* buffer, std::int64_t count);
    std::int64_t Write(const void* buffer, std::int64_t count);
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin);
    void SetSize(std::int64_t newSize);
    void SetCapacity(std::int64_t newCapacity);

private:
    void reallocate();

    std::unique_ptr<char[]> memory_;
    std::int64_t allocated_ = 0;
    std::int64_t size_ = 0;
    std::int64_t capacity_ = 0;
    std::int64_t position_ = 0;
};

}  // namespace kwm
