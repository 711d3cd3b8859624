/*
 * Builds the simulation settings by laying the values of a JSON file over the struct's defaults.
 * Load passes each field to a small reader, which overwrites it only when the key is present and
 * its value acceptable. A bad value therefore costs one warning and leaves the other keys in
 * effect.
 */
#include "platform/sdk/simulation_settings.hpp"

#include "platform/core/console.hpp"
#include "platform/sdk/json_file.hpp"

namespace platform::sdk {

// The match is exact and case-sensitive: "off" is accepted, "Off" is not.
std::optional<AdsMode> ParseAdsMode(std::string_view text) {
  if (text == "fill") return AdsMode::Fill;
  if (text == "off") return AdsMode::Off;
  if (text == "fail") return AdsMode::Fail;
  return std::nullopt;
}

namespace {

void Reject(std::string_view key, std::string_view why) {
  Console::LogWarning(std::string(SimulationSettings::kFileName) + ": \"" + std::string(key) +
                      "\" " + std::string(why) + "; the default is kept");
}

void ReadNonNegative(const nlohmann::json& file, std::string_view key, double& target) {
  auto it = file.find(key);
  if (it == file.end()) return;
  // The type test must come first, since get<double>() throws on a text or an object. Zero is
  // accepted; -1 is rejected and `target` keeps its value.
  if (!it->is_number() || it->get<double>() < 0) return Reject(key, "must be a number >= 0");
  target = it->get<double>();
}

void ReadBool(const nlohmann::json& file, std::string_view key, bool& target) {
  auto it = file.find(key);
  if (it == file.end()) return;
  if (!it->is_boolean()) return Reject(key, "must be true or false");
  target = it->get<bool>();
}

void ReadText(const nlohmann::json& file, std::string_view key, std::string& target) {
  auto it = file.find(key);
  if (it == file.end()) return;
  if (!it->is_string()) return Reject(key, "must be a text");
  target = it->get<std::string>();
}

}  // namespace

SimulationSettings SimulationSettings::Load(const std::filesystem::path& dataDir) {
  SimulationSettings settings;
  // Set before the file is read, so the early returns below also carry the folder.
  settings.dataDir = dataDir;
  auto file = ReadJsonFile(dataDir / kFileName);
  // An absent file is normal and stays silent here; ReadJsonFile has already reported a malformed
  // one.
  if (!file) return settings;
  if (!file->is_object()) {
    Console::LogWarning(std::string(kFileName) + " must hold a JSON object; defaults are used");
    return settings;
  }
  std::string ads;
  ReadText(*file, "ads", ads);
  // Still empty when the key is missing, when its value is not a text (ReadText has warned) or
  // when the text is empty; the default mode stays in each case.
  if (!ads.empty()) {
    if (auto mode = ParseAdsMode(ads)) {
      settings.ads = *mode;
    } else {
      Reject("ads", "must be \"fill\", \"off\" or \"fail\"");
    }
  }
  ReadNonNegative(*file, "ad_load_seconds", settings.adLoadSeconds);
  ReadNonNegative(*file, "ad_show_seconds", settings.adShowSeconds);
  ReadNonNegative(*file, "ad_revenue", settings.adRevenue);
  ReadText(*file, "ad_currency", settings.adCurrency);
  ReadNonNegative(*file, "sdk_init_seconds", settings.sdkInitSeconds);
  ReadNonNegative(*file, "remote_fetch_seconds", settings.remoteFetchSeconds);
  ReadNonNegative(*file, "consent_seconds", settings.consentSeconds);
  ReadBool(*file, "consent_form_required", settings.consentFormRequired);
  ReadNonNegative(*file, "consent_form_seconds", settings.consentFormSeconds);
  return settings;
}

}  // namespace platform::sdk
