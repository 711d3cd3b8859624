#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform::sdk {

// Remote configuration values by key, as the texts a configuration service hands out.
using RemoteValues = std::map<std::string, std::string>;

// Reads remote values from a JSON object file: {"enable_ads": true, "interval_load_ads": 5,
// "interstitial_ad_active_placements": "BtnExit,BtnShop"}. Texts stay as written, booleans and
// numbers become their JSON text ("true", "5", "2.5"), objects and arrays their compact JSON
// text; null members are left out. An absent file gives no values; a file that cannot be read or
// is not a JSON object gives none (with a console error).
std::optional<RemoteValues> ReadRemoteValues(const std::filesystem::path& path);

}  // namespace platform::sdk
