/*
 * Indexes the pictures by name once, in Awake, and answers lookups from that map, with
 * spFlagDefault standing in for a code it lacks. Random picks index either listCountryCode, which
 * holds the map's keys in picture order, or the fixed preferred list. Lookups read only what Init
 * has filled, so they need Awake to have run.
 */
#include "metagame/ui/flags/country_flags.hpp"

#include "framework/di/di_extensions.hpp"
#include "framework/utilities/region_helper.hpp"
#include "platform/core/console.hpp"
#include "platform/engine/rect_transform.hpp"

namespace metagame {

void CountryFlags::Construct(std::shared_ptr<platform::IRandom> random,
                             std::shared_ptr<platform::device::IApplication> device) {
  random_ = std::move(random);
  device_ = std::move(device);
}

void CountryFlags::Awake() { Init(); }

void CountryFlags::Init() {
  if (!listCountryCode.empty()) return;
  for (const Sprite& flag : listFlagSpite) {
    if (!flag) continue;
    // emplace keeps the earlier entry, so the first of equal names wins. Skipping the code as well
    // keeps listCountryCode free of repeats and its random draw uniform.
    if (!dictFlags.emplace(flag->name, flag).second) {
      std::string warning("CountryFlags: a second flag named '");
      platform::Console::LogWarning(warning.append(flag->name).append("' is skipped"));
      continue;
    }
    listCountryCode.push_back(flag->name);
  }
  if (auto us = dictFlags.find("us"); us != dictFlags.end()) {
    spFlagDefault = us->second;
  } else if (!listCountryCode.empty()) {
    spFlagDefault = dictFlags.at(listCountryCode.front());
    std::string warning("CountryFlags: no flag named 'us'; '");
    platform::Console::LogWarning(
        warning.append(listCountryCode.front()).append("' is the default"));
  }
}

void CountryFlags::InjectFromScene() {
  // Sets both members, so a call made because one is missing replaces the other too.
  auto container = framework::DIExtensions::GetCurrentContainer();
  Construct(container->Resolve<platform::IRandom>(),
            container->Resolve<platform::device::IApplication>());
}

platform::IRandom& CountryFlags::Random() {
  if (!random_) InjectFromScene();
  return *random_;
}

CountryFlags::Sprite CountryFlags::GetLocalDeviceFlagByDeviceLang() {
  if (!device_) InjectFromScene();
  return GetFlag(framework::RegionHelper::GetCountryCodeByDeviceLang(*device_));
}

CountryFlags::Sprite CountryFlags::GetFlag(std::string_view countryCode) const {
  if (countryCode.empty()) return spFlagDefault;
  // The match is case-sensitive: "JP" misses "jp" and gets the default.
  auto flag = dictFlags.find(std::string(countryCode));
  return flag == dictFlags.end() ? spFlagDefault : flag->second;
}

std::string CountryFlags::RandomCountryCode() {
  if (listCountryCode.empty()) return {};
  // The upper bound is exclusive, so size() is never drawn as an index.
  return listCountryCode[Random().Range(0, static_cast<int>(listCountryCode.size()))];
}

CountryFlags::Sprite CountryFlags::GetRandomFlag() { return GetFlag(RandomCountryCode()); }

CountryFlags::Sprite CountryFlags::GetRandomFlag(std::string& countryCode) {
  // Takes two draws, first the pool and then the index; with no flags loaded, the second pool
  // needs no index draw.
  if (Random().Range(0, 100) < RATE_PREFER_COUNTRY) {
    countryCode = ListPreferCountry[Random().Range(0, static_cast<int>(ListPreferCountry.size()))];
  } else {
    countryCode = RandomCountryCode();
  }
  return GetFlag(countryCode);
}

void CountryFlags::ApplyFlagToImage(platform::ui::Image& image, Sprite flag) {
  image.SetSprite(std::move(flag));
  if (auto* rect = image.GetRectTransform()) {
    // Only the height changes: a width of 120 gives 90.
    rect->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical,
                                    rect->GetRect().width * 0.75f);
  }
}

}  // namespace metagame
