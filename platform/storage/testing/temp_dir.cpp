/*
 * Creates a private folder from a name pattern and deletes it with its contents, ignoring errors
 * because a destructor must not throw.
 */
#include "platform/storage/testing/temp_dir.hpp"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace platform::storage {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "bramblet-XXXXXX").string();
  // mkdtemp writes the chosen name into the pattern itself.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "Cannot create a temporary folder");
  }
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace platform::storage
