#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <shared_mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/date_time.hpp"
#include "platform/core/json_fwd.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/type_id.hpp"
#include "platform/core/type_name.hpp"

// Generic JSON for reflected data classes, in the shape the stored records use:
// - an object per reflected class, members under their own names in list order;
// - text, booleans, integers, floating-point numbers; enums as their numbers;
// - sequences (vector, list, set, ...) as arrays; maps with text keys, or with integer or enum
//   keys written as decimal text ("3": ...), as objects, in the map's iteration order;
// - std::optional and std::shared_ptr as null when empty; DateTime in its round-trip text form;
// - a std::shared_ptr<Base> to a polymorphic class holding an object of another class gets a
//   first member "$type" with that class's simple name. Reading honours "$type" only for classes
//   registered with RegisterJsonType<Derived, Base>(): the text may come from a downloaded file,
//   so it must never choose an arbitrary class.
// Reading fills an existing object (FromJson starts from a default-constructed one, so members
// absent from the text keep their constructor defaults); unknown members are ignored; a sequence
// or map member present in the text replaces the old contents. Malformed text, a value of the
// wrong kind or an unusable "$type" throws JsonError naming the member path. On error the target
// may be partly filled.
// Records hold no back-references, so nothing here detects reference loops.
//
// Other types add their JSON form by specialising JsonAdapter:
//   template <typename T> struct platform::JsonAdapter<ReactiveProperty<T>> {
//     static Json Write(const ReactiveProperty<T>& p) { return {{"Value", ToJson(p.Value())}}; }
//     static void Read(const Json& j, ReactiveProperty<T>& p) { ... }
//   };

namespace platform {

class JsonError : public std::runtime_error {
 public:
  JsonError(std::string path, std::string problem);

  const std::string& Path() const noexcept { return path_; }  // "Quests[2].Progress.$type"
  const std::string& Problem() const noexcept { return problem_; }

  // The same problem seen from the enclosing value: segment is a member name or "[index]".
  JsonError Within(std::string_view segment) const;

 private:
  std::string path_;
  std::string problem_;
};

template <typename T>
struct JsonAdapter {};

template <>
struct JsonAdapter<DateTime> {
  static Json Write(const DateTime& value);
  static void Read(const Json& json, DateTime& value);
};

// How deeply arrays and objects may nest, in text and in the values read and written: deeper
// input is refused with a JsonError instead of exhausting the stack.
inline constexpr int kMaxJsonDepth = 256;

// Parses text; malformed text, a number out of range, bytes after the value (a NUL byte too) or
// nesting deeper than kMaxJsonDepth throw JsonError.
Json ParseJson(std::string_view text);
// The checks ParseJson makes before the library reads the text (which stops at a NUL byte and
// nests without a limit): throws JsonError for a NUL byte or nesting deeper than kMaxJsonDepth.
void CheckJsonText(std::string_view text);
// Compact text (no indentation); invalid UTF-8 in strings is replaced, never thrown on.
std::string DumpJson(const Json& json);

template <typename T>
Json ToJson(const T& value);
template <typename T>
void FromJsonInto(const Json& json, T& value);

template <typename T>
T FromJson(const Json& json) {
  T value{};
  FromJsonInto(json, value);
  return value;
}

template <typename T>
std::string SerializeJson(const T& value) {
  return DumpJson(ToJson(value));
}

template <typename T>
T DeserializeJson(std::string_view text) {
  return FromJson<T>(ParseJson(text));
}

namespace detail {

[[noreturn]] void ThrowJsonTypeMismatch(std::string_view expected, const Json& actual);
[[noreturn]] void ThrowJsonOutOfRange(const Json& actual, std::string_view type);
[[noreturn]] void ThrowBadJsonKey(const std::string& key, std::string_view type);
[[noreturn]] void ThrowUnregisteredJsonObject(std::string_view declared);
[[noreturn]] void ThrowUnknownJsonType(const std::string& name, std::string_view declared);
[[noreturn]] void ThrowMissingJsonType(std::string_view declared);
double JsonNumberFromFloat(float value);
bool ParseJsonIntegerKey(const std::string& key, std::int64_t& value);

template <typename T>
concept HasJsonAdapter = requires(const T& constValue, T& value, const Json& json) {
  { JsonAdapter<T>::Write(constValue) } -> std::convertible_to<Json>;
  JsonAdapter<T>::Read(json, value);
};

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <typename T>
concept JsonMap = requires(T& map, typename T::key_type key, typename T::mapped_type value) {
  map.insert_or_assign(key, value);
  map.clear();
  map.begin()->second;
};

template <typename T>
concept JsonSequence = !JsonMap<T> && requires(T & items, const typename T::value_type& item) {
  items.begin();
  items.clear();
  items.insert(items.end(), item);
};

template <typename K>
constexpr bool kJsonKeyType = std::is_same_v<K, std::string> || std::is_enum_v<K> ||
                              (std::is_integral_v<K> && !std::is_same_v<K, bool>);

template <typename T>
void WriteJson(const T& value, Json& out);
template <typename T>
void ReadJson(const Json& in, T& value);

// Where a nested value sits in its parent; turned into text only when something fails.
struct JsonIndex {
  std::size_t index;
};
struct JsonKey {
  std::string_view key;
};
std::string SegmentText(std::string_view member);
std::string SegmentText(JsonIndex at);
std::string SegmentText(JsonKey at);

// Counts the levels of the value being read or written on this thread (tables are read on
// workers); one past kMaxJsonDepth throws JsonError.
inline thread_local int jsonDepth = 0;
[[noreturn]] void ThrowJsonTooDeep();
struct JsonDepthGuard {
  JsonDepthGuard() {
    if (++jsonDepth > kMaxJsonDepth) {
      --jsonDepth;
      ThrowJsonTooDeep();
    }
  }
  ~JsonDepthGuard() { --jsonDepth; }
  JsonDepthGuard(const JsonDepthGuard&) = delete;
  JsonDepthGuard& operator=(const JsonDepthGuard&) = delete;
};

// Runs action, reporting a failure as one level further down, at segment.
template <typename Segment, typename Action>
void Within(const Segment& segment, Action&& action) {
  try {
    const JsonDepthGuard depth;
    action();
  } catch (const JsonError& error) {
    throw error.Within(SegmentText(segment));
  }
}

template <Reflected T>
void WriteFields(const T& value, Json& out) {
  ForEachField(value, [&](std::string_view name, const auto& member) {
    Within(name, [&] { WriteJson(member, out[std::string(name)]); });
  });
}

template <Reflected T>
void ReadFields(const Json& in, T& value) {
  if (!in.is_object()) ThrowJsonTypeMismatch("an object", in);
  ForEachField(value, [&](std::string_view name, auto& member) {
    const auto it = in.find(name);
    if (it != in.end()) Within(name, [&] { ReadJson(*it, member); });
  });
}

// The classes a "$type" may name for members declared as Base. Filled at start-up; read from
// table worker threads too, hence the lock.
template <typename Base>
class JsonTypeRegistry {
 public:
  struct Entry {
    TypeId type;
    std::string_view name;
    void (*write)(const Base& value, Json& out);
    std::shared_ptr<Base> (*create)();
    void (*read)(const Json& in, Base& value);
  };

  static JsonTypeRegistry& Instance() {
    static JsonTypeRegistry registry;
    return registry;
  }

  void Add(const Entry& entry) {
    std::unique_lock lock(mutex_);
    for (const Entry& known : entries_) {
      if (known.type == entry.type) return;
      if (known.name == entry.name) {
        throw std::logic_error("RegisterJsonType: two classes named " + std::string(entry.name) +
                               " for " + std::string(TypeName<Base>()));
      }
    }
    entries_.push_back(entry);
  }

  std::optional<Entry> FindByType(TypeId type) const {
    std::shared_lock lock(mutex_);
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return entry.type == type; });
    return it == entries_.end() ? std::nullopt : std::optional<Entry>(*it);
  }

  std::optional<Entry> FindByName(std::string_view name) const {
    std::shared_lock lock(mutex_);
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return entry.name == name; });
    return it == entries_.end() ? std::nullopt : std::optional<Entry>(*it);
  }

 private:
  mutable std::shared_mutex mutex_;
  std::vector<Entry> entries_;
};

template <typename T>
void WritePointee(const std::shared_ptr<T>& pointer, Json& out) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (const TypeId type = DynamicTypeIdOf(*pointer); type != TypeIdOf<T>()) {
      const auto entry = JsonTypeRegistry<T>::Instance().FindByType(type);
      if (!entry) ThrowUnregisteredJsonObject(TypeName<T>());
      out = Json::object();
      out["$type"] = entry->name;
      entry->write(*pointer, out);
      return;
    }
  }
  if constexpr (!std::is_abstract_v<T>) WriteJson(*pointer, out);
}

template <typename T>
void ReadPointee(const Json& in, std::shared_ptr<T>& pointer) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (!in.is_object()) ThrowJsonTypeMismatch("an object", in);
    const auto typeMember = in.find("$type");
    const bool namesDeclaredType =
        typeMember != in.end() && typeMember->is_string() &&
        typeMember->template get_ref<const std::string&>() == TypeName<T>();
    if (typeMember != in.end() && !namesDeclaredType) {
      if (!typeMember->is_string()) {
        Within("$type", [&] { ThrowJsonTypeMismatch("a class name", *typeMember); });
      }
      const std::string& name = typeMember->template get_ref<const std::string&>();
      const auto entry = JsonTypeRegistry<T>::Instance().FindByName(name);
      if (!entry) ThrowUnknownJsonType(name, TypeName<T>());
      std::shared_ptr<T> created = entry->create();
      entry->read(in, *created);
      pointer = std::move(created);
      return;
    }
    if constexpr (std::is_abstract_v<T>) ThrowMissingJsonType(TypeName<T>());
  }
  if constexpr (!std::is_abstract_v<T>) {
    auto created = std::make_shared<T>();
    ReadJson(in, *created);
    pointer = std::move(created);
  }
}

template <typename K>
std::string KeyToText(const K& key) {
  if constexpr (std::is_same_v<K, std::string>) {
    return key;
  } else if constexpr (std::is_enum_v<K>) {
    return std::to_string(static_cast<std::underlying_type_t<K>>(key));
  } else {
    return std::to_string(key);
  }
}

template <typename K>
K KeyFromText(const std::string& text) {
  if constexpr (std::is_same_v<K, std::string>) {
    return text;
  } else {
    using Integer = typename std::conditional_t<std::is_enum_v<K>, std::underlying_type<K>,
                                                std::type_identity<K>>::type;
    std::int64_t value = 0;
    if (!ParseJsonIntegerKey(text, value) || !std::in_range<Integer>(value)) {
      ThrowBadJsonKey(text, TypeName<Integer>());
    }
    return static_cast<K>(value);
  }
}

template <typename T>
T ReadInteger(const Json& in) {
  if (in.is_number_unsigned()) {
    const auto value = in.get<std::uint64_t>();
    if (!std::in_range<T>(value)) ThrowJsonOutOfRange(in, TypeName<T>());
    return static_cast<T>(value);
  }
  if (in.is_number_integer()) {
    const auto value = in.get<std::int64_t>();
    if (!std::in_range<T>(value)) ThrowJsonOutOfRange(in, TypeName<T>());
    return static_cast<T>(value);
  }
  ThrowJsonTypeMismatch("an integer", in);
}

template <typename T>
void WriteJson(const T& value, Json& out) {
  if constexpr (HasJsonAdapter<T>) {
    out = JsonAdapter<T>::Write(value);
  } else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
    out = value;
  } else if constexpr (std::is_same_v<T, float>) {
    out = JsonNumberFromFloat(value);
  } else if constexpr (std::is_arithmetic_v<T>) {
    out = value;
  } else if constexpr (std::is_enum_v<T>) {
    out = static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
    if (!value) {
      out = nullptr;
    } else if constexpr (IsOptional<T>::value) {
      WriteJson(*value, out);
    } else {
      WritePointee(value, out);
    }
  } else if constexpr (JsonMap<T>) {
    static_assert(kJsonKeyType<typename T::key_type>, "JSON map keys are text, integers or enums");
    out = Json::object();
    auto& members = out.template get_ref<Json::object_t&>();
    for (const auto& [key, item] : value) {
      auto& [text, json] = members.emplace_back(KeyToText(key), Json());
      Within(JsonKey{text}, [&] { WriteJson(item, json); });
    }
  } else if constexpr (JsonSequence<T>) {
    out = Json::array();
    std::size_t index = 0;
    for (const auto& item : value) {
      Within(JsonIndex{index++}, [&] { WriteJson(item, out.emplace_back()); });
    }
  } else if constexpr (Reflected<T>) {
    out = Json::object();
    WriteFields(value, out);
  } else {
    static_assert(sizeof(T) == 0, "no JSON form: add REFLECT(...) or a JsonAdapter specialisation");
  }
}

template <typename T>
void ReadJson(const Json& in, T& value) {
  if constexpr (HasJsonAdapter<T>) {
    JsonAdapter<T>::Read(in, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!in.is_boolean()) ThrowJsonTypeMismatch("true or false", in);
    value = in.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (in.is_null()) {
      value.clear();
    } else if (in.is_string()) {
      value = in.template get_ref<const std::string&>();
    } else {
      ThrowJsonTypeMismatch("a string", in);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!in.is_number()) ThrowJsonTypeMismatch("a number", in);
    const double number = in.get<double>();
    if (std::abs(number) > std::numeric_limits<T>::max()) ThrowJsonOutOfRange(in, TypeName<T>());
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T>) {
    value = ReadInteger<T>(in);
  } else if constexpr (std::is_enum_v<T>) {
    value = static_cast<T>(ReadInteger<std::underlying_type_t<T>>(in));
  } else if constexpr (IsOptional<T>::value) {
    if (in.is_null()) {
      value.reset();
    } else {
      if (!value) value.emplace();
      ReadJson(in, *value);
    }
  } else if constexpr (IsSharedPtr<T>::value) {
    if (in.is_null()) {
      value.reset();
    } else {
      ReadPointee(in, value);
    }
  } else if constexpr (JsonMap<T>) {
    static_assert(kJsonKeyType<typename T::key_type>, "JSON map keys are text, integers or enums");
    value.clear();
    if (in.is_null()) return;
    if (!in.is_object()) ThrowJsonTypeMismatch("an object", in);
    for (const auto& [text, item] : in.items()) {
      Within(JsonKey{text}, [&] {
        auto key = KeyFromText<typename T::key_type>(text);
        typename T::mapped_type mapped{};
        ReadJson(item, mapped);
        value.insert_or_assign(std::move(key), std::move(mapped));
      });
    }
  } else if constexpr (JsonSequence<T>) {
    value.clear();
    if (in.is_null()) return;
    if (!in.is_array()) ThrowJsonTypeMismatch("an array", in);
    for (std::size_t i = 0; i < in.size(); ++i) {
      Within(JsonIndex{i}, [&] {
        typename T::value_type item{};
        ReadJson(in[i], item);
        value.insert(value.end(), std::move(item));
      });
    }
  } else if constexpr (Reflected<T>) {
    if (in.is_null()) {
      value = T{};
    } else {
      ReadFields(in, value);
    }
  } else {
    static_assert(sizeof(T) == 0, "no JSON form: add REFLECT(...) or a JsonAdapter specialisation");
  }
}

}  // namespace detail

template <typename T>
Json ToJson(const T& value) {
  Json json;
  detail::WriteJson(value, json);
  return json;
}

template <typename T>
void FromJsonInto(const Json& json, T& value) {
  detail::ReadJson(json, value);
}

// Lets a "$type" of TypeName<Derived>() stand for Derived where a std::shared_ptr<Base> is read,
// and lets a Derived held there be written. Call once per pair at start-up, before any reading.
template <typename Derived, typename Base>
void RegisterJsonType() {
  static_assert(std::is_base_of_v<Base, Derived> && !std::is_same_v<Base, Derived>);
  static_assert(std::is_polymorphic_v<Base>, "only polymorphic bases carry \"$type\"");
  static_assert(Reflected<Derived>, "a registered class needs its REFLECT list");
  detail::JsonTypeRegistry<Base>::Instance().Add({
      ClassTypeIdOf<Derived>(),
      TypeName<Derived>(),
      [](const Base& value, Json& out) {
        detail::WriteFields(static_cast<const Derived&>(value), out);
      },
      []() -> std::shared_ptr<Base> { return std::make_shared<Derived>(); },
      [](const Json& in, Base& value) { detail::ReadFields(in, static_cast<Derived&>(value)); },
  });
}

}  // namespace platform
