#include "platform/sdk/json_file.hpp"

#include <fstream>
#include <system_error>

#include "platform/core/console.hpp"

namespace platform::sdk {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Console::LogError("Cannot read " + path.string());
    return std::nullopt;
  }
  auto content = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (content.is_discarded()) {
    Console::LogError("Malformed JSON in " + path.string());
    return std::nullopt;
  }
  return content;
}

bool WriteJsonFileAtomically(const std::filesystem::path& path, const nlohmann::json& content) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  auto temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << content.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    out.flush();
    if (!out) {
      Console::LogError("Cannot write " + temporary.string());
      return false;
    }
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    Console::LogError("Cannot replace " + path.string() + ": " + error.message());
    return false;
  }
  return true;
}

}  // namespace platform::sdk
