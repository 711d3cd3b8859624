/*
 * Trims ids by narrowing a view; AutoTrimId then copies the result.
 */
#include "services/ads/settings/cross_platform_id.hpp"

namespace services {

std::string Util::AutoTrimId(std::string_view id) { return std::string(TrimmedId(id)); }

std::string_view Util::TrimmedId(std::string_view id) {
  // The range covers tab, line feed, vertical tab, form feed and carriage return.
  const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  while (!id.empty() && isSpace(id.front())) id.remove_prefix(1);
  while (!id.empty() && isSpace(id.back())) id.remove_suffix(1);
  return id;
}

}  // namespace services
