/*
 * Names the ad formats and gives each one a fixed lowercase text, usable in constant expressions;
 * a value outside the enum gives "unknown".
 */
#pragma once

#include <string_view>

namespace platform::sdk {

enum class AdFormat { Banner, MRec, Interstitial, Rewarded, AppOpen };

constexpr std::string_view ToString(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "banner";
    case AdFormat::MRec:
      return "mrec";
    case AdFormat::Interstitial:
      return "interstitial";
    case AdFormat::Rewarded:
      return "rewarded";
    case AdFormat::AppOpen:
      return "app_open";
  }
  return "unknown";
}

}  // namespace platform::sdk
