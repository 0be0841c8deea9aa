#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace kwm {

// An owning list of records: freeing the list frees what it holds.
template <class T>
class TObjectList {
public:
    TObjectList() = default;
    TObjectList(TObjectList&&) noexcept = default;
    TObjectList& operator=(TObjectList&&) noexcept = default;
    // A copy holds copies of the items.
    TObjectList(const TObjectList& other) { copyItems(other); }
    TObjectList& operator=(const TObjectList& other) {
        if (this != &other) {
            items_.clear();
            copyItems(other);
        }
        return *this;
    }

    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    T& operator[](int index) { return *items_.at(index); }
    const T& operator[](int index) const { return *items_.at(index); }

    T& Add(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return *items_.back();
    }
    void Delete(int index) { items_.erase(items_.begin() + index); }
    // Hands the item at `index` to the caller and removes it from the list.
    std::unique_ptr<T> Extract(int index) {
        std::unique_ptr<T> item = std::move(items_.at(index));
        items_.erase(items_.begin() + index);
        return item;
    }
    void Clear() { items_.clear(); }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.cbegin(); }
    auto end() const { return items_.cend(); }

protected:
    // Orders the items by `less`, keeping the order of equal items; lists of
    // fewer than two items are left alone.
    template <class Less>
    void SortBy(Less less) {
        if (items_.size() < 2) return;
        std::stable_sort(
            items_.begin(), items_.end(),
            [&](const std::unique_ptr<T>& a, const std::unique_ptr<T>& b) { return less(*a, *b); });
    }

private:
    void copyItems(const TObjectList& other) {
        items_.reserve(other.items_.size());
        for (const auto& item : other.items_) items_.push_back(std::make_unique<T>(*item));
    }

    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace kwm
