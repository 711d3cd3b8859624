#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/core/type_name.hpp"

namespace platform {
namespace detail {

// One type's identity: a static record per type, compared by address.
struct TypeRecord {
  std::string_view name;        // qualified, as the compiler spells it
  std::string_view simpleName;  // as TypeName<T>()
  std::uint64_t hash;           // of the qualified name: the same in every run
  std::uint32_t index;          // dense, in order of first use in this process
};

std::uint32_t NextTypeIndex();

constexpr std::uint64_t HashName(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

template <class T>
const TypeRecord& RecordOf() {
  static const TypeRecord record{QualifiedTypeName<T>(), TypeName<T>(),
                                 HashName(QualifiedTypeName<T>()), NextTypeIndex()};
  return record;
}

void RememberClass(const std::type_info& info, const TypeRecord& record);
const TypeRecord* FindClass(const std::type_info& info);

}  // namespace detail

// The identity of a type in this process: the key of the container's registrations, of the
// signal bus's brokers, of the JSON type registry and of the analytics trackers' event filters.
// Cheap to copy and compare; the default value is no type.
class TypeId {
 public:
  constexpr TypeId() = default;
  explicit constexpr TypeId(const detail::TypeRecord* record) : record_(record) {}

  // Qualified name ("game::LevelDataBlueprint"), for messages.
  std::string_view Name() const { return record_ ? record_->name : std::string_view(); }
  // Simple name, as TypeName<T>().
  std::string_view SimpleName() const { return record_ ? record_->simpleName : std::string_view(); }
  // Small and dense (0, 1, 2, ... in order of first use), for tables indexed by type.
  std::uint32_t Index() const { return record_->index; }
  std::uint64_t Hash() const { return record_ ? record_->hash : 0; }

  explicit operator bool() const { return record_ != nullptr; }
  friend bool operator==(TypeId, TypeId) = default;

 private:
  const detail::TypeRecord* record_ = nullptr;
};

// cv-qualifiers and references do not count: TypeIdOf<const T&>() == TypeIdOf<T>(). T may be
// incomplete (a class only declared).
template <class T>
TypeId TypeIdOf() {
  return TypeId(&detail::RecordOf<std::remove_cvref_t<T>>());
}

// TypeIdOf for a complete polymorphic class, which also lets DynamicTypeIdOf recognise objects
// of that class. RegisterJsonType does it for the classes it registers.
template <class T>
TypeId ClassTypeIdOf() {
  static_assert(std::is_polymorphic_v<T>);
  static const bool remembered = (detail::RememberClass(typeid(T), detail::RecordOf<T>()), true);
  (void)remembered;
  return TypeIdOf<T>();
}

// The TypeId of the most derived class of `object` when that class is Base or went through
// ClassTypeIdOf; else no type.
template <class Base>
TypeId DynamicTypeIdOf(const Base& object) {
  static_assert(std::is_polymorphic_v<Base>);
  const std::type_info& info = typeid(object);
  if (info == typeid(Base)) return TypeIdOf<Base>();
  return TypeId(detail::FindClass(info));
}

}  // namespace platform

template <>
struct std::hash<platform::TypeId> {
  std::size_t operator()(platform::TypeId id) const noexcept {
    return static_cast<std::size_t>(id.Hash());
  }
};
