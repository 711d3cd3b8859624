#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// A prefab or scene file that cannot be built: malformed text, an unknown component class, a bad
// field value or reference path. The message reads "<file>: <object path>: <problem>".
class PrefabError : public std::runtime_error {
 public:
  PrefabError(std::string file, std::string objectPath, const std::string& problem)
      : std::runtime_error(file + ": " + (objectPath.empty() ? "" : objectPath + ": ") + problem),
        file_(std::move(file)),
        objectPath_(std::move(objectPath)) {}

  const std::string& File() const noexcept { return file_; }
  // Where in the file ("Popup/Panel/Close"); empty for the file as a whole.
  const std::string& ObjectPath() const noexcept { return objectPath_; }

 private:
  std::string file_;
  std::string objectPath_;
};

}  // namespace platform
