/*
 * Flattens the members of a JSON object file into a map of texts, built on ReadJsonFile.
 */
#include "platform/sdk/remote_values.hpp"

#include <system_error>

#include "platform/core/console.hpp"
#include "platform/sdk/json_file.hpp"

namespace platform::sdk {

std::optional<RemoteValues> ReadRemoteValues(const std::filesystem::path& path) {
  std::error_code error;
  // Tested here because ReadJsonFile returns none for an absent file as well as a broken one, and
  // callers must tell an empty map from a failure.
  if (!std::filesystem::exists(path, error)) return RemoteValues{};
  auto content = ReadJsonFile(path);
  if (!content) return std::nullopt;
  if (!content->is_object()) {
    Console::LogError("Remote values in " + path.string() + " must be a JSON object");
    return std::nullopt;
  }
  RemoteValues values;
  for (const auto& [key, value] : content->items()) {
    if (value.is_null()) continue;
    // Dumping a string would keep its JSON quotes, so texts are taken directly.
    values[key] = value.is_string()
                      ? value.get<std::string>()
                      : value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return values;
}

}  // namespace platform::sdk
