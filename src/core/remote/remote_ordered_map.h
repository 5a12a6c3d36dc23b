#pragma once

#include <QHash>
#include <QList>

#include <utility>

namespace tolvaren {

// A map that keeps its keys in first-insertion order. Assigning to a present
// key replaces the value in place; lookups go through a hash index, so
// building a map of n entries costs O(n).
template <typename Key, typename Value>
class RemoteOrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    void insertOrAssign(const Key& key, Value value) {
        const auto found = index_.constFind(key);
        if (found != index_.constEnd()) {
            entries_[*found].second = std::move(value);
            return;
        }
        index_.insert(key, entries_.size());
        entries_.append(Entry(key, std::move(value)));
    }

    const Value* find(const Key& key) const {
        const auto found = index_.constFind(key);
        return found == index_.constEnd() ? nullptr : &entries_[*found].second;
    }

    const QList<Entry>& entries() const { return entries_; }
    qsizetype size() const { return entries_.size(); }
    bool isEmpty() const { return entries_.isEmpty(); }
    auto begin() const { return entries_.cbegin(); }
    auto end() const { return entries_.cend(); }

    friend bool operator==(const RemoteOrderedMap& a, const RemoteOrderedMap& b) {
        return a.entries_ == b.entries_;
    }

private:
    QList<Entry> entries_;
    QHash<Key, qsizetype> index_;
};

}  // namespace tolvaren
