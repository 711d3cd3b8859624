/*
 * Stores rows in raw memory chunks and constructs and destroys them by hand. Row i lives in chunk
 * i / kChunkRows at place i % kChunkRows. Chunks fill in order and size_ counts the live rows, so
 * the rows below size_ are constructed and the memory after them is not. Growing adds a chunk and
 * may move the chunk pointers, but not the rows.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace tables {

// The rows of a table in fixed-size chunks: a row keeps its address while rows are added (records
// feed sub-tables held inside them), positions are indexed directly, and there is one allocation
// per chunk rather than per row.
template <typename T>
class RowStorage {
  static constexpr std::size_t kChunkBytes = 16 * 1024;
  // The largest power of two whose rows fit in kChunkBytes, and at least 1. Rows of 40 bytes give
  // 256, as 512 would need 20480 bytes; a row of 10000 bytes gets a chunk to itself.
  static constexpr std::size_t kChunkRows = [] {
    std::size_t rows = 1;
    while (rows * 2 * sizeof(T) <= kChunkBytes) rows *= 2;
    return rows;
  }();
  struct Chunk {
    alignas(T) std::byte bytes[kChunkRows * sizeof(T)];
    T* At(std::size_t i) { return std::launder(reinterpret_cast<T*>(bytes) + i); }
  };

 public:
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    const_iterator() = default;
    reference operator*() const { return (*rows_)[index_]; }
    pointer operator->() const { return &(*rows_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    // Compares positions only, so both iterators must come from the same storage.
    friend bool operator==(const const_iterator& a, const const_iterator& b) {
      return a.index_ == b.index_;
    }

   private:
    friend class RowStorage;
    const_iterator(const RowStorage* rows, std::size_t index) : rows_(rows), index_(index) {}
    const RowStorage* rows_ = nullptr;
    std::size_t index_ = 0;
  };

  RowStorage() = default;
  RowStorage(const RowStorage& other) {
    for (const T& row : other) emplace_back(row);
  }
  // The source's count must become 0 along with its chunks, or its destructor would try to destroy
  // rows it no longer has.
  RowStorage(RowStorage&& other) noexcept
      : chunks_(std::move(other.chunks_)), size_(std::exchange(other.size_, 0)) {}
  // The by-value parameter is already a copy or a moved object, and it destroys the old rows when
  // it goes out of scope.
  RowStorage& operator=(RowStorage other) noexcept {
    std::swap(chunks_, other.chunks_);
    std::swap(size_, other.size_);
    return *this;
  }
  ~RowStorage() { clear(); }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](std::size_t i) { return *chunks_[i / kChunkRows]->At(i % kChunkRows); }
  const T& operator[](std::size_t i) const { return *chunks_[i / kChunkRows]->At(i % kChunkRows); }
  T& back() { return (*this)[size_ - 1]; }

  // Makes room for chunk pointers only, rounded up; with 256 rows per chunk, 257 rows need 2. The
  // chunks themselves are still allocated as rows arrive.
  void reserve(std::size_t rows) { chunks_.reserve((rows + kChunkRows - 1) / kChunkRows); }

  template <typename... Args>
  T& emplace_back(Args&&... args) {
    // A plain `new Chunk` leaves the bytes uninitialised, where std::make_unique would zero them
    // first.
    if (size_ == chunks_.size() * kChunkRows) chunks_.push_back(std::unique_ptr<Chunk>(new Chunk));
    T* row =
        new (chunks_[size_ / kChunkRows]->At(size_ % kChunkRows)) T(std::forward<Args>(args)...);
    // Counted only after construction, so a constructor that throws adds no row.
    ++size_;
    return *row;
  }

  // Needs at least one row. The chunk stays allocated, and the next emplace_back reuses the place.
  void pop_back() {
    --size_;
    chunks_[size_ / kChunkRows]->At(size_ % kChunkRows)->~T();
  }

  // Rows are destroyed last to first before the chunks go, because a Chunk holds bytes and would
  // not run their destructors.
  void clear() {
    while (size_ > 0) pop_back();
    chunks_.clear();
  }

  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size_}; }

 private:
  std::vector<std::unique_ptr<Chunk>> chunks_;
  std::size_t size_ = 0;
};

}  // namespace tables
