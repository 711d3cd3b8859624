#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace platform::sdk::ads_mobile {

enum class AdPosition {
  Top = 0,
  Bottom = 1,
  TopLeft = 2,
  TopRight = 3,
  BottomLeft = 4,
  BottomRight = 5
};

// A banner's size in device-independent units.
struct AdSize {
  int width = 0;
  int height = 0;

  static constexpr AdSize Banner() { return {320, 50}; }
  friend bool operator==(const AdSize&, const AdSize&) = default;
};

struct AdRequest {
  std::map<std::string, std::string> extras;
};

struct AdError {
  std::string message;
  const std::string& GetMessage() const { return message; }
};

// The value of one paid impression.
struct AdValue {
  std::int64_t valueMicros = 0;  // in millionths of the currency unit
  std::string currencyCode;
};

struct Reward {
  std::string type;
  double amount = 0;
};

}  // namespace platform::sdk::ads_mobile
