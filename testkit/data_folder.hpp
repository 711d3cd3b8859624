#pragma once

#include <filesystem>
#include <optional>

namespace testkit {

// The player's data folder of a driven game: a given one, kept; or a fresh one under the system's
// temporary folder, removed with everything in it when this goes.
class DataFolder {
 public:
  // Throws std::runtime_error when no fresh folder can be made.
  explicit DataFolder(std::optional<std::filesystem::path> given = std::nullopt);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
  bool owned_ = false;
};

}  // namespace testkit
