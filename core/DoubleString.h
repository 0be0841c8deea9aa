#pragma once

#include <QString>

#include <vector>

namespace kwm {

// A pair of texts: a key (an address or invoice number) and its value (a display
// text or the other invoice's supplier number).
struct TDoubleString {
    QString key;
    QString value;

    bool operator==(const TDoubleString&) const = default;
};

// An owning list of pairs in their order. Keys are compared exactly; the list
// does not prevent two pairs with the same key.
class TDoubleStringList {
public:
    using const_iterator = std::vector<TDoubleString>::const_iterator;

    int count() const { return static_cast<int>(items_.size()); }
    bool isEmpty() const { return items_.empty(); }
    const TDoubleString& at(int index) const { return items_.at(static_cast<std::size_t>(index)); }
    TDoubleString& operator[](int index) { return items_.at(static_cast<std::size_t>(index)); }
    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }

    void add(const QString& key, const QString& value);
    // Inserts before `index`; an index outside 0..count() appends.
    void insert(int index, const TDoubleString& pair);
    // Out-of-range indexes are ignored.
    void removeAt(int index);
    // Moves the pair at `from` to position `to`; false when either is out of range.
    bool move(int from, int to);
    void clear() { items_.clear(); }

    // The index of the first pair with `key`, -1 when there is none.
    int indexOfKey(const QString& key) const;
    bool containsKey(const QString& key) const { return indexOfKey(key) >= 0; }

    bool operator==(const TDoubleStringList&) const = default;

private:
    bool isIndex(int index) const { return index >= 0 && index < count(); }

    std::vector<TDoubleString> items_;
};

}  // namespace kwm
