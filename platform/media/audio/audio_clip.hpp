#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace platform::media {

// A sound: its name, its length in seconds and the file it plays. The clip carries no samples:
// sources keep time by its length, and an audio output (the desktop front end) plays the file.
class AudioClip {
 public:
  AudioClip(std::string name, double length, std::optional<std::filesystem::path> file = {})
      : name_(std::move(name)), length_(length < 0 ? 0 : length), file_(std::move(file)) {}

  const std::string& Name() const noexcept { return name_; }
  double Length() const noexcept { return length_; }
  const std::optional<std::filesystem::path>& File() const noexcept { return file_; }

 private:
  std::string name_;
  double length_;
  std::optional<std::filesystem::path> file_;
};

}  // namespace platform::media
