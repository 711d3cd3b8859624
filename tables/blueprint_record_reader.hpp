#pragma once

#include <fmt/format.h>

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/reflect.hpp"
#include "tables/blueprint_collection.hpp"
#include "tables/csv_exception.hpp"
#include "tables/csv_helper.hpp"
#include "tables/csv_reader.hpp"
#include "tables/custom_type_converter.hpp"
#include "tables/field_dont_exist_in_blueprint.hpp"
#include "tables/member_info.hpp"
#include "tables/nested.hpp"

namespace tables {

// A member of this type is a sub-table: a table of its own, fed the rows of its record.
template <typename T>
concept IsBlueprintCollection =
    std::derived_from<T, IBlueprintCollection> && std::default_initializable<T>;

// A member of this type is a nested record, read from the same row.
template <typename T>
inline constexpr bool IsBlueprintNested = false;
template <typename T>
inline constexpr bool IsBlueprintNested<Nested<T>> = true;

// The key column a class names with `static constexpr std::string_view CsvHeaderKey = "...";`,
// or the empty text.
template <typename T>
constexpr std::string_view HeaderKeyOf() {
  if constexpr (requires { T::CsvHeaderKey; }) {
    return T::CsvHeaderKey;
  } else {
    return {};
  }
}

namespace detail {

enum class MemberKind { Plain, SubTable, Nested };

template <typename T>
using FieldList = std::remove_cvref_t<decltype(platform::kFields<T>)>;
template <typename T, std::size_t I>
using FieldType = typename std::tuple_element_t<I, FieldList<T>>::MemberType;

template <typename T, std::size_t I>
constexpr MemberKind KindOfField() {
  if constexpr (IsBlueprintCollection<FieldType<T, I>>) {
    return MemberKind::SubTable;
  } else if constexpr (IsBlueprintNested<FieldType<T, I>>) {
    return MemberKind::Nested;
  } else {
    return MemberKind::Plain;
  }
}

template <typename T, std::size_t... I>
constexpr std::array<MemberKind, sizeof...(I)> KindsOf(std::index_sequence<I...>) {
  return {KindOfField<T, I>()...};
}
template <typename T>
inline constexpr auto kMemberKinds =
    KindsOf<T>(std::make_index_sequence<platform::FieldCount<T>()>());

template <typename T>
constexpr std::size_t CountPlainMembers() {
  std::size_t count = 0;
  for (MemberKind kind : kMemberKinds<T>) count += kind == MemberKind::Plain;
  return count;
}

template <typename T>
constexpr auto PlainMembersOf() {
  std::array<MemberInfo, CountPlainMembers<T>()> plain{};
  std::size_t next = 0;
  for (std::size_t i = 0; i < kMembers<T>.size(); ++i) {
    if (kMemberKinds<T>[i] == MemberKind::Plain) plain[next++] = kMembers<T>[i];
  }
  return plain;
}
template <typename T>
inline constexpr auto kPlainMembers = PlainMembersOf<T>();

// Calls visit(index constant) for each field of T of the given kind, in list order.
template <MemberKind Kind, typename T, typename Visit, std::size_t... I>
void ForEachFieldOfKind(Visit&& visit, std::index_sequence<I...>) {
  (
      [&] {
        if constexpr (kMemberKinds<T>[I] == Kind) visit(std::integral_constant<std::size_t, I>());
      }(),
      ...);
}
template <MemberKind Kind, typename T, typename Visit>
void ForEachFieldOfKind(Visit&& visit) {
  ForEachFieldOfKind<Kind, T>(visit, std::make_index_sequence<platform::FieldCount<T>()>());
}

template <typename T>
constexpr std::span<const MemberInfo> PlainMemberSpan() {
  if constexpr (platform::Reflected<T>) {
    return kPlainMembers<T>;
  } else {
    return {};
  }
}

template <typename T>
concept HasCustomTypeConverter = requires {
  typename T::CustomTypeConverter;
};

struct NoCustomTypeConverter {};
template <typename T>
struct CustomTypeConverterOf {
  using type = NoCustomTypeConverter;
};
template <HasCustomTypeConverter T>
struct CustomTypeConverterOf<T> {
  using type = typename T::CustomTypeConverter;
  static_assert(std::derived_from<type, ICustomTypeConverter<T>>,
                "CustomTypeConverter must derive from ICustomTypeConverter<record>");
};

}  // namespace detail

// Turns rows into records of TRecord for one table (or sub-table, or nested member) instance.
// The key column is the record class's CsvHeaderKey, else the owner's, else the first plain
// member. A row with an empty key cell continues the record above: it only feeds that record's
// sub-tables. Columns are found by name once per header. Used by one thread at a time.
template <typename TRecord>
class BlueprintRecordReader {
  static_assert(platform::Reflected<TRecord> || detail::HasCustomTypeConverter<TRecord>,
                "a record class needs its REFLECT list");

 public:
  // `blueprintType`: the owner's qualified class name, for messages; `ownerHeaderKey`: the
  // owner's CsvHeaderKey, if any.
  BlueprintRecordReader(std::string_view blueprintType, std::string_view ownerHeaderKey)
      : blueprintType_(blueprintType) {
    RequireKey = HeaderKeyOf<TRecord>();
    if (RequireKey.empty()) RequireKey = ownerHeaderKey;
    if constexpr (platform::Reflected<TRecord>) {
      if (RequireKey.empty() && !plain().empty()) RequireKey = plain()[0].MemberName;
      detail::ForEachFieldOfKind<detail::MemberKind::Nested, TRecord>([&](auto index) {
        nestedReaders_.push_back(std::make_unique<NestedMemberReader<decltype(index)::value>>());
      });
    }
  }
  // A copy starts with no latest record and no columns found.
  BlueprintRecordReader(const BlueprintRecordReader& other)
      : RequireKey(other.RequireKey), blueprintType_(other.blueprintType_) {
    for (const auto& nested : other.nestedReaders_) nestedReaders_.push_back(nested->Clone());
  }
  BlueprintRecordReader& operator=(const BlueprintRecordReader& other) {
    if (this != &other) *this = BlueprintRecordReader(other);
    return *this;
  }
  BlueprintRecordReader(BlueprintRecordReader&&) noexcept = default;
  BlueprintRecordReader& operator=(BlueprintRecordReader&&) noexcept = default;

  // Reads the current row. When it starts a record, `makeRecord()` gives the place of the new,
  // default-constructed record, which is filled and returned. A continuation row feeds the
  // sub-tables of the latest record and gives null. Failures throw; the caller then drops the
  // record it made and calls ForgetLatestRecord().
  template <typename MakeRecord>
  TRecord* GetRecord(const CsvReader& inputCsv, MakeRecord&& makeRecord) {
    if constexpr (detail::HasCustomTypeConverter<TRecord>) {
      std::optional<TRecord> converted = customTypeConverter_.ConvertFromCsv(inputCsv);
      if (!converted) return nullptr;
      TRecord& record = makeRecord();
      record = std::move(*converted);
      return &record;
    } else {
      Bind(inputCsv);
      if (!KeyText(inputCsv).empty()) {
        subTables_.clear();
        TRecord& record = makeRecord();
        FillPlainMembers(inputCsv, record);
        detail::ForEachFieldOfKind<detail::MemberKind::SubTable, TRecord>([&](auto index) {
          subTables_.push_back(
              &(record.*(std::get<decltype(index)::value>(platform::kFields<TRecord>).member)));
        });
        for (auto& nested : nestedReaders_) nested->Read(inputCsv, record);
        for (IBlueprintCollection* subTable : subTables_) subTable->Add(inputCsv);
        return &record;
      }
      for (IBlueprintCollection* subTable : subTables_) subTable->Add(inputCsv);
      return nullptr;
    }
  }

  // Forgets the latest record's sub-tables (that record was dropped, or the table emptied).
  void ForgetLatestRecord() {
    subTables_.clear();
    for (auto& nested : nestedReaders_) nested->Forget();
  }

  // The key cell of the current row as text; the empty text (after an error line) when the
  // column cannot be found. Valid once GetRecord has seen the reader.
  std::string_view KeyText(const CsvReader& csv) const {
    if (key_.lookup == FieldLookup::Found) return csv.GetField(key_.index);
    return CsvHelper::GetField(csv, RequireKey);  // logs why the column is not there
  }

  // The value that a plain member of type K took from the key cell of the record just read, when
  // it was converted with `converter`: converting the cell again would give the same. Else null.
  template <typename K>
  const K* KeyMemberValue(const TRecord& record, const ITypeConverter& converter) const {
    if (keyMember_ == kNoMember || plain()[keyMember_].MemberType != &TypeOf<K>() ||
        columns_[keyMember_].converter != &converter) {
      return nullptr;
    }
    return static_cast<const K*>(plain()[keyMember_].Address(&record));
  }

  // The key column on `csv`'s header; throws CsvException when there is none or more than one.
  std::size_t KeyIndex(const CsvReader& csv) {
    Bind(csv);
    if (key_.lookup != FieldLookup::Found) {
      throw CsvException(CsvReader::FieldLookupError(key_.lookup, RequireKey));
    }
    return key_.index;
  }

  std::string RequireKey;

 private:
  struct Column {
    FieldLookup lookup = FieldLookup::Missing;
    std::size_t index = 0;
    const ITypeConverter* converter = nullptr;
  };

  struct INestedMemberReader {
    virtual ~INestedMemberReader() = default;
    virtual void Read(const CsvReader& inputCsv, TRecord& record) = 0;
    virtual void Forget() = 0;
    virtual std::unique_ptr<INestedMemberReader> Clone() const = 0;
  };

  // Reads the nested member at field I from the row with the nested class's own key column.
  template <std::size_t I>
  struct NestedMemberReader final : INestedMemberReader {
    using Value = typename detail::FieldType<TRecord, I>::value_type;

    void Read(const CsvReader& inputCsv, TRecord& record) override {
      auto& member = record.*(std::get<I>(platform::kFields<TRecord>).member);
      if (!reader.GetRecord(inputCsv, [&]() -> Value& { return member.emplace(); })) {
        member.reset();
      }
    }
    void Forget() override { reader.ForgetLatestRecord(); }
    std::unique_ptr<INestedMemberReader> Clone() const override {
      return std::make_unique<NestedMemberReader>();
    }

    BlueprintRecordReader<Value> reader{platform::QualifiedTypeName<Value>(), HeaderKeyOf<Value>()};
  };

  static constexpr std::span<const MemberInfo> plain() {
    return detail::PlainMemberSpan<TRecord>();
  }

  void Bind(const CsvReader& csv) {
    if (boundTo_ == csv.Id()) return;
    tables::TypeConverterCache& converters = CsvHelper::TypeConverterCache();
    for (std::size_t i = 0; i < plain().size(); ++i) {
      columns_[i].lookup = csv.FindFieldIndex(plain()[i].MemberName, columns_[i].index);
      columns_[i].converter = &converters.GetConverter(*plain()[i].MemberType);
    }
    key_.lookup = csv.FindFieldIndex(RequireKey, key_.index);
    keyMember_ = kNoMember;
    for (std::size_t i = 0; i < plain().size() && key_.lookup == FieldLookup::Found; ++i) {
      if (columns_[i].lookup == FieldLookup::Found && columns_[i].index == key_.index) {
        keyMember_ = i;
        break;
      }
    }
    boundTo_ = csv.Id();
  }

  void FillPlainMembers(const CsvReader& csv, TRecord& record) const {
    for (std::size_t i = 0; i < plain().size(); ++i) {
      const MemberInfo& member = plain()[i];
      const Column& column = columns_[i];
      if (column.lookup != FieldLookup::Found) {
        const std::string message = Message(
            member.MemberName, CsvReader::FieldLookupError(column.lookup, member.MemberName));
        if (column.lookup == FieldLookup::Missing) throw FieldDontExistInBlueprint(message);
        throw std::runtime_error(message);
      }
      try {
        ConvertInto(*column.converter, csv.GetField(column.index), *member.MemberType,
                    member.Address(&record));
      } catch (const std::exception& e) {
        throw std::runtime_error(Message(member.MemberName, e.what()));
      }
    }
  }

  std::string Message(std::string_view member, std::string_view error) const {
    return fmt::format("{} - {}- {}", blueprintType_, member, error);
  }

  std::string_view blueprintType_;
  std::uint64_t boundTo_ = 0;  // the reader whose header the columns below belong to
  std::array<Column, detail::PlainMemberSpan<TRecord>().size()> columns_{};
  Column key_;
  static constexpr std::size_t kNoMember = static_cast<std::size_t>(-1);
  std::size_t keyMember_ = kNoMember;             // the plain member read from the key column
  std::vector<IBlueprintCollection*> subTables_;  // those of the latest record
  std::vector<std::unique_ptr<INestedMemberReader>> nestedReaders_;
  [[no_unique_address]] typename detail::CustomTypeConverterOf<TRecord>::type customTypeConverter_;
};

}  // namespace tables
