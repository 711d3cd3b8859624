/*
 * Hashes a callback key from the same fields its equality compares, so equal keys land in the same
 * bucket.
 */
#include "framework/signals/callback_key.hpp"

#include <functional>
#include <string_view>

namespace framework {

std::size_t CallbackKeyHash::operator()(const CallbackKey& key) const noexcept {
  std::size_t hash = std::hash<const void*>()(key.target);
  // The running hash is shifted into each step, so the result depends on the order in which values
  // are mixed as well as on the values.
  auto mix = [&hash](std::size_t value) {
    hash ^= value + 0x9e3779b97f4a7c15ull + (hash << 6) + (hash >> 2);
  };
  mix(std::hash<platform::TypeId>()(key.signal));
  mix(std::hash<platform::TypeId>()(key.method));
  // Takes all 16 bytes, even when the method pointer is shorter: the key's factories leave the
  // rest zero, so equal callbacks still hash alike.
  mix(std::hash<std::string_view>()(std::string_view(
      reinterpret_cast<const char*>(key.methodBits.data()), key.methodBits.size())));
  return hash;
}

}  // namespace framework
