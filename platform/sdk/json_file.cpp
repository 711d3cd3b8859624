/*
 * Reads and writes whole JSON files, turning failures into a console error and an empty or false
 * result. Reading checks the text before parsing it; writing fills a ".tmp" neighbour first and
 * renames it last.
 */
#include "platform/sdk/json_file.hpp"

#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "platform/core/console.hpp"
#include "platform/core/json.hpp"

namespace platform::sdk {

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return std::nullopt;
  if (std::filesystem::is_directory(path, error)) {
    Console::LogError(path.string() + ": is a folder, not a file");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A failed open sets the fail bit without the end-of-file bit and lands here; an empty file
  // passes and fails in the parse.
  if (!in && !in.eof()) {
    Console::LogError(path.string() + ": cannot be read");
    return std::nullopt;
  }
  try {
    CheckJsonText(text);
    return nlohmann::json::parse(text);
  } catch (const JsonError& e) {
    Console::LogError(path.string() + ": " + e.Problem());
  } catch (const nlohmann::json::exception& e) {
    Console::LogError(path.string() + ": malformed JSON: " + e.what());
  }
  return std::nullopt;
}

bool WriteJsonFileAtomically(const std::filesystem::path& path, const nlohmann::json& content) {
  std::error_code error;
  // If the folder cannot be made, opening the temporary file fails below and is reported there.
  std::filesystem::create_directories(path.parent_path(), error);
  auto temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    // Invalid UTF-8 becomes a replacement character; the default handler would throw.
    out << content.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    // Pushes out buffered bytes so that a full disk shows in the check below.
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
