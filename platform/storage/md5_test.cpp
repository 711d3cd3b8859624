/*
 * Compares the digests of known contents with fixed values and expects a missing file to throw.
 */
#include "platform/storage/md5.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/storage/testing/temp_dir.hpp"

namespace platform::storage {
namespace {

TEST(Md5HexOfFile, GivesUpperCaseHexOfTheFileBytes) {
  TempDir dir;
  // Larger than the 64 KB read buffer: it takes four reads, the last one giving 3392 bytes.
  std::string large(200000, '\0');
  for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>((i * 7 + 3) % 251);
  struct Case {
    std::string bytes;
    const char* digest;
  };
  for (const auto& [bytes, digest] : {Case{"", "D41D8CD98F00B204E9800998ECF8427E"},
                                      Case{"abc", "900150983CD24FB0D6963F7D28E17F72"},
                                      Case{large, "40F3587844B8C6BCE33CE9248A561EBB"}}) {
    // The temporary stream closes at the end of this statement, so the bytes are written before
    // the digest reads them.
    std::ofstream(dir / "f", std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_EQ(Md5HexOfFile(dir / "f"), digest);
  }
  EXPECT_THROW(Md5HexOfFile(dir / "missing"), std::runtime_error);
}

}  // namespace
}  // namespace platform::storage
