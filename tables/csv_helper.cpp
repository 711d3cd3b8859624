/*
 * Looks up cells by name or index and converts them, using one process-wide converter cache and
 * one fixed configuration. Registration and conversion go through the same cache, so a converter
 * must be registered before the cells that need it are read.
 */
#include "tables/csv_helper.hpp"

#include <exception>
#include <string>

#include "platform/core/console.hpp"

namespace tables {

tables::TypeConverterCache& CsvHelper::TypeConverterCache() {
  // Built on first use, which the language makes thread-safe, so static initialisation order does
  // not matter.
  static tables::TypeConverterCache cache;
  return cache;
}

const CsvConfiguration& CsvHelper::Configuration() {
  static const CsvConfiguration configuration{.HasHeaderRecord = true, .Delimiter = ','};
  return configuration;
}

void CsvHelper::RegisterTypeConverter(const TypeDescriptor& type,
                                      std::shared_ptr<ITypeConverter> typeConverter) {
  TypeConverterCache().AddConverter(type, std::move(typeConverter));
}

std::string_view CsvHelper::GetField(const CsvReader& csvReader, std::string_view name) {
  try {
    return csvReader.GetField(csvReader.GetFieldIndex(name));
  } catch (const std::exception& e) {
    platform::Console::LogError("GetField - " + std::string(name) + ":" + e.what());
    return {};
  }
}

bool CsvHelper::GetField(const CsvReader& csvReader, const TypeDescriptor& type, std::size_t index,
                         void* value) {
  const std::string_view text = csvReader.GetField(index);
  if (TypeConverterCache().GetConverter(type).ConvertFromString(text, type, value)) return true;
  // Clears whatever the converter may have left in value before reporting none.
  type.Reset(value);
  return false;
}

}  // namespace tables
