/*
 * Builds at compile time one constant record per C++ type, through which the table converters fill
 * a value they know only as a void pointer. TypeOf leads to kTypeDescriptor, which gathers the
 * type's kind, argument descriptors, enumeration names and a table of function pointers made by
 * MakeOps. The same type tests decide all of these, so they agree with each other. A converter
 * looks at Kind() first and then calls operations which that kind offers, since an operation the
 * type lacks is a null pointer. Map insertion calls back into converters through ConvertInto.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/date_time.hpp"
#include "platform/core/guid.hpp"
#include "platform/core/json.hpp"
#include "platform/core/math.hpp"
#include "platform/core/type_name.hpp"
#include "tables/enum_members.hpp"

namespace tables {

class ITypeConverter;

// What the converter registry's family rules look at.
enum class TypeKind : std::uint8_t {
  // Whatever no other kind fits, such as numbers, std::string, shared pointers and tuples of four
  // or more parts.
  Other,
  Enum,
  Optional,    // std::optional<T>
  List,        // std::vector<T>
  Dictionary,  // std::map, std::unordered_map, platform::OrderedMap
  Pair,        // std::pair<A, B>, std::tuple<A, B>
  Triple,      // std::tuple<A, B, C>
  Vector2,     // platform::Vector2
  Vector3,     // platform::Vector3
  Sequence,    // any other range: sets, lists, deques
  // An open template without arguments; KindOf never gives this for a real type.
  GenericDefinition,
};

struct EnumValue {
  std::string_view name;
  std::int64_t value;
};

namespace detail {

// Type-erased operations on a value of one type, as far as that type offers them.
struct TypeOps {
  void (*reset)(void* value);  // the "none" value: zero, empty
  // Set for vectors and maps; `reserve` and `append` are set for vectors alone.
  void (*clear)(void* value);
  void (*reserve)(void* value, std::size_t items);
  void* (*append)(void* value);                // a new last item
  void* (*emplace)(void* value);               // an optional's value, made empty-constructed
  void* (*element)(void* value, std::size_t);  // a tuple's part
  // Converts both texts and adds the pair; false when the key was already there, in which case the
  // old value stays.
  bool (*insert)(void* map, const ITypeConverter& keyConverter, std::string_view key,
                 const ITypeConverter& valueConverter, std::string_view value);
  bool (*setEnum)(void* value, std::int64_t number);  // false when out of range
  // Null when JsonReadable is false for the type, which is what CanReadJson reports.
  void (*readJson)(const platform::Json& json, void* value);
};

}  // namespace detail

// A run-time description of a member type: the converter registry keys on its address, and the
// converters reach the value through it. One constant instance per type (TypeOf<T>()).
class TypeDescriptor {
 public:
  // The names and spans are views and the pointers are not owned, so they must refer to data that
  // lives as long as the descriptor. The constants below satisfy this.
  constexpr TypeDescriptor(std::string_view name, std::string_view qualifiedName, TypeKind kind,
                           bool isValueType, const TypeDescriptor* genericDefinition,
                           std::span<const TypeDescriptor* const> arguments,
                           std::span<const EnumValue> enumValues, const detail::TypeOps* ops)
      : name_(name),
        qualifiedName_(qualifiedName),
        kind_(kind),
        isValueType_(isValueType),
        genericDefinition_(genericDefinition),
        arguments_(arguments),
        enumValues_(enumValues),
        ops_(ops) {}
  // Not copyable, because the address is the type's identity: a copy would be a different key.
  TypeDescriptor(const TypeDescriptor&) = delete;
  TypeDescriptor& operator=(const TypeDescriptor&) = delete;

  std::string_view Name() const { return name_; }
  std::string_view QualifiedName() const { return qualifiedName_; }
  TypeKind Kind() const { return kind_; }
  // Value types fail on a "none" result where reference types (text, containers, classes) take
  // their empty value.
  bool IsValueType() const { return isValueType_; }
  // The template a closed type was made from (std::vector for std::vector<int>), or null.
  const TypeDescriptor* GenericDefinition() const { return genericDefinition_; }
  // Optional: the value type; List: the item; Dictionary: key and value; Pair, Triple: the parts.
  std::span<const TypeDescriptor* const> Arguments() const { return arguments_; }
  std::span<const EnumValue> EnumValues() const { return enumValues_; }

  // None of these forwarding calls tests its pointer, so the caller must know from Kind() that the
  // operation exists; for JSON, CanReadJson answers that.
  void Reset(void* value) const { ops_->reset(value); }
  void Clear(void* value) const { ops_->clear(value); }
  void Reserve(void* value, std::size_t items) const { ops_->reserve(value, items); }
  void* Append(void* value) const { return ops_->append(value); }
  void* Emplace(void* value) const { return ops_->emplace(value); }
  void* Element(void* value, std::size_t index) const { return ops_->element(value, index); }
  bool Insert(void* map, const ITypeConverter& keyConverter, std::string_view key,
              const ITypeConverter& valueConverter, std::string_view value) const {
    return ops_->insert(map, keyConverter, key, valueConverter, value);
  }
  bool SetEnum(void* value, std::int64_t number) const { return ops_->setEnum(value, number); }
  bool CanReadJson() const { return ops_->readJson != nullptr; }
  void ReadJson(const platform::Json& json, void* value) const { ops_->readJson(json, value); }

 private:
  std::string_view name_;
  std::string_view qualifiedName_;
  TypeKind kind_;
  bool isValueType_;
  const TypeDescriptor* genericDefinition_;
  std::span<const TypeDescriptor* const> arguments_;
  std::span<const EnumValue> enumValues_;
  const detail::TypeOps* ops_;
};

// Declared early because argument lists and map insertion below refer to the descriptors of other
// types before TypeOf is defined.
template <typename T>
constexpr const TypeDescriptor& TypeOf();

// Converts `text` into the value at `value`; a "none" result resets it. Defined with the
// converter contract.
void ConvertInto(const ITypeConverter& converter, std::string_view text, const TypeDescriptor& type,
                 void* value);

namespace detail {

// Matches std::optional itself and not classes derived from it, such as Nested.
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsVector : std::false_type {};
// std::vector<bool> is left out because its items are packed bits without an address, which
// `append` would have to return. It counts as a Sequence instead.
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::bool_constant<!std::is_same_v<T, bool>> {};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

// The number of parts, where 0 means the type is not a pair or a tuple with parts.
template <typename T>
struct TupleParts : std::integral_constant<std::size_t, 0> {};
template <typename A, typename B>
struct TupleParts<std::pair<A, B>> : std::integral_constant<std::size_t, 2> {};
template <typename... P>
struct TupleParts<std::tuple<P...>> : std::integral_constant<std::size_t, sizeof...(P)> {};

// Asking for mapped_type rules out sets, and asking for try_emplace with a `second` in its result
// rules out multimaps.
template <typename T>
concept MapLike = requires(T& map, typename T::key_type key, typename T::mapped_type value) {
  map.try_emplace(std::move(key), std::move(value)).second;
  map.clear();
};

// std::string meets this too, so its users have to deal with text separately.
template <typename T>
concept RangeLike = requires(const T& items) {
  items.begin();
  items.end();
};

// The order of the tests matters: a map is also a range, so MapLike has to be asked before
// RangeLike or maps would become Sequences.
template <typename T>
constexpr TypeKind KindOf() {
  if constexpr (std::is_enum_v<T>) {
    return TypeKind::Enum;
  } else if constexpr (IsOptional<T>::value) {
    return TypeKind::Optional;
  } else if constexpr (IsVector<T>::value) {
    return TypeKind::List;
  } else if constexpr (MapLike<T>) {
    return TypeKind::Dictionary;
  } else if constexpr (std::is_same_v<T, platform::Vector2>) {
    return TypeKind::Vector2;
  } else if constexpr (std::is_same_v<T, platform::Vector3>) {
    return TypeKind::Vector3;
  } else if constexpr (TupleParts<T>::value == 2) {
    return TypeKind::Pair;
  } else if constexpr (TupleParts<T>::value == 3) {
    return TypeKind::Triple;
  } else if constexpr (RangeLike<T> && !std::is_same_v<T, std::string>) {
    return TypeKind::Sequence;
  } else {
    return TypeKind::Other;
  }
}

// Whether the platform's JSON reader has a form for T (checked through element types).
template <typename T>
constexpr bool JsonReadable() {
  // Asked first, so a type with its own adapter is readable whatever its structure, even a pair or
  // tuple, which is refused further down.
  if constexpr (requires(const platform::Json& json, T& value) {
                  platform::JsonAdapter<T>::Read(json, value);
                }) {
    return true;
  } else if constexpr (std::is_same_v<T, char>) {
    return false;  // no JSON form for single characters
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                       std::is_same_v<T, std::string>) {
    return true;
  } else if constexpr (IsOptional<T>::value) {
    return JsonReadable<typename T::value_type>();
  } else if constexpr (IsSharedPtr<T>::value) {
    // For an abstract pointee the concrete type is not known at compile time, so there is nothing
    // further to check here.
    return std::is_abstract_v<typename T::element_type> || JsonReadable<typename T::element_type>();
  } else if constexpr (MapLike<T>) {
    using K = typename T::key_type;
    // JSON object keys are text, so a map's key has to be a string, an enumeration or an integer
    // other than bool.
    constexpr bool keyText = std::is_same_v<K, std::string> || std::is_enum_v<K> ||
                             (std::is_integral_v<K> && !std::is_same_v<K, bool>);
    return keyText && requires(T & map, K key, typename T::mapped_type value) {
      map.insert_or_assign(key, value);
    }
    &&JsonReadable<typename T::mapped_type>();
  } else if constexpr (TupleParts<T>::value > 0) {
    return false;
  } else if constexpr (RangeLike<T>) {
    // The range has to be one that can be emptied and filled item by item: std::set<int> passes,
    // std::array<int, 3> fails for lack of clear(), and std::vector<char> fails on its item type.
    return requires(T & items, const typename T::value_type& item) {
      items.clear();
      items.insert(items.end(), item);
    }
    &&JsonReadable<typename T::value_type>();
  } else if constexpr (platform::Reflected<T>) {
    using Fields = std::remove_cvref_t<decltype(platform::kFields<T>)>;
    // A reflected class is readable only when each listed member is; with an empty list the fold
    // gives true.
    return []<std::size_t... I>(std::index_sequence<I...>) {
      return (JsonReadable<typename std::tuple_element_t<I, Fields>::MemberType>() && ...);
    }
    (std::make_index_sequence<std::tuple_size_v<Fields>>());
  } else {
    return false;
  }
}

// Optionals, Vector2 and Vector3 are not counted here, so a "none" result leaves them at their
// empty value instead of failing.
template <typename T>
constexpr bool IsValueType() {
  return std::is_arithmetic_v<T> || std::is_enum_v<T> || TupleParts<T>::value > 0 ||
         std::is_same_v<T, platform::DateTime> || std::is_same_v<T, platform::Guid>;
}

// An open template has no values to work on, so all of its operations are null.
inline constexpr TypeOps kNoOps{};

// One constant per template, so std::vector<int> and std::vector<float> point to the same
// definition. The parameter form takes templates with type parameters only, which excludes
// std::array because of its size.
template <template <typename...> class Tmpl>
inline constexpr TypeDescriptor kGenericDefinition{platform::TemplateName<Tmpl>(),
                                                   platform::QualifiedTemplateName<Tmpl>(),
                                                   TypeKind::GenericDefinition,
                                                   false,
                                                   nullptr,
                                                   {},
                                                   {},
                                                   &kNoOps};

template <typename T>
struct GenericDefinitionFor {
  static constexpr const TypeDescriptor* value = nullptr;
};
// Also matches std::string, which is a std::basic_string with its arguments filled in.
template <template <typename...> class Tmpl, typename... A>
struct GenericDefinitionFor<Tmpl<A...>> {
  static constexpr const TypeDescriptor* value = &kGenericDefinition<Tmpl>;
};

// Holds addresses in a constant of its own, so the span returned by ArgumentsOf stays valid.
template <typename... A>
inline constexpr std::array<const TypeDescriptor*, sizeof...(A)> kArguments{&TypeOf<A>()...};

template <typename T>
constexpr std::span<const TypeDescriptor* const> ArgumentsOf() {
  if constexpr (IsOptional<T>::value) {
    return kArguments<typename T::value_type>;
  } else if constexpr (IsVector<T>::value) {
    // The item type alone: allocators, and for maps below also comparators and hashes, are not
    // listed as arguments.
    return kArguments<typename T::value_type>;
  } else if constexpr (MapLike<T>) {
    return kArguments<typename T::key_type, typename T::mapped_type>;
  } else if constexpr (TupleParts<T>::value == 2) {
    return kArguments<std::tuple_element_t<0, T>, std::tuple_element_t<1, T>>;
  } else if constexpr (TupleParts<T>::value == 3) {
    return kArguments<std::tuple_element_t<0, T>, std::tuple_element_t<1, T>,
                      std::tuple_element_t<2, T>>;
  } else {
    return {};
  }
}

// Copies the member list in its own order and widens each value to 64 bits, so enumerations of
// different underlying types share one form.
template <typename E>
constexpr auto EnumValuesOf() {
  constexpr auto& members = kEnumMembers<E>;
  std::array<EnumValue, members.size()> values{};
  for (std::size_t i = 0; i < members.size(); ++i) {
    values[i] = {members[i].name, static_cast<std::int64_t>(members[i].value)};
  }
  return values;
}
template <typename E>
inline constexpr auto kEnumValues = EnumValuesOf<E>();

template <typename T, std::size_t I>
void* TupleElement(T& value, std::size_t index) {
  if constexpr (I + 1 < TupleParts<T>::value) {
    if (index != I) return TupleElement<T, I + 1>(value, index);
  }
  return &std::get<I>(value);
}

template <typename T>
constexpr TypeOps MakeOps() {
  // Starts with null pointers; each block below fills in what T supports, and `if constexpr` keeps
  // the unsupported code from being compiled.
  TypeOps ops{};
  if constexpr (std::is_default_constructible_v<T> && std::is_move_assignable_v<T>) {
    ops.reset = [](void* v) { *static_cast<T*>(v) = T{}; };
  }
  if constexpr (IsVector<T>::value) {
    ops.clear = [](void* v) { static_cast<T*>(v)->clear(); };
    ops.reserve = [](void* v, std::size_t items) { static_cast<T*>(v)->reserve(items); };
    // The address is good until the next append, which may move the items, so an item has to be
    // filled before another is added.
    ops.append = [](void* v) -> void* { return &static_cast<T*>(v)->emplace_back(); };
  }
  if constexpr (IsOptional<T>::value) {
    // A value already held is destroyed and replaced by a new one.
    ops.emplace = [](void* v) -> void* { return &static_cast<T*>(v)->emplace(); };
  }
  if constexpr (MapLike<T>) {
    ops.clear = [](void* v) { static_cast<T*>(v)->clear(); };
    ops.insert = [](void* map, const ITypeConverter& keyConverter, std::string_view keyText,
                    const ITypeConverter& valueConverter, std::string_view valueText) {
      using K = typename T::key_type;
      using V = typename T::mapped_type;
      K key{};
      V value{};
      // Both conversions finish before the map is touched, so one that throws leaves it unchanged.
      // With try_emplace the first of two equal keys wins: "a" with 1 and then "a" with 2 keeps 1
      // and returns false.
      ConvertInto(keyConverter, keyText, TypeOf<K>(), &key);
      ConvertInto(valueConverter, valueText, TypeOf<V>(), &value);
      return static_cast<T*>(map)->try_emplace(std::move(key), std::move(value)).second;
    };
  }
  if constexpr (TupleParts<T>::value > 0) {
    ops.element = [](void* v, std::size_t i) { return TupleElement<T, 0>(*static_cast<T*>(v), i); };
  }
  if constexpr (std::is_enum_v<T>) {
    ops.setEnum = [](void* v, std::int64_t number) {
      using U = std::underlying_type_t<T>;
      // Checks the underlying type's range and not the list of names: with std::uint8_t, 255 is
      // stored even if unnamed, while 256 and -1 return false and leave the value alone.
      if (!std::in_range<U>(number)) return false;
      *static_cast<T*>(v) = static_cast<T>(static_cast<U>(number));
      return true;
    };
  }
  // The guard keeps FromJsonInto from being instantiated for types it has no form for, which would
  // not compile.
  if constexpr (JsonReadable<T>()) {
    ops.readJson = [](const platform::Json& json, void* v) {
      platform::FromJsonInto(json, *static_cast<T*>(v));
    };
  }
  return ops;
}
template <typename T>
inline constexpr TypeOps kOps = MakeOps<T>();

template <typename T>
constexpr std::span<const EnumValue> EnumValueSpan() {
  if constexpr (std::is_enum_v<T>) {
    // Stops the build for an enumeration without a name list, which could not be read from a table
    // by name.
    static_assert(NamedEnum<T>, "an enumeration read from a table needs its TABLES_ENUM list");
    return kEnumValues<T>;
  } else {
    return {};
  }
}

// As an inline variable this has one address in the whole program, which the converter registry
// depends on for its keys.
template <typename T>
inline constexpr TypeDescriptor kTypeDescriptor{platform::TypeName<T>(),
                                                platform::QualifiedTypeName<T>(),
                                                KindOf<T>(),
                                                IsValueType<T>(),
                                                GenericDefinitionFor<T>::value,
                                                ArgumentsOf<T>(),
                                                EnumValueSpan<T>(),
                                                &kOps<T>};

}  // namespace detail

template <typename T>
constexpr const TypeDescriptor& TypeOf() {
  // Const and volatile are dropped, so `const int` and `int` share one descriptor.
  return detail::kTypeDescriptor<std::remove_cv_t<T>>;
}

// The open template itself (std::vector for every std::vector<T>), for converters that serve all
// types made from it.
template <template <typename...> class Tmpl>
constexpr const TypeDescriptor& GenericDefinitionOf() {
  return detail::kGenericDefinition<Tmpl>;
}

}  // namespace tables
