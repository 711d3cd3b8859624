/*
 * Takes a given folder or makes a fresh one, and records which, so that destruction deletes only a
 * folder made here.
 */
#include "testkit/data_folder.hpp"

#include <stdlib.h>

#include <stdexcept>
#include <string>
#include <system_error>

namespace testkit {

DataFolder::DataFolder(std::optional<std::filesystem::path> given) {
  if (given) {
    path_ = std::move(*given);
    return;
  }
  std::string pattern = (std::filesystem::temp_directory_path() / "bramblet-play-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in pattern, so path_ is set afterwards.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("cannot make a data folder like " + pattern);
  }
  path_ = pattern;
  owned_ = true;
}

DataFolder::~DataFolder() {
  if (!owned_) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace testkit
