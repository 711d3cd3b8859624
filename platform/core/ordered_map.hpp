/*
 * Keeps the pairs in a linked list that fixes their order, and a hash index from each key to its
 * list node. Lookups go through the index and iteration walks the list. Every change must update
 * both, so that each list element has exactly one index entry pointing to it. Insertion funnels
 * through try_emplace, which undoes the list half if the index half fails.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace platform {

// A map that iterates in insertion order, for the places where a dictionary is walked in file or
// insertion order. Lookup is a hash lookup; erasing keeps the order of the rest; a key
// erased and inserted again goes to the end; assigning to a present key keeps its place.
// References and iterators stay valid until their own element is erased (node-based).
template <typename K, typename V, typename Hash = std::hash<K>,
          typename KeyEqual = std::equal_to<K>>
class OrderedMap {
  using List = std::list<std::pair<const K, V>>;

 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<const K, V>;
  using size_type = std::size_t;
  using iterator = typename List::iterator;
  using const_iterator = typename List::const_iterator;

  OrderedMap() = default;
  // When a key is repeated, the first pair wins: {{1, a}, {1, b}} keeps a.
  OrderedMap(std::initializer_list<value_type> items) {
    for (const auto& item : items) insert(item);
  }
  // The pairs are inserted afresh because a copied index would still point into the other map's
  // list.
  OrderedMap(const OrderedMap& other) : OrderedMap() {
    for (const auto& item : other) insert(item);
  }
  // Moving a list hands over its nodes, so the iterators stored in the index stay valid.
  OrderedMap(OrderedMap&&) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) {
      // The copy is completed before anything here changes, so an exception while copying leaves
      // this map as it was.
      OrderedMap copy(other);
      swap(copy);
    }
    return *this;
  }
  OrderedMap& operator=(OrderedMap&&) noexcept = default;

  iterator begin() noexcept { return items_.begin(); }
  iterator end() noexcept { return items_.end(); }
  const_iterator begin() const noexcept { return items_.begin(); }
  const_iterator end() const noexcept { return items_.end(); }
  const_iterator cbegin() const noexcept { return items_.cbegin(); }
  const_iterator cend() const noexcept { return items_.cend(); }

  size_type size() const noexcept { return items_.size(); }
  bool empty() const noexcept { return items_.empty(); }

  void clear() noexcept {
    index_.clear();
    items_.clear();
  }

  iterator find(const K& key) {
    auto it = index_.find(key);
    // The index's end has to be translated into the list's end, which is what callers compare
    // with.
    return it == index_.end() ? items_.end() : it->second;
  }
  const_iterator find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? items_.cend() : const_iterator(it->second);
  }
  bool contains(const K& key) const { return index_.contains(key); }
  size_type count(const K& key) const { return index_.count(key); }

  V& at(const K& key) { return const_cast<V&>(std::as_const(*this).at(key)); }
  const V& at(const K& key) const {
    auto it = index_.find(key);
    if (it == index_.end()) throw std::out_of_range("OrderedMap::at: key not present");
    return it->second->second;
  }

  // A missing key is added with a value-initialised V, such as 0 for an int, so reading through
  // this operator can grow the map.
  V& operator[](const K& key) { return try_emplace(key).first->second; }

  template <typename... Args>
  std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
    // For a present key the arguments are left untouched, so a value passed as an rvalue has not
    // been moved from.
    if (auto it = index_.find(key); it != index_.end()) return {it->second, false};
    // The element goes into the list first because the index needs its iterator. Building it
    // piecewise constructs V in place, so V need not be movable.
    items_.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                        std::forward_as_tuple(std::forward<Args>(args)...));
    auto last = std::prev(items_.end());
    try {
      index_.emplace(key, last);
    } catch (...) {
      // Removing the new element keeps the two containers in step when the index cannot grow.
      items_.pop_back();
      throw;
    }
    return {last, true};
  }

  template <typename M>
  std::pair<iterator, bool> insert_or_assign(const K& key, M&& value) {
    // The value is forwarded on one path only, either assigned here or handed to try_emplace.
    if (auto it = index_.find(key); it != index_.end()) {
      it->second->second = std::forward<M>(value);
      return {it->second, false};
    }
    return try_emplace(key, std::forward<M>(value));
  }

  std::pair<iterator, bool> insert(const value_type& item) {
    return try_emplace(item.first, item.second);
  }

  iterator erase(const_iterator pos) {
    // The index entry goes first, since the key is read from the node that the next line frees.
    // The position must not be end().
    index_.erase(pos->first);
    return items_.erase(pos);
  }
  size_type erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return 0;
    // From here on `key` is not read again, so it may refer to the key inside the element being
    // erased.
    items_.erase(it->second);
    index_.erase(it);
    return 1;
  }

  void swap(OrderedMap& other) noexcept {
    // List iterators follow their elements through a swap, so exchanging both members keeps each
    // index matched to its list.
    items_.swap(other.items_);
    index_.swap(other.index_);
  }

  // Equal when both hold the same pairs in the same order.
  friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.items_ == b.items_; }

 private:
  List items_;
  // Holds its own copy of each key, so K must be copyable.
  std::unordered_map<K, iterator, Hash, KeyEqual> index_;
};

}  // namespace platform
