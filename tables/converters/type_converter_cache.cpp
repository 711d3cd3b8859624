/*
 * Finds the converter for a type and creates the missing ones on demand. A lookup first asks a
 * table private to the thread, then the locked map of registrations, and last the rules by kind of
 * type, whose new converters go into that map. Each registration gives the registry a new version
 * number, which makes every thread drop its private table at its next lookup. Types are compared
 * by descriptor address throughout.
 */
#include "tables/converters/type_converter_cache.hpp"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/date_time.hpp"
#include "platform/core/guid.hpp"
#include "tables/converters/boolean_converter.hpp"
#include "tables/converters/byte_array_converter.hpp"
#include "tables/converters/char_converter.hpp"
#include "tables/converters/date_converter.hpp"
#include "tables/converters/dictionary_generic_converter.hpp"
#include "tables/converters/enum_converter.hpp"
#include "tables/converters/envo_vector_converter.hpp"
#include "tables/converters/guid_converter.hpp"
#include "tables/converters/list_generic_converter.hpp"
#include "tables/converters/nullable_converter.hpp"
#include "tables/converters/number_converter.hpp"
#include "tables/converters/string_converter.hpp"
#include "tables/converters/tuple_generic_converter.hpp"

namespace tables {
namespace {

// One counter serves all registries, so a new registry placed at a destroyed one's address cannot
// match a thread's stale entries. Only uniqueness matters, hence the relaxed order.
std::atomic<std::uint64_t> lastVersion{0};

std::uint64_t NewVersion() { return lastVersion.fetch_add(1, std::memory_order_relaxed) + 1; }

// What this thread has looked up in one registry since its last change: a small open-addressing
// table, emptied when it fills up.
class ThreadCache {
 public:
  bool Matches(const TypeConverterCache* owner, std::uint64_t version) const {
    return owner_ == owner && version_ == version;
  }
  // Also serves as the emptying step of Put, which passes the current owner and version back in.
  void Reset(const TypeConverterCache* owner, std::uint64_t version) {
    owner_ = owner;
    version_ = version;
    slots_.fill({});
    used_ = 0;
  }
  const ITypeConverter* Find(const TypeDescriptor* type) const {
    // Linear probing ends at the first empty slot; Put guarantees that there is one.
    for (std::size_t i = Home(type);; i = (i + 1) % kSlots) {
      if (slots_[i].type == type) return slots_[i].converter;
      if (slots_[i].type == nullptr) return nullptr;
    }
  }
  void Put(const TypeDescriptor* type, const ITypeConverter* converter) {
    // At most 64 of the 128 slots are used. The 65th entry empties the table first, which costs
    // repeated lookups but loses no converter, since the table owns none.
    if (2 * (used_ + 1) > kSlots) Reset(owner_, version_);
    std::size_t i = Home(type);
    while (slots_[i].type != nullptr) i = (i + 1) % kSlots;
    slots_[i] = {type, converter};
    ++used_;
  }

 private:
  static constexpr std::size_t kSlots = 128;
  struct Slot {
    const TypeDescriptor* type = nullptr;
    const ITypeConverter* converter = nullptr;
  };
  static std::size_t Home(const TypeDescriptor* type) {
    // Alignment leaves the lowest address bits nearly constant, so they are dropped: 0x1230
    // becomes 291, which lands in slot 35.
    return (reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots;
  }

  const TypeConverterCache* owner_ = nullptr;
  std::uint64_t version_ = 0;
  std::array<Slot, kSlots> slots_{};
  std::size_t used_ = 0;
};

// Shared by all registries the thread uses; alternating between two of them empties it at each
// switch.
thread_local ThreadCache threadCache;

}  // namespace

TypeConverterCache::TypeConverterCache() : version_(NewVersion()) { CreateDefaultConverters(); }

void TypeConverterCache::CreateDefaultConverters() {
  AddConverter<bool>(std::make_shared<BooleanConverter>());
  AddConverter<std::uint8_t>(std::make_shared<ByteConverter>());
  // Registered for the exact type, so byte vectors are found before the list rule can treat them
  // as comma-separated numbers.
  AddConverter<std::vector<std::uint8_t>>(std::make_shared<ByteArrayConverter>(
      ByteArrayConverterOptions::Hexadecimal | ByteArrayConverterOptions::HexInclude0x));
  AddConverter<char>(std::make_shared<CharConverter>());
  AddConverter<platform::DateTime>(std::make_shared<DateConverter>());
  AddConverter<double>(std::make_shared<DoubleConverter>());
  AddConverter<float>(std::make_shared<SingleConverter>());
  AddConverter<platform::Guid>(std::make_shared<GuidConverter>());
  AddConverter<std::int16_t>(std::make_shared<Int16Converter>());
  AddConverter<std::int32_t>(std::make_shared<Int32Converter>());
  AddConverter<std::int64_t>(std::make_shared<Int64Converter>());
  AddConverter<std::int8_t>(std::make_shared<SByteConverter>());
  AddConverter<std::string>(std::make_shared<StringConverter>());
  AddConverter<std::uint16_t>(std::make_shared<UInt16Converter>());
  AddConverter<std::uint32_t>(std::make_shared<UInt32Converter>());
  AddConverter<std::uint64_t>(std::make_shared<UInt64Converter>());
}

void TypeConverterCache::AddConverter(const TypeDescriptor& type,
                                      std::shared_ptr<ITypeConverter> typeConverter) {
  if (!typeConverter) {
    throw std::invalid_argument("Value cannot be null. (Parameter 'typeConverter')");
  }
  std::lock_guard lock(mutex_);
  // The replaced converter stays in owned_, because callers and other converters may still hold
  // references to it.
  typeConverters_[&type] = typeConverter.get();
  owned_.push_back(std::move(typeConverter));
  // Published under the lock after the map has changed, so a thread that sees the new version also
  // finds the new converter.
  version_.store(NewVersion(), std::memory_order_release);
}

const ITypeConverter& TypeConverterCache::GetConverter(const TypeDescriptor& type) {
  ThreadCache& cache = threadCache;
  // Read before the lookup and compared again after it; equal values show that no registration
  // came between.
  const std::uint64_t version = version_.load(std::memory_order_acquire);
  if (!cache.Matches(this, version)) cache.Reset(this, version);
  if (const ITypeConverter* known = cache.Find(&type)) return *known;
  const ITypeConverter& converter = LookUp(type);
  // A registration meanwhile may have changed the answer for types this thread saw before.
  if (version_.load(std::memory_order_acquire) == version) cache.Put(&type, &converter);
  // When the versions differ the result is still returned, just not kept for the thread.
  return converter;
}

const ITypeConverter* TypeConverterCache::Find(const TypeDescriptor& type) const {
  const auto it = typeConverters_.find(&type);
  return it == typeConverters_.end() ? nullptr : it->second;
}

// Takes the lock itself, and std::mutex is not recursive, so callers must not hold it.
const ITypeConverter& TypeConverterCache::Remember(const TypeDescriptor& type,
                                                   std::shared_ptr<ITypeConverter> converter) {
  std::lock_guard lock(mutex_);
  // Another thread may have remembered one first: both are alike, keep that one.
  if (const ITypeConverter* known = Find(type)) return *known;
  typeConverters_[&type] = converter.get();
  owned_.push_back(std::move(converter));
  return *owned_.back();
}

// New converters are made outside the lock: a NullableConverter looks up its value type's
// converter while it is being made.
const ITypeConverter& TypeConverterCache::LookUp(const TypeDescriptor& type) {
  {
    // The exact type and AnyEnum are checked under one lock, in this order, so an enumeration's
    // own converter wins.
    std::lock_guard lock(mutex_);
    if (const ITypeConverter* known = Find(type)) return *known;
    if (type.Kind() == TypeKind::Enum) {
      if (const ITypeConverter* anyEnum = Find(TypeOf<AnyEnum>())) return *anyEnum;
    }
  }
  // The separators differ by level so that types can nest: a list of pairs reads "a:1,b:2" by
  // splitting at ',' first and at ':' within each item.
  switch (type.Kind()) {
    case TypeKind::Enum:
      return Remember(type, std::make_shared<EnumConverter>(type));
    case TypeKind::Optional:
      return Remember(type, std::make_shared<NullableConverter>(type, *this));
    case TypeKind::Dictionary:
      return Remember(type, std::make_shared<DictionaryGenericConverter>(',', ':', *this));
    case TypeKind::List:
      return Remember(type, std::make_shared<ListGenericConverter>(',', *this));
    case TypeKind::Vector2:
      return Remember(type, std::make_shared<EnvoVector2Converter>('|'));
    case TypeKind::Vector3:
      return Remember(type, std::make_shared<EnvoVector3Converter>('|'));
    case TypeKind::Pair:
      return Remember(type, std::make_shared<PairGenericConverter>(':', *this));
    case TypeKind::Triple:
      return Remember(type, std::make_shared<Tuple3GenericConverter>(':', *this));
    default:
      break;
  }
  // Reached only by kinds the switch does not handle, so a converter registered for the template
  // of a list or pair is not consulted.
  if (const TypeDescriptor* definition = type.GenericDefinition()) {
    std::lock_guard lock(mutex_);
    if (const ITypeConverter* generic = Find(*definition)) return *generic;
  }
  // The last two answers are members of the registry, so nothing is created or remembered in the
  // map.
  if (type.Kind() == TypeKind::Sequence) return enumerableConverter_;
  return defaultConverter_;
}

}  // namespace tables
