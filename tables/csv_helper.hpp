#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>

#include "tables/converters/type_converter.hpp"
#include "tables/converters/type_converter_cache.hpp"
#include "tables/converters/type_converter_exception.hpp"
#include "tables/csv_configuration.hpp"
#include "tables/csv_reader.hpp"
#include "tables/member_info.hpp"
#include "tables/type_descriptor.hpp"

namespace tables {

// The entry point the table readers share: the converter registry, the reader options of the
// table format, the member lists of classes and the cell accessors. Safe to use from several
// table workers at once; registrations are made before the tables are read.
class CsvHelper {
 public:
  CsvHelper() = delete;

  static tables::TypeConverterCache& TypeConverterCache();
  // Header record on, ',' between cells.
  static const CsvConfiguration& Configuration();

  // Every table read afterwards uses `typeConverter` for members of `type`.
  static void RegisterTypeConverter(const TypeDescriptor& type,
                                    std::shared_ptr<ITypeConverter> typeConverter);
  template <typename T>
  static void RegisterTypeConverter(std::shared_ptr<ITypeConverter> typeConverter) {
    RegisterTypeConverter(TypeOf<T>(), std::move(typeConverter));
  }

  // The text of the column `name` on the current record. Never throws: a column that cannot be
  // found logs "GetField - <name>:<error>" at error level and gives the empty text.
  static std::string_view GetField(const CsvReader& csvReader, std::string_view name);

  // The cell of column `name` converted to T. A missing or ambiguous column, a cell that does not
  // convert, or "none" for a value type throws.
  template <typename T>
  static T GetField(const CsvReader& csvReader, std::string_view name) {
    T value{};
    const std::size_t index = csvReader.GetFieldIndex(name);
    if (!GetField(csvReader, TypeOf<T>(), index, &value) && TypeOf<T>().IsValueType()) {
      throw TypeConverterException::CannotConvert(csvReader.GetField(index), TypeOf<T>());
    }
    return value;
  }

  // Converts the cell at `index` into `value`, an object of `type`; false (with the value reset)
  // when the converter gave "none".
  static bool GetField(const CsvReader& csvReader, const TypeDescriptor& type, std::size_t index,
                       void* value);

  // T's public data members in declaration order (its reflection list).
  template <platform::Reflected T>
  static std::span<const MemberInfo> GetAllFieldAndProperties() {
    return kMembers<T>;
  }
};

}  // namespace tables
