/*
 * Checks the text, then parses it, and turns the failures of both steps into a std::runtime_error
 * whose message starts with the file's name.
 */
#include "platform/storage/file_json.hpp"

#include <stdexcept>

#include "platform/core/json.hpp"

namespace platform::storage {

nlohmann::json ParseFileJson(std::string_view text, const std::string& file) {
  try {
    CheckJsonText(text);
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const JsonError& e) {
    throw std::runtime_error(file + ": " + e.Problem());
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(file + ": malformed JSON: " + e.what());
  }
}

}  // namespace platform::storage
