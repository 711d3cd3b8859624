#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/date_time.hpp"
#include "platform/core/random.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/di/deps.hpp"
#include "platform/storage/player_prefs.hpp"

namespace services {

// The device and install facts of the analytics core. The install id, install date and first-
// launch mark live in the player-preferences store for the life of the installation; the other
// facts are not known on this platform and stay none.
class DeviceInfo {
 public:
  using Dependencies = platform::di::Deps<platform::storage::IPlayerPrefs, platform::ISystemClock,
                                          platform::IRandom>;

  static constexpr std::string_view InstallIdKey = "sdk.install_id";
  static constexpr std::string_view InstallDateKey = "sdk.install_date";
  static constexpr std::string_view FirstLaunchKey = "sdk.game_previously_lanched";
  // The invariant culture's general date and time form the install date is stored in.
  static constexpr std::string_view InstallDateFormat = "MM/dd/yyyy HH:mm:ss";

  DeviceInfo(std::shared_ptr<platform::storage::IPlayerPrefs> prefs,
             std::shared_ptr<platform::ISystemClock> clock,
             std::shared_ptr<platform::IRandom> random);

  std::optional<std::string> BundleId() const { return std::nullopt; }
  std::optional<std::string> GameVersion() const { return std::nullopt; }
  std::optional<std::string> GameBuildNumber() const { return std::nullopt; }
  std::optional<std::string> Language() const { return std::nullopt; }
  std::optional<std::string> Country() const { return std::nullopt; }
  std::optional<std::string> OSVersion() const { return std::nullopt; }
  std::optional<std::string> Family() const { return std::nullopt; }
  std::optional<std::string> Make() const { return std::nullopt; }
  std::optional<std::string> Gaid() const { return std::nullopt; }
  std::optional<std::string> AndroidId() const { return std::nullopt; }
  bool IsTestflightBuild() const { return false; }

  const std::optional<std::string>& Platform() const { return platform_; }
  void SetPlatform(std::string platform) { platform_ = std::move(platform); }

  // Made on first read with the install date (a new random GUID, 36 lower-case characters).
  std::string InstallId();
  // True only at the first read on a new installation.
  bool IsFirstLaunch();
  // The stored install date; none before the install id was made or when unreadable.
  std::optional<platform::DateTime> InstallDate() const;

  // Reads "M/d/yyyy H:mm:ss" (the stored form); none for anything else.
  static std::optional<platform::DateTime> ParseInstallDate(std::string_view text);

 private:
  std::shared_ptr<platform::storage::IPlayerPrefs> prefs_;
  std::shared_ptr<platform::ISystemClock> clock_;
  std::shared_ptr<platform::IRandom> random_;
  std::optional<std::string> platform_;
};

}  // namespace services
