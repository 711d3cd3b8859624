#pragma once

#include <string>

namespace framework {

class MD5Utils {
 public:
  MD5Utils() = delete;

  // The MD5 digest of the file's bytes as 32 upper-case hexadecimal digits; the empty text, after
  // an error line on the console, when the file cannot be read. Never throws.
  static std::string GetMD5HashFromFile(const std::string& fileName);
};

}  // namespace framework
