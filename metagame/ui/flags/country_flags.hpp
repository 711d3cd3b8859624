#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/di/inject_attribute.hpp"
#include "platform/core/random.hpp"
#include "platform/core/reflect.hpp"
#include "platform/device/application.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/sprite.hpp"

namespace metagame {

// Flags by lower-case two-letter country code: the device's own, a given code's, and random
// ones for simulated opponents, drawn mostly from a fixed set of preferred countries. Each
// picture's name is its code; "us" is the fallback of every lookup. The random source and the
// device come from the container that built or injected the component, else from the current
// scene's scope when first needed.
class CountryFlags : public platform::Component, public framework::InjectAttribute<CountryFlags> {
 public:
  using Sprite = std::shared_ptr<const platform::ui::Sprite>;
  using InjectDependencies = platform::di::Deps<platform::IRandom, platform::device::IApplication>;

  static constexpr int RATE_PREFER_COUNTRY = 85;
  static constexpr std::array<std::string_view, 12> ListPreferCountry = {
      "us", "kr", "vn", "jp", "in", "sa", "es", "pt", "tr", "pl", "th", "ru"};

  void Construct(std::shared_ptr<platform::IRandom> random,
                 std::shared_ptr<platform::device::IApplication> device);
  void Awake() override;

  // The flag of the country the device language points to.
  Sprite GetLocalDeviceFlagByDeviceLang();
  // The default flag for an empty code or one without a picture.
  Sprite GetFlag(std::string_view countryCode) const;
  // A code drawn uniformly from every flag's; empty when there is no flag.
  std::string RandomCountryCode();
  Sprite GetRandomFlag();
  // Draws 0..99: below RATE_PREFER_COUNTRY a preferred country, else any flag's; the drawn code
  // goes to `countryCode` even when it has no picture (then the default flag is returned).
  Sprite GetRandomFlag(std::string& countryCode);
  // Keeps the image's width, shows the flag and makes the image 4:3.
  static void ApplyFlagToImage(platform::ui::Image& image, Sprite flag);

  std::vector<Sprite> listFlagSpite;
  std::vector<std::string> listCountryCode;
  Sprite spFlagDefault;
  std::unordered_map<std::string, Sprite> dictFlags;

 private:
  // Fills the maps from the pictures; a repeated name is skipped and, without a "us" picture,
  // the first one is the default, each with a warning, so lookups never yield nothing.
  void Init();
  // Throws std::logic_error when no scene scope is loaded.
  void InjectFromScene();
  platform::IRandom& Random();

  std::shared_ptr<platform::IRandom> random_;
  std::shared_ptr<platform::device::IApplication> device_;
};

REFLECT(CountryFlags, listFlagSpite);

}  // namespace metagame
