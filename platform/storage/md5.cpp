/*
 * Feeds a file to OpenSSL's MD5 in 64 KB pieces, so memory use does not grow with the file, and
 * formats the digest as hexadecimal.
 */
#include "platform/storage/md5.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <fstream>
#include <memory>
#include <stdexcept>

namespace platform::storage {

std::string Md5HexOfFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("Cannot read " + file.string());
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                  &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  char buffer[64 * 1024];
  while (in) {
    in.read(buffer, sizeof buffer);
    // A short last read sets the fail state, but gcount still tells how many bytes came: 70000
    // bytes arrive as 65536 and then 4464. An empty file adds nothing to the digest.
    if (in.gcount() > 0) {
      EVP_DigestUpdate(context.get(), buffer, static_cast<std::size_t>(in.gcount()));
    }
  }
  if (in.bad()) throw std::runtime_error("Cannot read " + file.string());
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_DigestFinal_ex(context.get(), digest, &length);
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i)
    fmt::format_to(std::back_inserter(hex), "{:02X}", digest[i]);
  return hex;
}

}  // namespace platform::storage
