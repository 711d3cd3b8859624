/*
 * Wraps the storage digest so that a std::exception becomes a console error line and an empty
 * result.
 */
#include "framework/utilities/md5_utils.hpp"

#include <exception>

#include "platform/core/console.hpp"
#include "platform/storage/md5.hpp"

namespace framework {

std::string MD5Utils::GetMD5HashFromFile(const std::string& fileName) {
  try {
    return platform::storage::Md5HexOfFile(fileName);
  } catch (const std::exception& e) {
    platform::Console::LogError(e.what());
    return "";
  }
}

}  // namespace framework
