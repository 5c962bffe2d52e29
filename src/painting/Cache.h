#pragma once
// A small least-recently-used cache with a count limit and a cost limit,
// for the painters' bounded image caches. Main thread only.
#include <cstddef>
#include <list>
#include <map>
#include <optional>
#include <utility>

namespace pq {

template <typename Key, typename Value>
class Cache {
public:
    Cache(size_t maxCount, size_t maxCost) : maxCount_(maxCount), maxCost_(maxCost) {}

    // The cached value, marked as just used; none when absent.
    const Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
    }

    void insert(const Key& key, Value value, size_t cost) {
        remove(key);
        order_.push_front(Entry{key, std::move(value), cost});
        index_[key] = order_.begin();
        cost_ += cost;
        while (!order_.empty() && (order_.size() > maxCount_ || cost_ > maxCost_)) evict();
    }

    void remove(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        cost_ -= it->second->cost;
        order_.erase(it->second);
        index_.erase(it);
    }

    void clear() {
        order_.clear();
        index_.clear();
        cost_ = 0;
    }

    size_t size() const { return order_.size(); }
    size_t cost() const { return cost_; }

private:
    struct Entry {
        Key key;
        Value value;
        size_t cost;
    };

    void evict() {
        const Entry& last = order_.back();
        cost_ -= last.cost;
        index_.erase(last.key);
        order_.pop_back();
    }

    size_t maxCount_, maxCost_, cost_ = 0;
    std::list<Entry> order_;
    std::map<Key, typename std::list<Entry>::iterator> index_;
};

}  // namespace pq
