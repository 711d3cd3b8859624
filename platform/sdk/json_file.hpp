#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace platform::sdk {

// Reads a JSON file. None when the file is absent, or unreadable, a folder or malformed (then an
// error "<file>: <problem>" goes to the console).
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& path);

// Writes a JSON file through a temporary file renamed over the old one, so a crash leaves the
// old file or the new one, never half of one. Creates the folder. False (with a console error)
// when it cannot.
bool WriteJsonFileAtomically(const std::filesystem::path& path, const nlohmann::json& content);

}  // namespace platform::sdk
