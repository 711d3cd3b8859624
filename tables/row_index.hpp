#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace tables {

// An open-addressing hash index from keys to row positions. The keys themselves stay in the
// rows: `keyAt(position)` gives the key of a position. Allocates only when it grows. At most two
// thirds of the slots are used: probes stay short, and a large table's index stays small enough
// for its pages to be found quickly.
template <typename TKey, typename Hash = std::hash<TKey>>
class RowIndex {
 public:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);

  template <typename KeyAt>
  std::size_t Find(const TKey& key, const KeyAt& keyAt) const {
    if (slots_.empty()) return npos;
    const std::uint32_t hash = Mix(key);
    for (std::size_t i = Home(hash);; i = (i + 1) & Mask()) {
      const Slot& slot = slots_[i];
      if (slot.position == kEmpty) return npos;
      if (slot.hash == hash && keyAt(slot.position) == key) {
        return slot.position;
      }
    }
  }

  // Indexes `position` under its key; false, with nothing changed, when the key is present.
  template <typename KeyAt>
  bool Insert(std::size_t position, const KeyAt& keyAt) {
    return Insert(position, keyAt, Hash{}(keyAt(position)));
  }
  // The same for a key whose hash (by Hash) is known.
  template <typename KeyAt>
  bool Insert(std::size_t position, const KeyAt& keyAt, std::size_t keyHash) {
    if ((size_ + 1) * 3 > slots_.size() * 2) Grow(std::max<std::size_t>(16, slots_.size() * 2));
    const TKey& key = keyAt(position);
    const std::uint32_t hash = Mix(keyHash);
    std::size_t i = Home(hash);
    for (; slots_[i].position != kEmpty; i = (i + 1) & Mask()) {
      if (slots_[i].hash == hash && keyAt(slots_[i].position) == key) return false;
    }
    slots_[i] = {static_cast<std::uint32_t>(position), hash};
    ++size_;
    return true;
  }

  // Makes room for `keys` keys in all, so that inserting them does not grow the index.
  void Reserve(std::size_t keys) {
    std::size_t slots = 16;
    while (slots * 2 < keys * 3) slots *= 2;
    if (slots > slots_.size()) Grow(slots);
  }

  // Starts loading the home slot of a key whose hash (by Hash) is `hash`, ahead of its Insert.
  void Prefetch(std::size_t hash) const {
    if (!slots_.empty()) __builtin_prefetch(&slots_[Home(Mix(hash))]);
  }

  void Clear() {
    slots_.clear();
    size_ = 0;
    bits_ = 0;
  }

 private:
  static constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
  struct Slot {
    std::uint32_t position = kEmpty;
    std::uint32_t hash = 0;
  };

  // The high half of a Fibonacci hash: it also picks the home slot, so growing needs no rehash.
  static std::uint32_t Mix(std::size_t hash) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >>
                                      32);
  }
  static std::uint32_t Mix(const TKey& key) { return Mix(Hash{}(key)); }
  std::size_t Home(std::uint32_t hash) const { return hash >> (32 - bits_); }
  std::size_t Mask() const { return slots_.size() - 1; }

  void Grow(std::size_t slots) {
    std::vector<Slot> old(slots);
    old.swap(slots_);
    bits_ = 0;
    while ((std::size_t{1} << bits_) < slots_.size()) ++bits_;
    for (const Slot& slot : old) {
      if (slot.position == kEmpty) continue;
      std::size_t i = Home(slot.hash);
      while (slots_[i].position != kEmpty) i = (i + 1) & Mask();
      slots_[i] = slot;
    }
  }

  std::vector<Slot> slots_;
  std::size_t size_ = 0;
  unsigned bits_ = 0;
};

}  // namespace tables
