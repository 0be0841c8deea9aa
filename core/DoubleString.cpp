/*
 * Keeps key/value text pairs in order. Out-of-range indexes never throw: insert appends, removeAt
 * does nothing, and move reports false.
 */
#include "core/DoubleString.h"

#include <algorithm>

namespace kwm {

void TDoubleStringList::add(const QString& key, const QString& value) {
    items_.push_back({key, value});
}

void TDoubleStringList::insert(int index, const TDoubleString& pair) {
    // For example, index -1 or any index beyond count() appends at the end.
    const int at = (index >= 0 && index <= count()) ? index : count();
    items_.insert(items_.begin() + at, pair);
}

void TDoubleStringList::removeAt(int index) {
    if (isIndex(index)) items_.erase(items_.begin() + index);
}

bool TDoubleStringList::move(int from, int to) {
    if (!isIndex(from) || !isIndex(to)) return false;
    // Rotating shifts the items in between by one place: moving 1 to 3 in [A,B,C,D] gives
    // [A,C,D,B].
    if (from < to)
        std::rotate(items_.begin() + from, items_.begin() + from + 1, items_.begin() + to + 1);
    else
        std::rotate(items_.begin() + to, items_.begin() + from, items_.begin() + from + 1);
    return true;
}

// Keys are compared exactly, with letter case, and the first match wins.
int TDoubleStringList::indexOfKey(const QString& key) const {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [&key](const TDoubleString& pair) { return pair.key == key; });
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

}  // namespace kwm
