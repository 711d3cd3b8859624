/*
 * Builds the key table from a JSON asset, completes it with the built-in ad keys and looks rows up
 * by scanning its lists. Loading puts the authored rows in before the defaults, and this order
 * lets authored rows win. Lookups return pointers into the vectors, so a later append to the same
 * list can invalidate them.
 */
#include "services/remote_config/remote_config_setting.hpp"

#include <array>
#include <utility>

#include "platform/core/console.hpp"
#include "platform/core/json.hpp"

namespace services {
namespace {

// The ad keys and their defaults, in the order they are appended.
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kAdKeys{{
    {"enable_banner_ad", "true"},
    {"enable_interstitial_ad", "true"},
    {"enable_mrec_ad", "true"},
    {"enable_aoa_ad", "true"},
    {"enable_rewarded_ad", "true"},
    {"enable_rewarded_interstitial_ad", "true"},
    {"enable_native_ad", "true"},
    {"enable_collapsible_banner", "false"},
    {"interval_load_ads", "5"},
    {"enable_ads", "true"},
    {"aoa_loading_threshold", "5"},
    {"min_pause_second_to_show_aoa_ad", "0"},
    {"aoa_start_session", "2"},
    {"use_aoa_admob", "true"},
    {"interstitial_ad_interval", "15"},
    {"interstitial_ad_start_level", "1"},
    {"interstitial_ad_active_placements", ""},
    {"delay_first_inters_ad_interval", "0"},
    {"delay_first_inters_new_session", "0"},
    {"reset_inter_ad_interval_after_reward_ad", "true"},
    {"is_inters_instead_aoa_resume", "false"},
    {"Rewared_ad_free_placements", ""},
    {"colapsible_banner_ad_interval", "0"},
    {"collapsible_banner_expand_on_refresh_interval", "0"},
    {"enable_collapsible_banner_fallback", "false"},
    {"collapsible_banner_auto_refresh_enabled", "true"},
    {"collapsible_banner_expand_on_refresh_enabled", "false"},
}};

// The comparison is exact, including letter case, and the first of several equal keys wins.
const RemoteConfig* FindIn(const std::vector<RemoteConfig>& list, std::string_view key) {
  for (const RemoteConfig& entry : list) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<RemoteConfigSetting> RemoteConfigSetting::Load(
    const platform::storage::Resources& resources) {
  auto setting = std::make_shared<RemoteConfigSetting>();
  if (auto json = resources.LoadSettings(ResourcePath)) {
    platform::FromJsonInto(platform::Json(*json), *setting);
  }
  // Must follow the JSON: an authored "interstitial_ad_interval" of 30 is then found and its
  // default of 15 is not appended.
  setting->OnEnable();
  return setting;
}

void RemoteConfigSetting::OnEnable() {
  for (const auto& [key, value] : kAdKeys) TryAddAddsConfig(std::string(key), std::string(value));
}

const RemoteConfig* RemoteConfigSetting::GetRemoteConfig(std::string_view key) const {
  // The list order is the precedence: a key held by both the ads and the misc list answers with
  // its ads row.
  for (const auto* list : {&mAdsRemoteConfigs, &mMiscRemoteConfigs, &mGameRemoteConfigs}) {
    if (const RemoteConfig* found = FindIn(*list, key)) return found;
  }
  platform::Console::LogError(
      std::string("RemoteConfigSetting.GetRemoteConfig: Cannot find remote config with key: ") +
      std::string(key));
  return nullptr;
}

bool RemoteConfigSetting::TryAddAddsConfig(const std::string& key, const std::string& value) {
  // The misc and game lists are not searched, so a key they hold can still be added here, and its
  // new row then hides theirs in GetRemoteConfig.
  if (FindIn(mAdsRemoteConfigs, key)) return false;
  // The key doubles as the remote name, and both platforms get the same texts.
  mAdsRemoteConfigs.emplace_back(key, key, value);
  return true;
}

}  // namespace services
