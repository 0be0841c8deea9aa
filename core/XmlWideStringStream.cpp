/*
 * Keeps UTF-16 text in a byte block that is allocated lazily and grows on demand. Write places
 * bytes at the position and extends the size when needed. Read and Seek move the position only
 * within [0, size]. SetSize and SetCapacity keep the size even and no larger than the capacity,
 * and keep the position at or below the size.
 */
#include "core/XmlWideStringStream.h"

#include <algorithm>
#include <cstring>

namespace kwm {

TDBXMLWideStringStream::TDBXMLWideStringStream(std::int64_t initialCapacity) {
    SetCapacity(initialCapacity);
}

TDBXMLWideStringStream::TDBXMLWideStringStream(const QString& text) {
    WriteWideString(text);
    // Rewinds after filling, so a reader of a stream built from text starts at its first byte.
    position_ = 0;
}

QString TDBXMLWideStringStream::DataString() const {
    if (size_ == 0) return {};
    return QString(reinterpret_cast<const QChar*>(memory_.get()), size_ / 2);
}

void TDBXMLWideStringStream::WriteWideString(QStringView text) {
    // At an odd position every code unit would straddle two characters, so the write is refused.
    if (position_ % 2 != 0) throw EWriteError("Cannot Write WideString to odd byte position");
    Write(text.utf16(), text.size() * 2);
}

std::int64_t TDBXMLWideStringStream::Read(void* buffer, std::int64_t count) {
    const std::int64_t available = std::clamp<std::int64_t>(size_ - position_, 0, count);
    if (available > 0) std::memcpy(buffer, memory_.get() + position_, available);
    position_ += available;
    return available;
}

std::int64_t TDBXMLWideStringStream::Write(const void* buffer, std::int64_t count) {
    if (count <= 0) return 0;
    const std::int64_t end = position_ + count;
    // The size is rounded up to even: writing 3 bytes at position 0 makes the size 4, and SetSize
    // zero-fills the fourth byte.
    if (end > size_) SetSize(end + end % 2);
    std::memcpy(memory_.get() + position_, buffer, count);
    position_ = end;
    return count;
}

std::int64_t TDBXMLWideStringStream::Seek(std::int64_t offset, TSeekOrigin origin) {
    std::int64_t target = offset;
    if (origin == TSeekOrigin::soCurrent) target = position_ + offset;
    // For soEnd the offset counts back from the end: Seek(4, soEnd) on a 10-byte stream lands at
    // 6. Any target outside the contents is clamped.
    if (origin == TSeekOrigin::soEnd) target = size_ - offset;
    position_ = std::clamp<std::int64_t>(target, 0, size_);
    return position_;
}

void TDBXMLWideStringStream::SetSize(std::int64_t newSize) {
    if (newSize < 0) throw EStreamError("Negative stream size invalid");
    if (newSize % 2 != 0) throw EStreamError("Odd size not valid for WideString");
    if (newSize > capacity_)
        SetCapacity(((newSize + std::max<std::int64_t>(newSize / 4, 8)) / 4) * 4);
    if (newSize > 0 && (!memory_ || allocated_ < capacity_)) reallocate();
    // Newly exposed bytes are zeroed, so growing after a shrink never brings back old contents.
    if (newSize > size_) std::memset(memory_.get() + size_, 0, newSize - size_);
    size_ = newSize;
    // Shrinking pulls the position back to the new end.
    position_ = std::min(position_, size_);
}

void TDBXMLWideStringStream::SetCapacity(std::int64_t newCapacity) {
    if (newCapacity < size_) throw EStreamError("Capacity cannot be less than size");
    if (newCapacity == capacity_) return;
    capacity_ = newCapacity;
    // Without a block only the number is stored; the first SetSize that needs room allocates it.
    if (memory_) reallocate();
}

// The block is allocated on first use: records keep an empty buffer each, and a
// list of thousands of records must not hold thousands of unused blocks.
void TDBXMLWideStringStream::reallocate() {
    std::unique_ptr<char[]> memory(new char[static_cast<std::size_t>(capacity_)]);
    if (size_ > 0) std::memcpy(memory.get(), memory_.get(), size_);
    memory_ = std::move(memory);
    allocated_ = capacity_;
}

}  // namespace kwm
