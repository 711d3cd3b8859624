#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace platform {
namespace detail {

// The one reader of the compiler's function signature, for every type name in the system.
template <typename T>
constexpr const char* RawTypeSignature() {
  return __PRETTY_FUNCTION__;  // "... [with T = ns::Foo<ns::Bar>]" (gcc) or "... [T = ...]" (clang)
}
template <template <typename...> class Tmpl>
constexpr const char* RawTemplateSignature() {
  return __PRETTY_FUNCTION__;  // "... [with Tmpl = std::vector]"
}

// The template argument named in a signature of the two functions above (which return a plain
// pointer, so the compiler appends no "; alias = ..." clause).
constexpr std::string_view SignatureArgument(std::string_view signature) {
  constexpr std::string_view marker = " = ";
  const std::size_t begin = signature.find(marker) + marker.size();
  const std::size_t end = signature.rfind(']');
  return signature.substr(begin, end - begin);
}

template <std::size_t N>
struct SimpleName {
  std::array<char, N> chars{};
  std::size_t size = 0;
};

// Drops every qualifier ("ns::", "Outer::", "Outer<int>::", "{anonymous}::", "f()::") at every
// nesting level of template arguments: each "::" cuts the output back to where the current
// segment (after "<", "(", "," or " " of the same nesting level) began.
template <std::size_t N>
constexpr SimpleName<N> StripQualifiers(std::string_view full) {
  SimpleName<N> result;
  constexpr std::size_t kMaxDepth = 32;
  std::array<std::size_t, kMaxDepth> segmentStart{};
  std::size_t depth = 0;
  for (std::size_t i = 0; i < full.size(); ++i) {
    const char c = full[i];
    if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
      result.size = segmentStart[depth];
      ++i;
      continue;
    }
    result.chars[result.size++] = c;
    if ((c == '<' || c == '(') && depth + 1 < kMaxDepth) {
      segmentStart[++depth] = result.size;
    } else if ((c == '>' || c == ')') && depth > 0) {
      --depth;
    } else if (c == ',' || c == ' ') {
      segmentStart[depth] = result.size;
    }
  }
  return result;
}

template <typename T>
struct TypeNameOf {
  static constexpr std::string_view kFull = SignatureArgument(RawTypeSignature<T>());
  static constexpr auto kSimple = StripQualifiers<kFull.size()>(kFull);
};

template <template <typename...> class Tmpl>
struct TemplateNameOf {
  static constexpr std::string_view kFull = SignatureArgument(RawTemplateSignature<Tmpl>());
  static constexpr auto kSimple = StripQualifiers<kFull.size()>(kFull);
};

}  // namespace detail

// The simple class name of T, for class names used as data (event names, screen ids, record
// keys): no namespaces or enclosing classes, template arguments kept but stripped the
// same way ("Wrapper<Item, int>"). Computed at compile time; stable across builds and compilers of
// the same family, unlike typeid().name().
template <typename T>
constexpr std::string_view TypeName() {
  using Name = detail::TypeNameOf<std::remove_cvref_t<T>>;
  return {Name::kSimple.chars.data(), Name::kSimple.size};
}

// T's name with its namespaces and enclosing classes, as the compiler spells it, for messages
// ("game::LevelDataBlueprint").
template <typename T>
constexpr std::string_view QualifiedTypeName() {
  return detail::TypeNameOf<T>::kFull;
}

// The open template itself ("vector" and "std::vector" for every std::vector<T>).
template <template <typename...> class Tmpl>
constexpr std::string_view TemplateName() {
  using Name = detail::TemplateNameOf<Tmpl>;
  return {Name::kSimple.chars.data(), Name::kSimple.size};
}
template <template <typename...> class Tmpl>
constexpr std::string_view QualifiedTemplateName() {
  return detail::TemplateNameOf<Tmpl>::kFull;
}

}  // namespace platform
