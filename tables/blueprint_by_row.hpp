#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "tables/blueprint_collection.hpp"
#include "tables/blueprint_record_reader.hpp"
#include "tables/converters/type_converter_exception.hpp"
#include "tables/csv_helper.hpp"
#include "tables/key_text.hpp"
#include "tables/row_index.hpp"
#include "tables/row_storage.hpp"
#include "tables/type_descriptor.hpp"

namespace tables {

// A table of records keyed by the value of their key column, in the order of their starting
// rows. Used as a record member it is a sub-table, fed the rows of its record. TOwner is the
// concrete table class deriving from it (its CsvHeaderKey counts); void for this class itself.
// Records keep their place once added, so references to them stay valid.
template <typename TKey, typename TRecord, typename TOwner = void>
class BlueprintByRow : public IBlueprintCollection {
  using Owner = std::conditional_t<std::is_void_v<TOwner>, BlueprintByRow, TOwner>;
  using Entries = RowStorage<std::pair<TKey, TRecord>>;

 public:
  using key_type = TKey;
  using mapped_type = TRecord;
  using value_type = std::pair<TKey, TRecord>;
  using const_iterator = typename Entries::const_iterator;

  BlueprintByRow()
      : blueprintRecordReader(platform::QualifiedTypeName<Owner>(), HeaderKeyOf<Owner>()) {}

  // Adds the record of the current row, if the row starts one. A key that is already present
  // throws, and the table keeps the first record of that key.
  void Add(const CsvReader& inputCsv) override {
    bool made = false;
    std::string_view keyText;
    std::size_t keyTextHash = 0;
    try {
      const TRecord* record = blueprintRecordReader.GetRecord(inputCsv, [&]() -> TRecord& {
        made = true;
        if constexpr (std::is_same_v<TKey, std::string>) {
          // Text keys usually convert as written: their index slot can load while the record
          // is filled, and the key need not be hashed again.
          keyText = blueprintRecordReader.KeyText(inputCsv);
          keyTextHash = std::hash<std::string_view>{}(keyText);
          index_.Prefetch(keyTextHash);
        }
        return entries_.emplace_back().second;
      });
      if (record == nullptr) return;
      TKey& key = entries_.back().first;
      ReadKey(inputCsv, *record, key);
      bool inserted = false;
      if constexpr (std::is_same_v<TKey, std::string>) {
        inserted = key == keyText ? index_.Insert(entries_.size() - 1, KeyAt(), keyTextHash)
                                  : index_.Insert(entries_.size() - 1, KeyAt());
      } else {
        inserted = index_.Insert(entries_.size() - 1, KeyAt());
      }
      if (!inserted) {
        throw std::invalid_argument(
            fmt::format("An item with the same key has already been added. Key: {}", KeyText(key)));
      }
    } catch (...) {
      if (made) {
        entries_.pop_back();
        blueprintRecordReader.ForgetLatestRecord();
      }
      throw;
    }
  }

  // Makes room for `rows` records in all, ahead of adding them.
  void Reserve(std::size_t rows) {
    entries_.reserve(rows);
    index_.Reserve(rows);
  }

  // Removes every record.
  virtual void CleanUp() {
    blueprintRecordReader.ForgetLatestRecord();
    index_.Clear();
    entries_.clear();
  }

  std::size_t Count() const { return entries_.size(); }
  bool ContainsKey(const TKey& key) const { return Find(key) != nullptr; }
  // The record of `key`, or null.
  const TRecord* TryGetValue(const TKey& key) const { return Find(key); }
  // The record of `key`; throws std::out_of_range when there is none.
  const TRecord& operator[](const TKey& key) const {
    if (const TRecord* record = Find(key)) return *record;
    throw std::out_of_range(
        fmt::format("The given key '{}' was not present in the dictionary.", KeyText(key)));
  }
  // The pair added `index`-th (from 0); throws std::out_of_range past the end.
  const value_type& ElementAt(std::size_t index) const {
    if (index >= entries_.size()) {
      throw std::out_of_range(
          "Index was out of range. Must be non-negative and less than the size of the "
          "collection. (Parameter 'index')");
    }
    return entries_[index];
  }

  // Pairs, keys and values in the order their rows were added.
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  auto Keys() const { return entries_ | std::views::keys; }
  auto Values() const { return entries_ | std::views::values; }

 protected:
  BlueprintRecordReader<TRecord> blueprintRecordReader;

 private:
  auto KeyAt() const {
    return [this](std::size_t position) -> const TKey& { return entries_[position].first; };
  }

  const TRecord* Find(const TKey& key) const {
    const std::size_t position = index_.Find(key, KeyAt());
    return position == RowIndex<TKey>::npos ? nullptr : &entries_[position].second;
  }

  // The key cell, converted as CsvHelper::GetField<TKey> does.
  void ReadKey(const CsvReader& csv, const TRecord& record, TKey& key) {
    if (keyBoundTo_ != csv.Id()) {
      keyConverter_ = &CsvHelper::TypeConverterCache().GetConverter(TypeOf<TKey>());
      keyBoundTo_ = csv.Id();
    }
    // A reference type has no "none" failure, so the member's value is exactly the key's.
    if (!TypeOf<TKey>().IsValueType()) {
      if (const TKey* same =
              blueprintRecordReader.template KeyMemberValue<TKey>(record, *keyConverter_)) {
        key = *same;
        return;
      }
    }
    const std::string_view text = csv.GetField(blueprintRecordReader.KeyIndex(csv));
    if (!keyConverter_->ConvertFromString(text, TypeOf<TKey>(), &key)) {
      if (TypeOf<TKey>().IsValueType()) {
        throw TypeConverterException::CannotConvert(text, TypeOf<TKey>());
      }
      key = TKey{};
    }
  }

  Entries entries_;
  RowIndex<TKey> index_;
  std::uint64_t keyBoundTo_ = 0;
  const ITypeConverter* keyConverter_ = nullptr;
};

}  // namespace tables
