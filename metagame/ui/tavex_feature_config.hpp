#pragma once

#include <memory>

#include "framework/lifecycle/i_initializable.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/di/deps.hpp"
#include "services/remote_config/i_remote_config.hpp"

namespace metagame {

// The remote on/off switches of the optional features. Each starts on and takes its remote value
// (the key of the same name) once, in the first frame after the first successful fetch; later
// fetches change nothing. A feature may also set a switch itself.
class TavexFeatureConfig final : public framework::IInitializable {
 public:
  using Dependencies = platform::di::Deps<services::IRemoteConfig>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  explicit TavexFeatureConfig(std::shared_ptr<services::IRemoteConfig> remoteConfig)
      : remoteConfig_(std::move(remoteConfig)) {}
  // The waits still pending end with the object.
  ~TavexFeatureConfig() override { lifetime_.Cancel(); }

  void Initialize() override;

  bool IsDailyRewardEnable = true;
  bool IsLeaderboardEnable = true;
  bool IsLuckySpinEnable = true;
  bool IsChestRoomEnable = true;
  bool IsIAPEnable = true;
  bool IsRemoveAdsEnable = true;
  bool IsSuggestionEnable = true;
  bool IsBuildingEnable = true;
  bool IsVFXEnable = true;
  bool IsSFXEnable = true;

 private:
  std::shared_ptr<services::IRemoteConfig> remoteConfig_;
  platform::CancellationTokenSource lifetime_;
};

}  // namespace metagame
