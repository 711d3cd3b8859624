#pragma once

#include <string>
#include <string_view>

#include "framework/config/i_game_config.hpp"
#include "platform/core/reflect.hpp"

namespace services {

// The analytics settings, a sub-configuration of the kit configuration asset. The keys are
// client keys of the app's accounts: they come from the authored asset only and are never logged.
class AnalyticConfig final : public framework::IGameConfig {
 public:
  static constexpr std::string_view AdjustSymbol = "ADJUST";
  static constexpr std::string_view AppsflyerSymbol = "APPSFLYER";
  static constexpr std::string_view ByteBrewSymbol = "BYTEBREW";

  // Makes the class readable from the kit configuration asset; call before it is loaded.
  static void RegisterJsonType();

  // The Android dev key; empty when none is authored.
  const std::string& AppsflyerDevKey() const { return appsflyerDevKeyAndroid; }
  // The identifier of the running app, given by the installer.
  const std::string& AppsflyerAppId() const { return appsflyerAppId_; }
  void SetAppsflyerAppId(std::string appId) { appsflyerAppId_ = std::move(appId); }

  bool isAdjustEnabled = false;
  bool isAppsflyerEnabled = false;
  std::string appsflyerDevKeyIos;
  std::string appsflyerDevKeyAndroid;
  std::string appsflyerAppIdIos;
  bool isByteBrewEnabled = true;
  bool androidEnabled = false;
  std::string byteBrewAppIdAndroid;
  std::string byteBrewSDKKeyAndroid;
  bool iosEnabled = false;
  std::string byteBrewAppIdIos;
  std::string byteBrewSDKKeyIos;

 private:
  std::string appsflyerAppId_;
};

REFLECT(AnalyticConfig, isAdjustEnabled, isAppsflyerEnabled, appsflyerDevKeyIos,
        appsflyerDevKeyAndroid, appsflyerAppIdIos, isByteBrewEnabled, androidEnabled,
        byteBrewAppIdAndroid, byteBrewSDKKeyAndroid, iosEnabled, byteBrewAppIdIos,
        byteBrewSDKKeyIos);

}  // namespace services
