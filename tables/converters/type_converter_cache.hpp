#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "tables/converters/default_type_converter.hpp"
#include "tables/converters/enumerable_converter.hpp"
#include "tables/converters/type_converter.hpp"
#include "tables/type_descriptor.hpp"

namespace tables {

// Stands for every enumeration: a converter registered for it serves enumerations that have
// none of their own.
struct AnyEnum {};

// The converter registry shared by every table worker. Changes and the lookups that remember a
// new converter are serialised by the registry's lock; a lookup seen before on the same thread
// takes no lock. Converters stay alive as long as the registry, even once replaced.
class TypeConverterCache {
 public:
  // Registers the default converters.
  TypeConverterCache();
  TypeConverterCache(const TypeConverterCache&) = delete;
  TypeConverterCache& operator=(const TypeConverterCache&) = delete;

  // Sets the converter of `type`, replacing any earlier one. A missing converter throws
  // std::invalid_argument naming "typeConverter".
  void AddConverter(const TypeDescriptor& type, std::shared_ptr<ITypeConverter> typeConverter);
  template <typename T>
  void AddConverter(std::shared_ptr<ITypeConverter> typeConverter) {
    AddConverter(TypeOf<T>(), std::move(typeConverter));
  }

  // The converter for `type`, by the first rule that applies: registered for the type; an
  // enumeration (the AnyEnum converter, else a new EnumConverter); an optional (NullableConverter);
  // a dictionary (',' and ':'); a list (','); a 2- or 3-float vector ('|'); a pair or a triple
  // (':'); a generic type whose template has a converter; another sequence (EnumerableConverter);
  // else the JSON fallback.
  // Converters made for the enumeration, optional, dictionary, list, vector, pair and triple rules
  // are remembered for their type.
  const ITypeConverter& GetConverter(const TypeDescriptor& type);
  template <typename T>
  const ITypeConverter& GetConverter() {
    return GetConverter(TypeOf<T>());
  }

 private:
  void CreateDefaultConverters();
  const ITypeConverter* Find(const TypeDescriptor& type) const;  // under the lock
  const ITypeConverter& LookUp(const TypeDescriptor& type);
  const ITypeConverter& Remember(const TypeDescriptor& type,
                                 std::shared_ptr<ITypeConverter> converter);

  mutable std::mutex mutex_;
  std::unordered_map<const TypeDescriptor*, const ITypeConverter*> typeConverters_;
  std::vector<std::shared_ptr<ITypeConverter>> owned_;
  // Changes whenever a registration may change a lookup's answer; unique across registries.
  std::atomic<std::uint64_t> version_;
  DefaultTypeConverter defaultConverter_;
  EnumerableConverter enumerableConverter_;
};

}  // namespace tables
